/*
 * Tests the day clock, its dial and the way host notices reach the shell. The clock ticks ten
 * times a second, and a thousand ticks make a day; starting it also gives one tick at once, which
 * the expected counts include. Deactivation freezes the clock and mutes the sound, and activation
 * gives both back. Closing the window saves the game in play and then blocks further saves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShellFakes.hpp"
#include "game/core/DayInfo.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "runtime/services/AppNotices.hpp"

namespace {

struct ClockTest : ShellTest {
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  std::shared_ptr<DayInfo> day;
  // The title is reached before the day display is fetched, since getInstance() may give none and
  // the dial readers below use the pointer unchecked.
  void SetUp() override {
    ShellTest::SetUp();
    toTitle();
    day = DayInfo::getInstance();
    ASSERT_TRUE(day);
  }
  double firstHalf() const { return day->circularLoader_mc->halfCircular1_mc->rotation(); }
  double secondHalf() const { return day->circularLoader_mc->halfCircular2_mc->rotation(); }
};

TEST_F(ClockTest, TheThousandthTickStartsTheNextDay) {
  state.setDay(6);
  // 998 leaves room for the immediate tick, so the change of day comes from the running timer and
  // not from the start call.
  state.setSubdayCounter(998);
  main->activateDayTimer();  // tick 999 at once
  EXPECT_EQ(state.getSubdayCounter(), 999);
  EXPECT_FALSE(saw("park.popularity"));
  host.tick(3);  // 0.1 s: tick 1000
  EXPECT_EQ(state.getSubdayCounter(), 0);
  EXPECT_EQ(state.getDay(), 7);
  EXPECT_EQ(day->day_txt->text(), "DAY 7");
  EXPECT_EQ(countOf("park.popularity"), 1);
  // The dial stays full until the next tick turns it to 1/1000.
  EXPECT_DOUBLE_EQ(firstHalf(), 0);
  EXPECT_DOUBLE_EQ(secondHalf(), 180);
  host.tick(3);
  EXPECT_EQ(state.getSubdayCounter(), 1);
  // One tick is 360 / 1000 = 0.36 degrees, counted from the first half's empty position at -180.
  EXPECT_NEAR(firstHalf(), -180 + 0.36, 1e-9);
  main->stopDayTimer();
}

// The immediate tick takes 999 to 1000, so the day changes inside the start call without any frame
// passing.
TEST_F(ClockTest, ContinuingAtTickNineHundredNinetyNineStartsADayAtOnce) {
  state.setDay(3);
  state.setSubdayCounter(999);
  main->stopDayTimer();
  main->activateDayTimer();
  EXPECT_EQ(state.getDay(), 4);
  EXPECT_EQ(state.getSubdayCounter(), 0);
  main->stopDayTimer();
}

TEST_F(ClockTest, StopThenStartAndRepeatedStartsNeverDoubleTheRate) {
  state.setSubdayCounter(0);
  main->stopDayTimer();
  main->activateDayTimer();
  main->activateDayTimer();  // a careless second start
  // Both start calls give their immediate tick, hence 2. A timer left over from the first call
  // would show as 22 instead of 12 after one second.
  EXPECT_EQ(state.getSubdayCounter(), 2);
  host.seconds(1);
  EXPECT_EQ(state.getSubdayCounter(), 12);  // ten ticks a second, not twenty
  main->stopDayTimer();
  host.seconds(1);
  EXPECT_EQ(state.getSubdayCounter(), 12);
  EXPECT_FALSE(main->isDayTimerRunning());
}

TEST_F(ClockTest, DeactivationFreezesTheClockAndActivationGoesOnFromTheSameTick) {
  state.setSubdayCounter(100);
  main->activateDayTimer();
  host.tick(1);
  main->onDeactivateNative();
  host.seconds(60);
  EXPECT_EQ(state.getSubdayCounter(), 101);
  main->onActivateNative();
  host.seconds(1);
  // 101 plus ten ticks. Resuming must not add the immediate tick of a normal start, which would
  // give 112.
  EXPECT_EQ(state.getSubdayCounter(), 111);
  main->stopDayTimer();
}

struct DialCase {
  double fraction, first, second;
};

// Rotations compared as angles (the display may give -180 back as 180).
double angle(double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); }

TEST(CircularLoader, TurnsItsHalfDiscsByTheFraction) {
  // The first half covers fractions up to 0.5, turning from -180 to 0; the second then turns from
  // 0 to 180. At 0.75 the first is done and the second stands at 90.
  const DialCase cases[] = {{0, -180, 0}, {0.25, -90, 0}, {0.5, 0, 0}, {0.75, 0, 90}, {1, 0, 180}};
  CircularLoader dial;
  for (auto& c : cases) {
    dial.updateLoading(c.fraction);
    EXPECT_DOUBLE_EQ(angle(dial.halfCircular1_mc->rotation()), angle(c.first)) << c.fraction;
    EXPECT_DOUBLE_EQ(angle(dial.halfCircular2_mc->rotation()), angle(c.second)) << c.fraction;
  }
}

struct VolumeCase {
  double bgm, sfx, voi;
};

TEST_F(ShellTest, DeactivateActivateCyclesGiveBackTheVolumesSetBefore) {
  auto& sound = SoundManager::getInstance();
  // The last case has the music at 0 already, which must come back as 0 and not be taken for a
  // volume that was not recorded.
  const VolumeCase cases[] = {{1, 1, 1}, {0.3, 0.5, 0.8}, {0, 0.25, 1}};
  for (auto& c : cases) {
    sound.setBGMVolume(c.bgm);
    sound.setSFXVolume(c.sfx);
    sound.setVoiceVolume(c.voi);
    for (int cycle = 0; cycle < 3; ++cycle) {
      main->onDeactivateNative();
      EXPECT_EQ(sound.getBGMVolume(), 0);
      EXPECT_EQ(sound.getSFXVolume(), 0);
      main->onDeactivateNative();  // a second one must not record the zeros
      main->onActivateNative();
      EXPECT_EQ(sound.getBGMVolume(), c.bgm);
      EXPECT_EQ(sound.getSFXVolume(), c.sfx);
      EXPECT_EQ(sound.getVoiceVolume(), c.voi);
    }
  }
}

TEST_F(ShellTest, AnActivationBeforeAnyDeactivationOnlyResumes) {
  auto& sound = SoundManager::getInstance();
  sound.setSFXVolume(0.4);
  main->onActivateNative();
  EXPECT_EQ(sound.getSFXVolume(), 0.4);
  // -1 means that no volume has been recorded; restoring it as if it were one would spoil the
  // volumes set by the player.
  EXPECT_EQ(main->soundBGMBeforeDeactivated, -1);
}

TEST_F(ShellTest, NoticesFromTheHostReachTheShellAndExitAndBackAreRefused) {
  toTitle();
  auto& notices = rt::AppNotices::instance();
  // The notices object is shared by the whole program, so an exit request from elsewhere is
  // cleared before the refusals are checked.
  notices.resetExit();
  EXPECT_FALSE(notices.requestExit());
  notices.notifyBackKey();
  EXPECT_FALSE(notices.exitRequested());
  EXPECT_EQ(main->getNumberOfMainMenuManager(), 1);
  EXPECT_TRUE(menu()->visible());
  SoundManager::getInstance().setBGMVolume(0.7);
  notices.notifyDeactivate();
  EXPECT_EQ(SoundManager::getInstance().getBGMVolume(), 0);
  notices.notifyActivate();
  EXPECT_EQ(SoundManager::getInstance().getBGMVolume(), 0.7);
}

TEST_F(ShellTest, TheWindowsCloseButtonSavesTheGameInPlayAndThatSaveIsTheLast) {
  toTitle();
  auto& store = SaveLoadManager::getInstance();
  // The close handler is expected to save a game in play, so this has to be set before the notice.
  store.setIsGameInPlay(true);
  auto& notices = rt::AppNotices::instance();
  notices.notifyWindowClose();
  EXPECT_EQ(saves, 1);
  // Whatever the program's end sets off writes nothing over it.
  EXPECT_FALSE(store.saveGame());
  // The closing save also ends the in-play state, which goes with the refused save above.
  EXPECT_FALSE(store.isGameInPlay());
  // The phone's keys are still refused.
  notices.resetExit();
  EXPECT_FALSE(notices.requestExit());
  notices.notifyBackKey();
  EXPECT_FALSE(notices.exitRequested());
}

}  // namespace
