/*
 * Puts the game's single instances behind one replaceable object. get() hands out the installed
 * services, or a built-in default when the slot is empty, and the default looks up its target at
 * the moment of the call. Shell and quest calls test for a missing instance first, and then drop
 * the request.
 */
#include "game/ruvezuzivevad/FishingServices.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/quest/QuestManager.hpp"

namespace {
// A function-local static is built on first use, so the slot is ready whatever order static
// objects of other files start in.
std::shared_ptr<FishingServices>& installed() {
  static std::shared_ptr<FishingServices> s;
  return s;
}
}  // namespace

FishingServices& FishingServices::get() {
  static FishingServices fallback;
  auto& s = installed();
  // The reference is good while the same services stay installed. use() lets go of the slot's
  // share of the old object, so fetch it again in code that runs later, as the delayed calls of
  // the caught-fish scene do.
  return s ? *s : fallback;
}

void FishingServices::use(std::shared_ptr<FishingServices> services) { installed() = std::move(services); }

// The shell may not exist (a screen shown on its own); then there is no banner and no tip.
void FishingServices::removeAds() {
  if (auto main = Main::getInstance()) main->removeAds();
}
void FishingServices::attachTipIfHasNotBeenShown(int tutorialId) {
  if (auto main = Main::getInstance()) main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(tutorialId);
}

void FishingServices::stopAllSounds() { SoundManager::getInstance().stopAllSounds(); }
void FishingServices::playFishingMusic() { SoundManager::getInstance().play_BGM_FishingScene(); }
void FishingServices::playGotFishJingle() { SoundManager::getInstance().play_BGM_GotFishFinal(); }
void FishingServices::playDrip() { SoundManager::getInstance().play_sFX_Drip(); }
void FishingServices::playQuickMove() { SoundManager::getInstance().play_sFX_QuickMove(); }
void FishingServices::playNotification() { SoundManager::getInstance().play_sFX_Notification(); }

int FishingServices::getIdRadarUsed() { return GlobalVariableManager::getInstance().getIdRadarUsed(); }
int FishingServices::getIdBaitUsed() { return GlobalVariableManager::getInstance().getIdBaitUsed(); }
int FishingServices::getIdRodUsed() { return GlobalVariableManager::getInstance().getIdRodUsed(); }
void FishingServices::addOwnedFishAmount(int fishId) { GlobalVariableManager::getInstance().addOwnedFishAmount(fishId); }

std::string FishingServices::getFishName(int fishId) { return DatabaseFish::getInstance().getName(fishId); }
void FishingServices::addFishFound(int fishId) { DatabaseFish::getInstance().addFishFound(fishId); }
void FishingServices::addMonsterFishFound(int fishId) { DatabaseFish::getInstance().addMonsterFishFound(fishId); }

void FishingServices::reportQuest(const std::string& stringId) {
  if (auto quests = QuestManager::getInstance()) quests->updateStatus(stringId);
}
void FishingServices::saveGame() { SaveLoadManager::getInstance().saveGame(); }
