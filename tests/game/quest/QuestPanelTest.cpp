// The quest panel and its list: locks, chosen level, rows and ticks, the slide
// in and out, and OK once per panel.
#include <string>

#include "QuestFixture.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "game/quest/QuestManagerUI.hpp"
#include "support/SoundRecorder.hpp"

namespace {

// Opens the quest panel on the fixture's headless stage and reads its list's public parts to check
// locks, chosen level, rows and ticks. The list fills itself from the current level when it is put
// on stage, so tests set the level before opening. While on stage it listens for the engine's
// notice of a met quest and refreshes if that quest's level is the one shown. Closing runs through
// OK or a direct remove, and both are counted by the panel's remove event.
class QuestPanel : public QuestFixture {
 protected:
  std::shared_ptr<PopUp_QuestManager> open() {
    auto p = std::make_shared<PopUp_QuestManager>();
    p->addEventListener(PopUp_QuestManager::EVENT_REMOVE, [this](rt::Event&) { ++removes; }, this);
    host.stage().addChild(p);
    return p;
  }
  // One character for each button, in level order: 'o' is free, '-' is locked. At level 1 this
  // gives one 'o' and eleven dashes.
  static std::string unlocked(const QuestManagerUI& ui) {
    std::string s;
    for (auto& b : ui.levelButtons) s += b.locker_mc->visible() ? '-' : 'o';
    return s;
  }
  // Counts visible rows and also fails the test if a row's number mark is not shown or hidden
  // together with its clip.
  static int rowsShown(const QuestManagerUI& ui) {
    int n = 0;
    for (auto& r : ui.questRows) {
      EXPECT_EQ(r.clip->visible(), r.idQuest_mc->visible());
      n += r.clip->visible() ? 1 : 0;
    }
    return n;
  }
  // Rows count from 1 as quests do, so row 2 reads questRows[1]; a row of 0 would index outside
  // the list.
  static bool ticked(const QuestManagerUI& ui, int row) { return ui.questRows[row - 1].questCompleted_mc->visible(); }
  SoundRecorder sounds;
  int removes = 0;
};

TEST_F(QuestPanel, LevelOneShowsOneFreeButtonAndTwoRows) {
  auto p = open();
  auto& ui = *p->questStatusManager_mc;
  EXPECT_EQ(QuestManagerUI::getInstance().get(), &ui);
  EXPECT_EQ(unlocked(ui), "o-----------");
  EXPECT_EQ(ui.levelButtons[0].idLevel_txt->text(), "LEVEL 1");
  EXPECT_EQ(ui.levelButtons[1].idLevel_txt->text(), "");
  // The current level is chosen from the start: frame 2 belongs to the chosen button, frame 1 to
  // the others.
  EXPECT_EQ(ui.levelButtons[0].clip->currentFrame(), 2);
  EXPECT_TRUE(ui.levelButtons[0].clip->buttonMode());
  EXPECT_FALSE(ui.levelButtons[1].clip->buttonMode());
  EXPECT_EQ(rowsShown(ui), 2);
  EXPECT_EQ(ui.questRows[0].questDescription_txt->text(), "Explore Tirany Lake");
  EXPECT_EQ(ui.questRows[1].questDescription_txt->text(), "Catch A Fish");
  EXPECT_EQ(ui.questRows[1].idQuest_txt->text(), "2");
  EXPECT_FALSE(ticked(ui, 1));
}

TEST_F(QuestPanel, ChoosingLevelsShowsTheirRows) {
  startAt(12);
  complete({"12_2"});
  auto p = open();
  auto& ui = *p->questStatusManager_mc;
  EXPECT_EQ(unlocked(ui), "oooooooooooo");
  EXPECT_EQ(ui.idChoosenSingleLevelBtn_mc, 12);
  struct Case {
    int level, rows;
    const char* third;
  };
  // Level 2 has only two quests, so coming to it from level 7 also checks that rows 3 and 4 are
  // hidden again.
  for (Case c : {Case{4, 3, "Stock 10 Fish Using Auto Restock"}, Case{7, 4, "Catch 5 Fish Using Metal Jig"},
                 Case{2, 2, nullptr}}) {
    host.clickObject(*ui.levelButtons[c.level - 1].clip);
    EXPECT_EQ(ui.idChoosenSingleLevelBtn_mc, c.level);
    EXPECT_EQ(rowsShown(ui), c.rows) << c.level;
    if (c.third) {
      EXPECT_EQ(ui.questRows[2].questDescription_txt->text(), c.third);
    }
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(ui.levelButtons[n - 1].clip->currentFrame(), n == c.level ? 2 : 1);
    EXPECT_TRUE(ticked(ui, 1)) << "levels below are done";
  }
  EXPECT_EQ(sounds.count("drip"), 3);
}

TEST_F(QuestPanel, LockedButtonIgnoresClicks) {
  startAt(3);
  auto p = open();
  auto& ui = *p->questStatusManager_mc;
  // Index 7 is the button of level 8, still locked at level 3.
  host.clickObject(*ui.levelButtons[7].clip);
  EXPECT_EQ(ui.idChoosenSingleLevelBtn_mc, 3);
  EXPECT_EQ(sounds.count("drip"), 0);
}

TEST_F(QuestPanel, TickFollowsACompletionOnTheShownLevelOnly) {
  startAt(3);
  auto p = open();
  auto& ui = *p->questStatusManager_mc;
  quests->updateStatus("ID_QUEST_BUY_MERANTI_ROD");
  EXPECT_TRUE(ticked(ui, 2));
  EXPECT_FALSE(ticked(ui, 1));
  // A quest remembered for a later level shows no tick there.
  quests->updateStatus("ID_QUEST_SELL_20_FISH", 25);
  ui.chooseLevel(4);
  EXPECT_TRUE(quests->isQuestCompletedButDelayed(4, 2));
  EXPECT_FALSE(ticked(ui, 2));
  // Shown on level 2 while level 3 changes: nothing moves.
  ui.chooseLevel(2);
  // The marker text would be overwritten by any refill of the row, so finding it intact proves
  // that no refresh took place.
  ui.questRows[0].questDescription_txt->setText("unchanged");
  // Level 3 has two quests and 3.2 is done, so this report finishes the level and replays the
  // remembered 4.2. Even that cascade must leave a list showing level 2 alone.
  quests->updateStatus("ID_QUEST_BUY_SAPPHIRE_RADAR");
  EXPECT_EQ(ui.questRows[0].questDescription_txt->text(), "unchanged");
}

TEST_F(QuestPanel, SlidesInAndOkSlidesOutOnce) {
  auto p = open();
  EXPECT_DOUBLE_EQ(p->y(), 480);
  host.tick(30);
  EXPECT_NEAR(p->y(), 0, 1e-6);
  // Two direct calls and a click make three OKs, but only the first may count: one sound and one
  // remove event. The slide out takes 15 ticks, so the event is due on the last of them.
  p->onClickOk_btn();
  p->onClickOk_btn();
  host.clickObject(*p->ok_btn);
  EXPECT_EQ(sounds.count("drip"), 1);
  host.tick(14);
  EXPECT_EQ(removes, 0);
  EXPECT_LT(p->y(), -400);
  host.tick(1);
  EXPECT_EQ(removes, 1);
  EXPECT_NEAR(p->y(), -480, 1e-6);
  host.tick(30);
  EXPECT_EQ(removes, 1);
}

TEST_F(QuestPanel, ClosedPanelsListIsNotRefreshed) {
  startAt(3);
  auto p = open();
  // A plain reference, valid only while p or the stage holds the panel; it must not be used after
  // p.reset() below.
  auto& ui = *p->questStatusManager_mc;
  // The map replaces it during its slide-out.
  p->onClickOk_btn();
  host.tick(5);
  // Five ticks into the 15-tick slide out, remove() has to end it at once: the event fires now and
  // the tween stops, so it cannot fire a second time later.
  p->remove();
  EXPECT_EQ(removes, 1);
  EXPECT_FALSE(rt::Tweener::isTweening(p.get()));
  host.stage().removeChild(p.get());
  quests->updateStatus("ID_QUEST_BUY_MERANTI_ROD");
  EXPECT_FALSE(ticked(ui, 2));
  // Once it is gone for good, reports meet no list at all.
  p.reset();
  EXPECT_EQ(QuestManagerUI::getInstance(), nullptr);
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_BUY_SAPPHIRE_RADAR"));
}

TEST_F(QuestPanel, EngineAnnouncesEachMetQuestAfterItIsBookedAndSaved) {
  startAt(3);
  struct Heard {
    int level;
    bool done;
    int saves;
  };
  std::vector<Heard> heard;
  // The handler runs inside updateStatus, so it records the done flag and the save count as they
  // stand at the notice. Checking them afterwards would not show the order.
  auto sub = GameNotices::getInstance().subscribe(GameNotice::QuestMet, [&](int l) {
    heard.push_back({l, quests->isQuestCompleted(3, 2), saves});
  });
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_BUY_MERANTI_ROD"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].level, 3);
  EXPECT_TRUE(heard[0].done);
  EXPECT_EQ(heard[0].saves, 1);
  // Remembered for a later level, then met again while remembered: each is announced.
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_SELL_20_FISH", 25));
  // The quest is already remembered, so nothing new is stored, yet the notice goes out again. It
  // carries the quest's own level, 4, not the current level, 3.
  EXPECT_TRUE(quests->updateStatus("ID_QUEST_SELL_20_FISH", 26));
  // Short of the threshold, or done already: nothing.
  EXPECT_FALSE(quests->updateStatus("ID_QUEST_SELL_20_FISH", 3));
  EXPECT_FALSE(quests->updateStatus("ID_QUEST_BUY_MERANTI_ROD"));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1].level, 4);
  EXPECT_EQ(heard[2].level, 4);
}

// Quest 4.1 stays open throughout, so the level remains 4 and the list still shows level 4 when it
// is put back.
TEST_F(QuestPanel, OnlyTheListOnStageRefreshes) {
  startAt(4);
  auto first = open();
  auto& shown = *first->questStatusManager_mc;
  // A second panel built but never put on stage is the last constructed list.
  auto offStage = std::make_shared<PopUp_QuestManager>();
  auto& idle = *offStage->questStatusManager_mc;
  // Showing the same level as the other list, this one would tick row 2 too if it heard the
  // notice.
  idle.chooseLevel(4);
  quests->updateStatus("ID_QUEST_SELL_20_FISH", 25);
  EXPECT_TRUE(ticked(shown, 2));
  EXPECT_FALSE(ticked(idle, 2));
  // Taken off the stage, the list stops listening; put back, it shows anew and listens again.
  host.stage().removeChild(first.get());
  EXPECT_EQ(GameNotices::getInstance().subscriberCount(GameNotice::QuestMet), 0u);
  quests->updateStatus("ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK", 10);
  EXPECT_FALSE(ticked(shown, 3));
  host.stage().addChild(first);
  EXPECT_TRUE(ticked(shown, 3));
  EXPECT_EQ(GameNotices::getInstance().subscriberCount(GameNotice::QuestMet), 1u);
  // The panel is still on stage here, so remove() itself must end the listening, without waiting
  // for the panel to be taken off.
  first->remove();
  EXPECT_EQ(GameNotices::getInstance().subscriberCount(GameNotice::QuestMet), 0u);
}

}  // namespace
