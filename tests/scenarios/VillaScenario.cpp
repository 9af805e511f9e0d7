// The end of the game in the running shell: a saved game at the last quest
// level buys the villa, the program ends during the pan, and the continued
// game has its last quest and can cross the bridge to the villa and back.
// And the villa's return after a tip keeps away from trips and places, and
// two questions of the bridge answered yes buy the villa once.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/mainmenu/PopUp_BuyVilla.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "game/mainmenu/Scoreboard.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "support/RunningShell.hpp"

namespace {

constexpr int VILLA_TIP = PopUp_TipsAndTutorial::ID_TUTORIAL_BOUGHT_EMERALD_VILLA;

class VillaScenario : public RunningShell {
 protected:
  QuestManager& quests() { return *main->getQuestManager(); }
  // A game saved at the last level with all but its last quest done.
  void saveAGameAtLevelTwelve(double gold) {
    newGameOnTheMap();
    for (int level = 1; level <= 12; ++level)
      for (int i = 1; i <= quests().getNumberOfQuestInLevel(level); ++i)
        quests().setIsQuestCompleted(level, i, level < 12 || i < 4);
    state.setCurrentLevelQuest(12);
    state.setUserMoney(gold);
    ASSERT_TRUE(saves.saveGame());
  }
  std::shared_ptr<rt::Container> topOfTheMap() const {
    return std::dynamic_pointer_cast<rt::Container>(map->getChildAt(map->numChildren() - 1));
  }
  bool shown(const char* name) const { return map->getChildByName(name)->visible(); }
  std::shared_ptr<PopUp_BuyVilla> question() const { return std::dynamic_pointer_cast<PopUp_BuyVilla>(topOfTheMap()); }
  // Two clicks on the bridge, the second as soon as the first question's
  // elastic slide uncovers it, as a quick double click lands.
  void doubleClickTheBridge() {
    auto bridge = map->getChild<rt::SimpleButton>("lockedBridge_btn");
    clickAt(*bridge);
    const auto r = bridge->getBounds(nullptr);
    for (int i = 0; i < 15; ++i) {
      host.tick();
      if (bridge->contains(host.stage().targetAt(r.x + r.width / 2, r.y + r.height / 2).get())) break;
    }
    clickAt(*bridge);
  }
  // The rest of the pan: it ends on the villa side with the last quest done
  // and its tip, whose closing brings the map home.
  void finishThePanAndReturn(double panLeft) {
    host.seconds(panLeft);
    EXPECT_EQ(map->x(), -800);
    EXPECT_TRUE(quests().isQuestCompleted(12, 4));
    ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
    clickAt(*main->getPopUp_TipsAndTutorial()->ok_btn());
    host.seconds(1.2);
    EXPECT_EQ(map->x(), 0);
  }
};

TEST_F(VillaScenario, BoughtThenTheProgramEndsDuringThePanAndTheContinuedGameFinishesIt) {
  saveAGameAtLevelTwelve(120000);
  boot();
  continueOnTheMap();
  ASSERT_EQ(state.getCurrentLevelQuest(), 12);
  ASSERT_FALSE(state.isHasConqueredTheVilla());
  ASSERT_FALSE(quests().isQuestCompleted(12, 4));

  clickAt(*map->getChild<rt::SimpleButton>("lockedBridge_btn"));
  host.seconds(1.2);
  auto question = std::dynamic_pointer_cast<PopUp_BuyVilla>(topOfTheMap());
  ASSERT_TRUE(question);
  const double before = state.getUserMoney();  // the park earns on meanwhile
  clickAt(*question, "yes_btn");
  const double paid = state.getUserMoney();
  EXPECT_EQ(paid, before - PopUp_BuyVilla::PRICE);
  EXPECT_TRUE(state.isHasConqueredTheVilla());
  EXPECT_EQ(sounds.count("fishingMusic"), 1);
  host.seconds(4);
  EXPECT_LT(map->x(), -100);
  EXPECT_GT(map->x(), -700) << "the pan is on its way";
  EXPECT_FALSE(shown("hiscoreStatus_btn"));
  EXPECT_FALSE(shown("questStatus_btn"));
  EXPECT_TRUE(map->isAlphaBlockerShown());

  boot();  // the program ends here and starts again
  EXPECT_FALSE(state.isHasConqueredTheVilla()) << "start-up reset the game state";
  continueOnTheMap();
  EXPECT_TRUE(state.isHasConqueredTheVilla());
  EXPECT_GE(state.getUserMoney(), paid);
  EXPECT_LT(state.getUserMoney(), paid + 1000) << "the price stays paid";
  EXPECT_TRUE(quests().isQuestCompleted(12, 4)) << "the villa's quest is not lost with the pan";
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
  auto tip = main->getPopUp_TipsAndTutorial();
  EXPECT_EQ(tip->getIdTutorial(), VILLA_TIP);
  host.seconds(2);  // the quest's banners
  const int titleMusic = sounds.count("titleMusic");
  clickAt(*tip->ok_btn());
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  EXPECT_EQ(sounds.count("titleMusic"), titleMusic + 1);
  host.seconds(1.2);
  EXPECT_EQ(map->x(), 0);
  EXPECT_FALSE(map->isAlphaBlockerShown());

  // Across the bridge to the villa side and back, as often as he likes.
  for (int trip = 0; trip < 2; ++trip) {
    SCOPED_TRACE(trip);
    const int drips = sounds.count("drip"), moves = sounds.count("quickMove");
    clickAt(*map->getChild<rt::SimpleButton>("lockedBridge_btn"));
    EXPECT_EQ(sounds.count("drip"), drips + 1);
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0) << "never asked again";
    host.seconds(0.5);
    EXPECT_NEAR(map->x(), -800 * std::sqrt(0.75), 1);
    host.seconds(0.7);
    EXPECT_EQ(map->x(), -800);
    ASSERT_TRUE(shown("back_btn"));
    ASSERT_TRUE(shown("tarvickPromo_btn"));
    clickAt(*map->getChild<rt::SimpleButton>("back_btn"));
    EXPECT_EQ(sounds.count("quickMove"), moves + 1);
    host.seconds(1.2);
    EXPECT_EQ(map->x(), 0);
  }
  EXPECT_LT(state.getUserMoney(), paid + 1000) << "crossing costs nothing";

  // The island is the player's again: the status button opens its pop-up on top.
  clickAt(*map->getChild<rt::SimpleButton>("playerStatus_btn"));
  host.seconds(1.2);
  EXPECT_EQ(map->getNumberOfPopUp_PlayerStatus(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<PopUp_PlayerStatus>(topOfTheMap()));

  // A later run finds the game finished, with nothing left to show.
  ASSERT_TRUE(saves.saveGame());
  boot();
  continueOnTheMap();
  EXPECT_TRUE(quests().isQuestCompleted(12, 4));
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
}

// During the pan the score button is hidden under the blocker; the pan's end
// brings the villa tip, whose closing brings the map home.
TEST_F(VillaScenario, ThePanTakesNoClicksAndEndsWithTheQuestAndTheTip) {
  saveAGameAtLevelTwelve(100000);
  clickAt(*map->getChild<rt::SimpleButton>("lockedBridge_btn"));
  host.seconds(1.2);
  const double before = state.getUserMoney();
  clickAt(*topOfTheMap(), "yes_btn");
  EXPECT_EQ(state.getUserMoney(), before - PopUp_BuyVilla::PRICE);
  host.seconds(1);
  const int children = map->numChildren(), drips = sounds.count("drip");
  for (double x : {756.0, 36.0, 400.0})  // where the score and title buttons stood, and the island
    host.click(x, 34);
  EXPECT_EQ(map->numChildren(), children) << "no board, no pop-up";
  EXPECT_EQ(sounds.count("drip"), drips);
  EXPECT_EQ(menu->y(), -480);
  finishThePanAndReturn(9.2);
  EXPECT_TRUE(shown("hiscoreStatus_btn"));
  EXPECT_TRUE(shown("close_btn"));
  EXPECT_FALSE(map->isAlphaBlockerShown());
}

// The villa's return after a tip closes neither lifts the blocker of a walk
// nor changes the music of a place.
TEST_F(VillaScenario, TheReturnAfterATipLeavesTripsAndPlacesAlone) {
  newGameOnTheMap();
  state.setIsHasConqueredTheVilla(true);
  clickAt(*map->getPlaceButton(KAVMap::PLACE_LAKE));
  host.tick(5);
  ASSERT_TRUE(map->isThePlayerWalking());
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(VILLA_TIP);
  const int titleMusic = sounds.count("titleMusic");
  main->remove_PopUp_TipsAndTutorial();
  EXPECT_TRUE(map->isAlphaBlockerShown()) << "the walk keeps its blocker";
  EXPECT_EQ(sounds.count("titleMusic"), titleMusic);
  for (int i = 0; i < 2000 && map->isThePlayerWalking(); ++i) host.tick();
  host.seconds(0.5);  // the wipe opens the lake
  ASSERT_FALSE(menu->visible());
  ASSERT_EQ(main->getNumberOfFishingSceneAnimation(), 1);
  main->resetTutorialShown();
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(VILLA_TIP);
  main->remove_PopUp_TipsAndTutorial();
  EXPECT_EQ(sounds.count("titleMusic"), titleMusic) << "the lake's music plays on";
  EXPECT_EQ(map->x(), 0);
}

// Yes on two questions of the bridge, the newer (on top) first or the older
// first (while the newer still slides in): one purchase, one villa sequence.
// The question left over rides along with the map; answered during the pan,
// or after the return brought it back into view, it only closes.
class TwoVillaQuestions : public VillaScenario, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoVillaQuestions, BuyTheVillaOnce) {
  const bool newerFirst = GetParam();
  saveAGameAtLevelTwelve(150000);
  doubleClickTheBridge();
  ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 2);
  auto newer = question();
  ASSERT_TRUE(newer);
  const int at = map->getChildIndex(newer.get());
  auto older = std::dynamic_pointer_cast<PopUp_BuyVilla>(map->getChildAt(at - 1));
  ASSERT_TRUE(older) << "stacked, the newer on top";
  EXPECT_GT(at - 1, map->getChildIndex(map->getChildByName("close_btn").get())) << "both above the title button";
  if (newerFirst) host.seconds(1.2);
  auto first = newerFirst ? newer : older, second = newerFirst ? older : newer;

  const double before = state.getUserMoney();
  clickAt(*first, "yes_btn");
  ASSERT_TRUE(first->isLeaving());
  ASSERT_FALSE(second->isLeaving());
  const double paid = state.getUserMoney();
  EXPECT_EQ(paid, before - PopUp_BuyVilla::PRICE);
  EXPECT_TRUE(state.isHasConqueredTheVilla());
  host.seconds(1.2);
  EXPECT_FALSE(first->parent());
  ASSERT_EQ(map->getNumberOfPopUp_BuyVilla(), 1);
  EXPECT_EQ(second->x(), 0) << "on the map, panning with it";

  auto answerTheOther = [&] {
    const double gold = state.getUserMoney();
    const int drips = sounds.count("drip");
    clickAt(*second, "yes_btn");
    EXPECT_EQ(sounds.count("drip"), drips + 1);
    EXPECT_TRUE(second->isLeaving());
    EXPECT_GE(state.getUserMoney(), gold) << "nothing charged";
    host.seconds(0.6);
    EXPECT_FALSE(second->parent());
    EXPECT_EQ(map->getNumberOfPopUp_BuyVilla(), 0);
  };
  if (!newerFirst) answerTheOther();  // during the pan
  finishThePanAndReturn(9);
  if (newerFirst) answerTheOther();  // back in view with the island
  host.seconds(1);
  EXPECT_EQ(sounds.count("fishingMusic"), 1) << "one villa sequence";
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  EXPECT_FALSE(map->isAlphaBlockerShown());
  EXPECT_TRUE(shown("questStatus_btn"));
  EXPECT_GE(state.getUserMoney(), paid);
  EXPECT_LT(state.getUserMoney(), paid + 1000) << "paid once";

  std::weak_ptr<PopUp_BuyVilla> gone[] = {first, second};
  older.reset(), newer.reset(), first.reset(), second.reset();
  host.tick();
  for (auto& g : gone) EXPECT_TRUE(g.expired()) << "nothing holds a closed question";
}

INSTANTIATE_TEST_SUITE_P(NewerOrOlderFirst, TwoVillaQuestions, ::testing::Bool());

}  // namespace
