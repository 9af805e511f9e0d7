// Every species' name and description fits the detail's boxes, measured with
// the real fonts: the box clips whatever runs past it.
#include <gtest/gtest.h>

#include "game/database/DatabaseFish.hpp"
#include "game/livewell/PopUp_LiveWellFishDetail.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/TextFit.hpp"

namespace {

TEST(FishDetailTextFit, EverySpeciesFitsItsBoxes) {
  rt::HeadlessHost host;  // installs the font measurer
  for (int id = 1; id <= DatabaseFish::NUMBER_OF_FISH; ++id) {
    auto detail = std::make_shared<PopUp_LiveWellFishDetail>(id);
    detail->updateAppeareance();
    for (const char* name : {"fishName_txt", "fishInfo_txt"}) {
      auto t = detail->find<rt::TextField>(name);
      ASSERT_TRUE(t) << name;
      ASSERT_FALSE(t->text().empty()) << DatabaseFish::getInstance().getName(id) << " " << name;
      EXPECT_EQ(textfit::overflow(*t), "") << DatabaseFish::getInstance().getName(id) << " " << name;
    }
  }
}

}  // namespace
