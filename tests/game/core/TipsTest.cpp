/*
 * Checks which tips are offered, how OK leads from one to the next, and that the marks of shown
 * tips survive as text and in a save. Main keeps the marks in arrayOfIdTutorialShown: the attach
 * call opens a pop-up for an unmarked tip and marks it, while the update call turns a pop-up that
 * is already open. Each test starts at the title with the marks reset. Saves only raise the
 * fixture's counter, except in the last test, which writes a real one.
 */
#include <gtest/gtest.h>

#include "ShellFakes.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "runtime/audio/SoundLibrary.hpp"

namespace {

struct TipsTest : ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    toTitle();
    main->resetTutorialShown();
  }
  // Index 0 is the pop-up opened first; when it closes, the next one moves down to 0.
  std::shared_ptr<PopUp_TipsAndTutorial> tip(int i = 0) { return main->getPopUp_TipsAndTutorial(i); }
  // Calls the button's handler directly, so a pop-up must be open at that index.
  void pressOk(int i = 0) { tip(i)->onClickOk_btn(); }
};

TEST_F(TipsTest, AfterAResetNoTipIsShownAndTipFifteenCanBeMarked) {
  GlobalVariableManager::getInstance().resetAllData();
  ASSERT_TRUE(main->arrayOfIdTutorialShown);
  // Tip 15 lies past the end of the fresh list: asking for it must give false, and marking it
  // makes the list one longer.
  EXPECT_EQ(main->arrayOfIdTutorialShown->length(), 14);
  for (int id = 1; id <= 15; ++id) EXPECT_FALSE(main->isTutorialHasBeenShown(id)) << id;
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(15);
  EXPECT_TRUE(main->isTutorialHasBeenShown(15));
  EXPECT_EQ(main->arrayOfIdTutorialShown->length(), 15);
}

TEST_F(TipsTest, ChainsGoOnInTheSamePopUpAndSaveAsTheyGo) {
  // Each row: the tip opened, then the tips seen by pressing OK until it closes.
  const std::vector<std::vector<int>> chains = {{1, 2}, {3, 4}, {5, 6}, {7, 8, 9}, {10}, {11}, {12}, {13}, {14}};
  for (auto& chain : chains) {
    main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(chain[0]);
    ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
    auto first = tip();
    // Read after the opening, so only the turns are counted: 7, 8, 9 gives two saves and a single
    // tip none.
    int savesBefore = saves;
    for (size_t k = 1; k < chain.size(); ++k) {
      pressOk();
      ASSERT_EQ(tip(), first) << "the same pop-up turns to the next tip";
      EXPECT_EQ(tip()->getIdTutorial(), chain[k]);
      // A tip's number is also its frame in the pop-up.
      EXPECT_EQ(tip()->currentFrame(), chain[k]);
      EXPECT_TRUE(main->isTutorialHasBeenShown(chain[k]));
    }
    EXPECT_EQ(saves - savesBefore, static_cast<int>(chain.size()) - 1);
    pressOk();
    EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0) << chain[0];
  }
}

TEST_F(TipsTest, OnlyTheOpeningPlaysTheNotification) {
  auto& lib = rt::SoundLibrary::instance();
  lib.clearPlayLog();
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(1);
  host.tick(1);
  pressOk();
  int chimes = 0;
  // OK has turned the pop-up to tip 2 by now, so a count still at 1 shows that turning is silent.
  for (auto& n : lib.playLog()) chimes += n == SoundManager::SFX_NOTIFICATION;
  EXPECT_EQ(chimes, 1);
}

TEST_F(TipsTest, AShownTipIsNotOfferedAgainButCanBeTurnedTo) {
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(3);
  // Tip 3 leads on to 4, so it takes a second OK to close the pop-up.
  pressOk();
  pressOk();
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(3);
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  // With nothing open there is no pop-up to turn, and this call does not open one.
  main->updatePopUp_TipsAndTutorialIfHasNotBeenShown(3);
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
  // With a tip open, a stand click turns it to tip 3 even though 3 was shown.
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(12);
  int savesBefore = saves;
  main->updatePopUp_TipsAndTutorialIfHasNotBeenShown(3);
  EXPECT_EQ(tip()->getIdTutorial(), 3);
  // Turning saves even when the tip was marked before.
  EXPECT_EQ(saves, savesBefore + 1);
}

TEST_F(TipsTest, ASecondTipStacksAboveAndRemoveClosesTheFirstOpened) {
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(10);
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(12);
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 2);
  auto second = tip(1);
  // A higher child index is drawn later, so the second pop-up covers the first.
  EXPECT_GT(main->container2->getChildIndex(second.get()), main->container2->getChildIndex(tip(0).get()));
  main->remove_PopUp_TipsAndTutorial();
  ASSERT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 1);
  EXPECT_EQ(tip(), second);
  main->remove_PopUp_TipsAndTutorial();
  main->remove_PopUp_TipsAndTutorial();  // none open: nothing happens
  EXPECT_EQ(main->getNumberOfPopUp_TipsAndTutorial(), 0);
}

TEST_F(TipsTest, TheOkButtonBobsWhileOpenAndStopsWhenThePopUpGoes) {
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(10);
  auto ok = tip()->ok_btn();
  ASSERT_TRUE(ok);
  // Read before any frame runs, while the button is still at rest.
  double rest = tip()->okRestingY();
  host.tick(6);  // 0.2 s down
  EXPECT_NEAR(ok->y(), rest + 10, 1e-6);
  host.tick(6);  // and back up
  EXPECT_NEAR(ok->y(), rest, 1e-6);
  tip()->remove();
  // The test's own pointer keeps the button alive after the pop-up is gone, so it can still be
  // asked about.
  EXPECT_FALSE(rt::Tweener::isTweening(ok.get()));
  // A second later the bob must not have been started again by its own repeat.
  host.seconds(1);
  EXPECT_FALSE(rt::Tweener::isTweening(ok.get()));
}

TEST_F(TipsTest, ClosingTipFifteenAfterTheVillaReturnsTheMapOnlyThen) {
  bool villa = false;
  // Reads the variable at each call, so setting villa below changes the answer without a new hook.
  main->game.isHasConqueredTheVilla = [&villa] { return villa; };
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(15);
  pressOk();
  EXPECT_FALSE(saw("menu.backFromVilla"));
  // The first opening marked tip 15; without this reset the next attach would open nothing.
  main->resetTutorialShown();
  villa = true;
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(15);
  pressOk();
  EXPECT_EQ(countOf("menu.backFromVilla"), 1);
  // The villa is still conquered, but closing another tip must not bring the map back again.
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(14);
  pressOk();
  EXPECT_EQ(countOf("menu.backFromVilla"), 1);
}

TEST_F(TipsTest, TheShownListRoundTripsThroughItsSavedText) {
  for (int id : {1, 2, 7, 15}) main->setTutorialHasBeenShown(id);
  std::string saved = main->arrayOfIdTutorialShown->getContentOnString();
  // Wipes the marks, so those found below can only come from the text.
  main->resetTutorialShown();
  main->arrayOfIdTutorialShown->updateContent(saved);
  for (int id = 1; id <= 15; ++id)
    EXPECT_EQ(main->isTutorialHasBeenShown(id), id == 1 || id == 2 || id == 7 || id == 15) << id;
}

}  // namespace

namespace {

TEST_F(TipsTest, TheShownListSurvivesASaveAndALoadOfTheGame) {
  // Replaces the counting hook, so that pressing OK writes a real save.
  main->game.saveGame = [] { SaveLoadManager::getInstance().saveGame(); };
  auto& saves = SaveLoadManager::getInstance();
  saves.setIsGameInPlay(true);
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(7);
  pressOk();  // on to 8: marks it and saves
  ASSERT_TRUE(saves.isSavedDataExist());
  main->resetTutorialShown();
  ASSERT_FALSE(main->isTutorialHasBeenShown(8));
  ASSERT_TRUE(saves.loadGame());
  // 7 was marked on opening and 8 on turning. Finding 8 here shows that the mark is set before the
  // save is written.
  for (int id = 1; id <= 15; ++id) EXPECT_EQ(main->isTutorialHasBeenShown(id), id == 7 || id == 8) << id;
  // The save manager is shared, so its flag and its data must not stay behind for later tests.
  saves.setIsGameInPlay(false);
  saves.clearAllSavedData();
}

}  // namespace
