// Banners one at a time, 3 s each, and the quest panel once they have gone.
#include <string>
#include <vector>

#include "QuestFixture.hpp"
#include "support/SoundRecorder.hpp"

namespace {

using Keys = std::vector<std::string>;

// Reports quests to the engine and steps a headless clock, 30 ticks to a second, to check which
// banner is up, what waits behind it and when the quest panel is asked for. A report books and
// saves its quest at once; only the display is queued, so the tests compare the fixture's list of
// shown and waiting banners with the tick count. The last test builds banners directly, to check
// their texts without the engine.
class QuestBanners : public QuestFixture {
 protected:
  // Null when no banner is up. The pointer shares ownership, so a test can still ask a banner for
  // its parent or tween after the engine has dropped it.
  std::shared_ptr<PopUp_QuestNotification> onShow() const {
    return quests->arrayOfPopUp_QuestNotifications.empty() ? nullptr : quests->arrayOfPopUp_QuestNotifications[0];
  }
  SoundRecorder sounds;
};

// Running tick totals are 15, 74, 83, 89 and 90: the slide in ends at 15, the slide out starts
// after 75, and the banner goes at 90, not at 89.
TEST_F(QuestBanners, SlideInRestSlideOutAndGoAtThreeSeconds) {
  quests->updateStatus("ID_QUEST_CATCH_A_FISH", 1);
  auto banner = onShow();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->parent(), quests.get());
  double above = -banner->height();
  EXPECT_LT(above, -50);
  EXPECT_DOUBLE_EQ(banner->y(), above);
  EXPECT_DOUBLE_EQ(banner->x(), 0);
  host.tick(15);  // 0.5 s
  EXPECT_NEAR(banner->y(), 0, 1e-6);
  host.tick(59);  // resting until 2.5 s
  EXPECT_NEAR(banner->y(), 0, 1e-6);
  host.tick(9);
  EXPECT_LT(banner->y(), -1);
  host.tick(6);  // 2.97 s
  EXPECT_TRUE(onShow());
  host.tick(1);  // 3 s
  EXPECT_FALSE(onShow());
  EXPECT_EQ(banner->parent(), nullptr);
  EXPECT_EQ(sounds.count("notification"), 1);
}

TEST_F(QuestBanners, TwoQuestsOfOneReportGroupFollowEachOther) {
  startAt(10);
  quests->updateStatus("ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY", 2500);
  quests->updateStatus("ID_QUEST_GET_30000_TOTAL_INCOME", 30000);
  EXPECT_EQ(banners(), (Keys{"10.2", "10.3"}));
  // Both quests are already saved while the second banner still waits its turn.
  EXPECT_EQ(saves, 2);
  host.tick(89);
  EXPECT_EQ(banners(), (Keys{"10.2", "10.3"}));
  host.tick(1);
  EXPECT_EQ(banners(), (Keys{"10.3"}));
  EXPECT_EQ(quests->numChildren(), 1);
  host.tick(90);
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(sounds.count("notification"), 2);
}

// Level 1 has two quests, so with 1.1 done this catch ends the level. The panel waits for both
// banners, 180 ticks, and the flag is cleared as it opens.
TEST_F(QuestBanners, PanelOpensOnceAfterTheLastBannerOfALevelUp) {
  complete({"1_1"});
  quests->updateStatus("ID_QUEST_CATCH_A_FISH", 1);
  EXPECT_EQ(banners(), (Keys{"1.2", "L1"}));
  host.tick(90);
  EXPECT_EQ(map.panelsOpened, 0);
  EXPECT_EQ(onShow()->headline(), "YOU COMPLETED ALL THE QUESTS ON LEVEL 1 !");
  host.tick(90);
  EXPECT_EQ(map.panelsOpened, 1);
  EXPECT_FALSE(quests->hasJustLeveledUp);
  host.tick(300);
  EXPECT_EQ(map.panelsOpened, 1);
}

TEST_F(QuestBanners, NoPanelAfterTheLastLevel) {
  startAt(12);
  complete({"12_1", "12_2", "12_3"});
  quests->updateStatus("ID_QUEST_BUY_EMERALD_VILLA");
  host.tick(90);
  EXPECT_EQ(onShow()->headline(), "CONGRATULATIONS! YOU HAVE COMPLETED ALL THE LEVELS!");
  host.tick(90);
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(map.panelsOpened, 0);
}

TEST_F(QuestBanners, ResetDropsTheLastGamesBannersAndPanel) {
  complete({"1_1"});
  quests->updateStatus("ID_QUEST_CATCH_A_FISH", 1);
  auto banner = onShow();
  // Ten ticks is inside the 15-tick slide in, so the reset meets a running tween, a waiting level
  // banner and a pending panel.
  host.tick(10);
  quests->resetData();
  EXPECT_TRUE(banners().empty());
  EXPECT_EQ(quests->numChildren(), 0);
  EXPECT_FALSE(quests->hasJustLeveledUp);
  EXPECT_FALSE(rt::Tweener::isTweening(banner.get()));
  host.tick(300);
  EXPECT_EQ(map.panelsOpened, 0);
  // The next game's first banner shows at once.
  setLevel(1);
  // Quest 1.1 was marked done before the reset, so its banner here also shows that the completed
  // flags were cleared.
  quests->updateStatus("ID_QUEST_EXPLORE_TIRANY_LAKE");
  EXPECT_EQ(banners(), (Keys{"1.1"}));
}

struct Text {
  int level, index;
  bool levelDone, allDone;
  const char* headline;
  const char* below;
};

TEST_F(QuestBanners, Texts) {
  const Text TEXTS[] = {
      {1, 2, false, false, "YOU COMPLETED A QUEST!", "CATCH A FISH"},
      {9, 3, false, false, "YOU COMPLETED A QUEST!", "SELL 100 FISH FROM AROWANA RIVER OR TIRANY LAKE"},
      {6, 3, false, false, "YOU COMPLETED A QUEST!", "GET 2000 TOTAL INCOME FROM STAND"},
      {4, 3, true, false, "YOU COMPLETED ALL THE QUESTS ON LEVEL 4 !",
       "PLEASE OPEN THE QUEST PANEL TO VIEW YOUR NEXT QUESTS!"},
      {12, 4, true, true, "CONGRATULATIONS! YOU HAVE COMPLETED ALL THE LEVELS!",
       "NOW, YOU CAN PLAY THE SPRINT MODE. DON'T WORRY, ALL OF YOUR PROGRESSES HERE HAVE BEEN SAVED!"},
      // The all-levels flag counts only with the level flag.
      {3, 1, false, true, "YOU COMPLETED A QUEST!", "BUY SAPPHIRE RADAR"},
  };
  for (const Text& t : TEXTS) {
    auto b = std::make_shared<PopUp_QuestNotification>(t.level, t.index, t.levelDone, t.allDone);
    host.stage().addChild(b);
    EXPECT_EQ(b->messageType_txt->text(), t.headline);
    EXPECT_EQ(b->questDescription_txt->text(), t.below);
    b->remove();
    host.stage().removeChild(b.get());
  }
}

}  // namespace
