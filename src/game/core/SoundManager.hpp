#pragma once
// The game's one sound player: four music tracks and five effects under three
// volume settings (music, effects, voice), all starting at 1 and never saved.
//
// Easy to get wrong: the group factor is applied twice, so an effect plays at
// setting × 0.64 × its own factor (the drip, factor 3, asks for 1.92 × setting;
// what reaches the mixer is limited to 1). The voice setting is only stored.
#include <memory>
#include <string>

#include "runtime/audio/SoundChannel.hpp"

class SoundManager {
 public:
  static constexpr double DEFAULT_BGM_VOLUME = 1;
  static constexpr double DEFAULT_SFX_VOLUME = 1;
  static constexpr double DEFAULT_VOI_VOLUME = 1;
  static constexpr double CONSTANTA_VOLUME_ALL_BGMS = 1;
  static constexpr double CONSTANTA_VOLUME_ALL_SFXS = 0.8;
  static constexpr double CONSTANTA_VOLUME_BGM_GOT_FISH_FINAL = 1;
  static constexpr double CONSTANTA_VOLUME_BGM_FISHING_SCENE = 1;
  static constexpr double CONSTANTA_VOLUME_BGM_GOT_FISH = 0.7;
  static constexpr double CONSTANTA_VOLUME_BGM_MAIN_MENU = 1;
  static constexpr double CONSTANTA_VOLUME_SFX_COIN_CLING = 1;
  static constexpr double CONSTANTA_VOLUME_SFX_THING_DROP_IN_WATER = 1;
  static constexpr double CONSTANTA_VOLUME_SFX_QUICK_MOVE = 1;
  static constexpr double CONSTANTA_VOLUME_SFX_NOTIFICATION = 1;
  static constexpr double CONSTANTA_VOLUME_SFX_DRIP = 3;

  enum Track { GOT_FISH_FINAL, FISHING_SCENE, GOT_FISH, MAIN_MENU, TRACK_COUNT };

  static SoundManager& getInstance();
  // Tests: put in a fake player, or null to have the next getInstance build a fresh one.
  static void setInstance(std::shared_ptr<SoundManager> player);

  SoundManager();
  virtual ~SoundManager();

  virtual void setBGMVolume(double v);
  virtual double getBGMVolume() const { return bgm_; }
  virtual void setSFXVolume(double v);
  virtual double getSFXVolume() const { return sfx_; }
  virtual void setVoiceVolume(double v);
  virtual double getVoiceVolume() const { return voi_; }

  virtual void play_BGM_GotFishFinal();
  virtual void play_BGM_FishingScene();
  virtual void play_BGM_GotFish();
  virtual void play_BGM_MainMenu();

  virtual void play_sFX_CoinCling();
  virtual void play_sFX_ThingDropInWater();
  virtual void play_sFX_QuickMove();
  virtual void play_sFX_Notification();
  virtual void play_sFX_Drip();

  virtual void stopAllSounds();

  // The level a track or effect asks for under the current settings (before
  // the mixer's limit of 1).
  double trackLevel(Track t) const;
  double effectLevel(double ownFactor) const;
  // The remembered playback of a track, or null.
  std::shared_ptr<rt::SoundChannel> trackChannel(Track t) const;
  // The effect started last, while it plays.
  std::shared_ptr<rt::SoundChannel> lastEffect() const { return lastEffect_.lock(); }
  // What the mixer plays for a level: it cannot amplify, so above 1 is 1.
  static double mixerVolume(double level);

  // Sound asset names.
  static const char* trackAsset(Track t);
  static constexpr const char* SFX_COIN_CLING = "SFX_CoinCling";
  static constexpr const char* SFX_THING_DROP_IN_WATER = "SFX_ThingDropInWater";
  static constexpr const char* SFX_QUICK_MOVE = "SFX_QuickMove";
  static constexpr const char* SFX_NOTIFICATION = "SFX_Notification";
  static constexpr const char* SFX_DRIP = "SFX_Drip";

 private:
  void startTrack(Track t);
  void playEffect(const char* asset, double ownFactor);

  double bgm_ = 1, sfx_ = 1, voi_ = 1;
  std::shared_ptr<rt::SoundChannel> tracks_[TRACK_COUNT];
  std::weak_ptr<rt::SoundChannel> lastEffect_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
