/*
 * Passes requests about sound, saves, game state, quests, the shell and the day display on to the
 * engines behind them. One shared object, reached through get(), does this work, and use() can put
 * another in its place. Engines that hand out a reference are called directly. Those that hand out
 * a pointer are tested first, and while one is absent the request does nothing or answers false or
 * 0.
 */
#include "game/mainmenu/HubServices.hpp"

#include "game/core/BreedingManager.hpp"
#include "game/core/ChartboostManager.hpp"
#include "game/core/DayInfo.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/Settings.hpp"
#include "game/core/SoundManager.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/services/Services.hpp"

namespace {
// Built at the first call, so it does not depend on the order in which static objects of other
// sources are set up. It is returned by reference because use() assigns through it.
std::shared_ptr<HubServices>& current() {
  static std::shared_ptr<HubServices> s = std::make_shared<HubServices>();
  return s;
}
GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
SaveLoadManager& saves() { return SaveLoadManager::getInstance(); }
}  // namespace

// Dereferences without a test, which holds because use() never stores null. A reference kept
// across a call to use() can dangle, so get() is better called afresh each time.
HubServices& HubServices::get() { return *current(); }

void HubServices::use(std::shared_ptr<HubServices> services) {
  // Null brings back a plain HubServices. The former object is released here and destroyed if
  // nobody else holds it.
  current() = services ? std::move(services) : std::make_shared<HubServices>();
}

void HubServices::playDrip() { SoundManager::getInstance().play_sFX_Drip(); }
void HubServices::playQuickMove() { SoundManager::getInstance().play_sFX_QuickMove(); }
void HubServices::stopAllSounds() { SoundManager::getInstance().stopAllSounds(); }
void HubServices::playTitleMusic() { SoundManager::getInstance().play_BGM_MainMenu(); }
void HubServices::playFishingMusic() { SoundManager::getInstance().play_BGM_FishingScene(); }

void HubServices::saveGame() { saves().saveGame(); }
bool HubServices::isSavedDataExist() { return saves().isSavedDataExist(); }
bool HubServices::isSavedGameSetAside() { return saves().isSavedGameSetAside(); }
bool HubServices::isSavedGameLeftInPlace() { return saves().isSavedGameLeftInPlace(); }
bool HubServices::isLastSaveFailed() { return saves().isLastSaveFailed(); }
void HubServices::clearAllSavedData() { saves().clearAllSavedData(); }
void HubServices::loadGame() { saves().loadGame(); }

void HubServices::resetAllData() { state().resetAllData(); }
int HubServices::getOriginOfExplorer() { return state().getOriginOfExplorer(); }
// Read from the game state, while updateDay() further down writes to the day display; the two are
// separate calls.
int HubServices::getDay() { return state().getDay(); }
int HubServices::getSubdayCounter() { return state().getSubdayCounter(); }
int HubServices::getCurrentLevelQuest() { return state().getCurrentLevelQuest(); }
bool HubServices::isHasConqueredTheVilla() { return state().isHasConqueredTheVilla(); }
void HubServices::setIsHasConqueredTheVilla(bool owned) { state().setIsHasConqueredTheVilla(owned); }
double HubServices::getTotalIncomeFromStands() { return state().getTotalIncomeFromStands(); }
double HubServices::getTotalIncomeFromTickets() { return state().getTotalIncomeFromTickets(); }
// Goes to the save engine, unlike the neighbouring calls, which go to the game state.
void HubServices::newGameChosen() { saves().newGameChosen(); }
std::string HubServices::highScoreId() { return GlobalVariableManager::QV_HIGHSCORE_ID; }
std::string HubServices::sponsorUrl() { return GlobalVariableManager::SPONSOR_URL; }
std::string HubServices::addToSiteUrl() { return Settings::ADD_TO_SITE_URL; }

int HubServices::getRandom(int n) { return MathFunctions::getRandom(n); }

// Breeding has a reset call of its own, apart from the one resetAllData() makes on the game state.
void HubServices::resetBreeding() { BreedingManager::getInstance().resetAllData(); }
void HubServices::updateToUnlockPlaces() {
  if (auto quests = QuestManager::getInstance()) quests->updateToUnlockPlaces();
}
void HubServices::frequentlyCheckAndUpdateTheQuestCloged() {
  if (auto quests = QuestManager::getInstance()) quests->frequentlyCheckAndUpdateTheQuestCloged();
}
// False has two meanings: there is no quest engine, or updateStatus() itself answered false. The
// pointer is tested first, so the call is skipped without an engine.
bool HubServices::reportQuest(const std::string& id) {
  auto quests = QuestManager::getInstance();
  return quests && quests->updateStatus(id);
}

// True means the event was handed to the tracker, not that it arrived anywhere.
bool HubServices::trackPlayClick() {
  auto shell = Main::getInstance();
  // The tracker can be missing even when the shell exists, so both cases are folded into one null
  // test.
  rt::Analytics* tracker = shell ? shell->getGATracker() : nullptr;
  if (!tracker) return false;
  tracker->trackEvent("click", "button", "play");
  return true;
}
void HubServices::openDeveloperLink() {
  if (auto shell = Main::getInstance()) shell->openDeveloperLink();
}
void HubServices::showMoreApps() {
  if (auto interstitials = ChartboostManager::getInstance()) interstitials->showMoreApps();
}
void HubServices::removeOpenTip() {
  if (auto shell = Main::getInstance()) shell->remove_PopUp_TipsAndTutorial();
}
// Whether the tip was shown before is left to the shell; without a shell no tip appears and the
// caller is not told.
void HubServices::attachTipIfHasNotBeenShown(int tutorialId) {
  if (auto shell = Main::getInstance()) shell->attachPopUp_TipsAndTutorialIfHasNotBeenShown(tutorialId);
}
void HubServices::stopDayTimer() {
  if (auto shell = Main::getInstance()) shell->stopDayTimer();
}
void HubServices::activateDayTimer() {
  if (auto shell = Main::getInstance()) shell->activateDayTimer();
}
// 0 stands both for a shell that has none and for no shell at all.
int HubServices::getNumberOfEnviroZEL() {
  auto shell = Main::getInstance();
  return shell ? shell->getNumberOfEnviroZEL() : 0;
}
void HubServices::attachEnviroZEL() {
  if (auto shell = Main::getInstance()) shell->attachEnviroZEL();
}
void HubServices::removeAllEnviroZELs() {
  if (auto shell = Main::getInstance()) shell->removeAllEnviroZELs();
}
// One shell pointer serves both removals and is held until the second is done; live wells go
// first, then the shops.
void HubServices::closeLiveWellAndEquipmentShop() {
  if (auto shell = Main::getInstance()) {
    shell->removeAllLiveWellManagers();
    shell->removeAllEquipmentShops();
  }
}

// The fraction is passed on unchanged, with no clamping here, so its range is up to the caller and
// the display.
void HubServices::updateCircularLoader(double fraction) {
  if (auto day = DayInfo::getInstance()) day->updateCircularLoader(fraction);
}
// The pointer is called display because day is already the parameter; without a display the number
// is dropped, not kept for later.
void HubServices::updateDay(int day) {
  if (auto display = DayInfo::getInstance()) display->updateDay(day);
}
