#include <gtest/gtest.h>

#include "runtime/art/ClassRegistry.hpp"

namespace {
struct MadeClip : rt::MovieClip {
  MadeClip() { setTotalFrames(4); }
};
}  // namespace

TEST(ClassRegistryMaker, CreateByNameMakesTheRegisteredClass) {
  auto& reg = rt::ClassRegistry::instance();
  reg.add("test.Made", [](rt::MovieClip& mc) { mc.setTotalFrames(2); });
  reg.addClass("test.Made", [] { return std::make_shared<MadeClip>(); });
  auto clip = reg.create("test.Made");
  ASSERT_NE(std::dynamic_pointer_cast<MadeClip>(clip), nullptr);
  EXPECT_EQ(clip->totalFrames(), 4);
  EXPECT_TRUE(reg.has("test.Made"));
  EXPECT_EQ(reg.create("test.NotThere"), nullptr);
}

#include "runtime/display/Stage.hpp"

// A screen that builds its content when it goes on stage must not see that
// content told twice that it is on stage.
TEST(StageNotices, ChildAddedByAnAddedToStageHandlerIsToldOnce) {
  rt::Stage stage;
  auto parent = std::make_shared<rt::MovieClip>();
  auto child = std::make_shared<rt::MovieClip>();
  int childNotices = 0;
  child->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { ++childNotices; });
  parent->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { parent->addChild(child); });
  stage.addChild(parent);
  EXPECT_EQ(childNotices, 1);
}
