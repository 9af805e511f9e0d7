// The screens that follow the game state's notices: the map built last
// answers the quest engine's, and a closed pop-up hears nothing more.
#include <gtest/gtest.h>

#include "game/core/GameNotices.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "support/HubFixture.hpp"

namespace {

// Counts the two answers a map can give to a notice. The redraw still runs the real one, while the
// quest panel is counted and never built. Calls made while KAVMap's own constructor runs do not
// reach these overrides, so they are not counted.
struct CountingMap : KAVMap {
  void updateAppearance() override {
    ++redraws;
    KAVMap::updateAppearance();
  }
  void attachPopUp_QuestManager() override { ++panels; }
  int redraws = 0, panels = 0;
};

struct MapCase {
  const char* name;
  GameNotice notice;
  int redraws, panels;
};

class MapNotices : public HubTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapNotices, OnlyTheMapBuiltLastAnswers) {
  // Stays alive through the whole test, so its silence cannot come from having been destroyed.
  auto older = std::make_shared<CountingMap>();
  auto map = std::make_shared<CountingMap>();
  host.stage().addChild(map);
  // Entering the stage may already redraw the map, so the counts are compared by difference.
  const int redrawsBefore = map->redraws, panelsBefore = map->panels;
  GameNotices::getInstance().announce(GetParam().notice, DatabaseKAVMap::PLACE_RIVER);
  EXPECT_EQ(map->redraws - redrawsBefore, GetParam().redraws);
  EXPECT_EQ(map->panels - panelsBefore, GetParam().panels);
  EXPECT_EQ(older->redraws, 0);
  EXPECT_EQ(older->panels, 0);
  map.reset();  // gone: its answers go with it
  // The stage holds the second reference; the newer map dies here, not at the reset above.
  host.stage().removeChildren();
  GameNotices::getInstance().announce(GetParam().notice, DatabaseKAVMap::PLACE_RIVER);
  EXPECT_EQ(older->redraws + older->panels, 0) << "an older map does not take over";
}

INSTANTIATE_TEST_SUITE_P(QuestNews, MapNotices,
                         ::testing::Values(MapCase{"place_unlocked", GameNotice::PlaceUnlocked, 1, 0},
                                           MapCase{"level_up_shown", GameNotice::LevelUpShown, 0, 1},
                                           MapCase{"money_is_not_the_maps", GameNotice::UserMoneyChanged, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubTest, AClosedPlayerStatusHearsNoMoreGold) {
  auto map = std::make_shared<KAVMap>();
  host.stage().addChild(map);
  map->attachPopUp_PlayerStatus();
  // Holding the pop-up keeps its text readable after the removal. Were it still listening, the
  // second payment would turn 30 into 35.
  auto status = map->getPopUp_PlayerStatus();
  ASSERT_TRUE(status);
  state().addUserMoney(30);
  EXPECT_EQ(text(*status, "userMoney_txt"), "30");
  status->remove();
  state().addUserMoney(5);
  EXPECT_EQ(text(*status, "userMoney_txt"), "30") << "held past its removal, it is not refreshed";
}

}  // namespace
