/*
 * Checks how the volume settings become the levels that sounds play at, and how long tracks and
 * effects last. The manager keeps a channel for a playing track, retunes it when the music setting
 * changes and drops it on stopAllSounds. An effect takes its level once, as it starts, and neither
 * later settings nor stopAllSounds touch it. The headless host moves time on, so that tracks can
 * reach their end.
 */
#include <gtest/gtest.h>

#include "assets/core/GameSounds.hpp"
#include "game/core/SoundManager.hpp"
#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

struct SoundTest : ::testing::Test {
  rt::HeadlessHost host;
  std::shared_ptr<SoundManager> sound = std::make_shared<SoundManager>();
  void SetUp() override { SoundManager::setInstance(sound); }
  void TearDown() override { SoundManager::setInstance(nullptr); }
};

// A setting with the levels expected from it. The tracks stand in the order of the Track enum;
// index 2, the got-fish track, is the one below full level.
struct LevelCase {
  double setting;
  double track[SoundManager::TRACK_COUNT];
  double coin, drip;
};

TEST_F(SoundTest, LevelsFollowTheSettingsAndTheDoubledGroupFactor) {
  // Levels scale with the setting: at 0.5 the drip gives 1.92 × 0.5 = 0.96. A computed level may
  // pass 1.
  const LevelCase cases[] = {
      {1, {1, 1, 0.7, 1}, 0.64, 1.92},
      {0.5, {0.5, 0.5, 0.35, 0.5}, 0.32, 0.96},
      {0, {0, 0, 0, 0}, 0, 0},
  };
  for (auto& c : cases) {
    sound->setBGMVolume(c.setting);
    sound->setSFXVolume(c.setting);
    for (int t = 0; t < SoundManager::TRACK_COUNT; ++t)
      EXPECT_NEAR(sound->trackLevel(static_cast<SoundManager::Track>(t)), c.track[t], 1e-12) << c.setting;
    EXPECT_NEAR(sound->effectLevel(SoundManager::CONSTANTA_VOLUME_SFX_COIN_CLING), c.coin, 1e-12);
    EXPECT_NEAR(sound->effectLevel(SoundManager::CONSTANTA_VOLUME_SFX_DRIP), c.drip, 1e-12);
  }
}

TEST_F(SoundTest, ChangingTheMusicSettingRetunesThePlayingTrackAtOnce) {
  sound->play_BGM_GotFish();
  // Held across the change, so the second reading, 0.7 × 0.5 = 0.35, comes from the same playing
  // sound.
  auto channel = sound->trackChannel(SoundManager::GOT_FISH);
  ASSERT_TRUE(channel);
  EXPECT_NEAR(channel->volume(), 0.7, 1e-12);
  sound->setBGMVolume(0.5);
  EXPECT_NEAR(channel->volume(), 0.35, 1e-12);
  sound->stopAllSounds();
  // The setting outlasts the stop: this track starts at 1 × 0.5.
  sound->play_BGM_MainMenu();
  EXPECT_NEAR(sound->trackChannel(SoundManager::MAIN_MENU)->volume(), 0.5, 1e-12);
}

TEST_F(SoundTest, EffectsKeepTheLevelTheyStartedWithAndTheDripIsLimitedToFull) {
  auto& lib = rt::SoundLibrary::instance();
  // The library is shared, so sounds logged earlier would spoil the comparison below.
  lib.clearPlayLog();
  sound->play_sFX_Drip();
  ASSERT_TRUE(sound->lastEffect());
  EXPECT_DOUBLE_EQ(sound->lastEffect()->volume(), 1);  // asks for 1.92
  sound->play_sFX_Notification();
  auto chime = sound->lastEffect();
  ASSERT_TRUE(chime);
  EXPECT_NEAR(chime->volume(), 0.64, 1e-12);
  EXPECT_EQ(lib.playLog(), (std::vector<std::string>{"SFX_Drip", "SFX_Notification"}));
  // Muting the effects reaches only those started afterwards, and stopping
  // the music never stops an effect.
  sound->setSFXVolume(0);
  sound->stopAllSounds();
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_NEAR(chime->volume(), 0.64, 1e-12);
  sound->play_sFX_CoinCling();
  // A muted effect still starts, on its own channel at level 0; the chime would read 0.64.
  EXPECT_EQ(sound->lastEffect()->volume(), 0);
  sound->setSFXVolume(0.25);
  sound->play_sFX_Drip();
  // 1.92 × 0.25 stays under 1, so nothing is cut off.
  EXPECT_NEAR(sound->lastEffect()->volume(), 0.48, 1e-12);
}

TEST_F(SoundTest, StopAllForgetsEveryTrackAndIsHarmlessWithNonePlaying) {
  sound->stopAllSounds();
  sound->play_BGM_FishingScene();
  auto channel = sound->trackChannel(SoundManager::FISHING_SCENE);
  ASSERT_TRUE(channel && channel->isPlaying());
  sound->stopAllSounds();
  EXPECT_FALSE(channel->isPlaying());
  // The channel has stopped and the manager has also let go of it.
  EXPECT_EQ(sound->trackChannel(SoundManager::FISHING_SCENE), nullptr);
}

TEST_F(SoundTest, LoopingTracksStartAgainAtTheCurrentLevelAndTheJingleEnds) {
  sound->play_BGM_MainMenu();
  auto first = sound->trackChannel(SoundManager::MAIN_MENU);
  sound->setBGMVolume(0.25);
  // Waits for the track's own length and half a second more, so the loop has come round once.
  host.seconds(art::sounds::synthesize("BGM_MainMenu").seconds() + 0.5);
  auto again = sound->trackChannel(SoundManager::MAIN_MENU);
  ASSERT_TRUE(again);
  // A loop starts a new channel, so a pointer to the first one does not follow the music.
  EXPECT_NE(again, first);
  EXPECT_TRUE(again->isPlaying());
  EXPECT_NEAR(again->volume(), 0.25, 1e-12);

  sound->stopAllSounds();
  sound->play_BGM_GotFishFinal();
  // Long enough for the jingle to end; its channel is dropped without a call to stopAllSounds.
  host.seconds(4);
  EXPECT_EQ(sound->trackChannel(SoundManager::GOT_FISH_FINAL), nullptr);
}

}  // namespace
