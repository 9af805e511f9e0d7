/*
 * Plays music in one slot per track and effects that simply run out, at levels worked out from the
 * current settings when a sound starts. Music goes through startTrack, which remembers the channel
 * so that volume changes, looping and stopping can reach it; starting one track leaves the others
 * running. Effects are remembered only weakly, and neither a later volume change nor stopAllSounds
 * touches them.
 */
#include "game/core/SoundManager.hpp"

#include <algorithm>

#include "assets/core/GameSounds.hpp"
#include "runtime/audio/SoundLibrary.hpp"

namespace {
std::shared_ptr<SoundManager>& slot() {
  static std::shared_ptr<SoundManager> instance;
  return instance;
}

// Indexed by Track, so the order must follow the enum: the third is GOT_FISH at 0.7.
constexpr double TRACK_FACTOR[SoundManager::TRACK_COUNT] = {
    SoundManager::CONSTANTA_VOLUME_BGM_GOT_FISH_FINAL, SoundManager::CONSTANTA_VOLUME_BGM_FISHING_SCENE,
    SoundManager::CONSTANTA_VOLUME_BGM_GOT_FISH, SoundManager::CONSTANTA_VOLUME_BGM_MAIN_MENU};
}  // namespace

SoundManager& SoundManager::getInstance() {
  if (!slot()) slot() = std::make_shared<SoundManager>();
  return *slot();
}

void SoundManager::setInstance(std::shared_ptr<SoundManager> player) {
  // The outgoing player's music is stopped, but handing in the current player again leaves it
  // running.
  if (slot() && slot() != player) slot()->stopAllSounds();
  slot() = std::move(player);
}

SoundManager::SoundManager() {
  art::sounds::registerGameSounds();
  // A virtual call inside a constructor runs this class's own version, not a subclass's override.
  setBGMVolume(DEFAULT_BGM_VOLUME);
  setSFXVolume(DEFAULT_SFX_VOLUME);
  setVoiceVolume(DEFAULT_VOI_VOLUME);
}

SoundManager::~SoundManager() { *alive_ = false; }

double SoundManager::mixerVolume(double level) { return std::clamp(level, 0.0, 1.0); }

const char* SoundManager::trackAsset(Track t) {
  switch (t) {
    case GOT_FISH_FINAL: return "BGM_GotFishFinal";
    case FISHING_SCENE: return "BGM_FishingScene";
    case GOT_FISH: return "BGM_GotFish";
    default: return "BGM_MainMenu";
  }
}

double SoundManager::trackLevel(Track t) const {
  return bgm_ * CONSTANTA_VOLUME_ALL_BGMS * TRACK_FACTOR[t] * CONSTANTA_VOLUME_ALL_BGMS;
}

double SoundManager::effectLevel(double ownFactor) const {
  // The drip at setting 0.5 asks for 0.5 × 0.8 × 3 × 0.8 = 0.96; from about 0.52 up it reaches the
  // mixer as 1.
  return sfx_ * CONSTANTA_VOLUME_ALL_SFXS * ownFactor * CONSTANTA_VOLUME_ALL_SFXS;
}

std::shared_ptr<rt::SoundChannel> SoundManager::trackChannel(Track t) const { return tracks_[t]; }

void SoundManager::setBGMVolume(double v) {
  bgm_ = v;
  for (int t = 0; t < TRACK_COUNT; ++t)
    if (tracks_[t]) tracks_[t]->setVolume(mixerVolume(trackLevel(static_cast<Track>(t))));
}

void SoundManager::setSFXVolume(double v) { sfx_ = v; }
void SoundManager::setVoiceVolume(double v) { voi_ = v; }

void SoundManager::startTrack(Track t) {
  if (tracks_[t]) tracks_[t]->stop();
  auto channel = rt::SoundLibrary::instance().play(trackAsset(t), mixerVolume(trackLevel(t)), 0);
  tracks_[t] = channel;
  if (!channel) return;
  std::weak_ptr<bool> alive = alive_;
  // Held weakly because the channel keeps this callback: a strong pointer would make the channel
  // own itself and never be freed.
  std::weak_ptr<rt::SoundChannel> mine = channel;
  channel->setOnComplete([this, alive, mine, t] {
    // Only the playback still remembered may loop or be forgotten; a stopped
    // or replaced one, or a player that is gone, is left alone.
    if (alive.expired() || tracks_[t] != mine.lock()) return;
    // GOT_FISH_FINAL plays once and frees its slot; the others start again on a new channel at the
    // current volume.
    if (t == GOT_FISH_FINAL) tracks_[t].reset();
    else startTrack(t);
  });
}

void SoundManager::play_BGM_GotFishFinal() { startTrack(GOT_FISH_FINAL); }
void SoundManager::play_BGM_FishingScene() { startTrack(FISHING_SCENE); }
void SoundManager::play_BGM_GotFish() { startTrack(GOT_FISH); }
void SoundManager::play_BGM_MainMenu() { startTrack(MAIN_MENU); }

void SoundManager::playEffect(const char* asset, double ownFactor) {
  lastEffect_ = rt::SoundLibrary::instance().play(asset, mixerVolume(effectLevel(ownFactor)), 0);
}

void SoundManager::play_sFX_CoinCling() { playEffect(SFX_COIN_CLING, CONSTANTA_VOLUME_SFX_COIN_CLING); }
void SoundManager::play_sFX_ThingDropInWater() {
  playEffect(SFX_THING_DROP_IN_WATER, CONSTANTA_VOLUME_SFX_THING_DROP_IN_WATER);
}
void SoundManager::play_sFX_QuickMove() { playEffect(SFX_QUICK_MOVE, CONSTANTA_VOLUME_SFX_QUICK_MOVE); }
void SoundManager::play_sFX_Notification() { playEffect(SFX_NOTIFICATION, CONSTANTA_VOLUME_SFX_NOTIFICATION); }
void SoundManager::play_sFX_Drip() { playEffect(SFX_DRIP, CONSTANTA_VOLUME_SFX_DRIP); }

void SoundManager::stopAllSounds() {
  // Forgetting the channel as well as stopping it keeps a late completion from matching the slot
  // and looping.
  for (auto& channel : tracks_) {
    if (channel) channel->stop();
    channel.reset();
  }
}
