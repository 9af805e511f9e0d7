#include "game/mainmenu/HubServices.hpp"

#include <random>

namespace {
std::shared_ptr<HubServices>& current() {
  static std::shared_ptr<HubServices> s = std::make_shared<HubServices>();
  return s;
}
}  // namespace

HubServices& HubServices::get() { return *current(); }

void HubServices::use(std::shared_ptr<HubServices> services) {
  current() = services ? std::move(services) : std::make_shared<HubServices>();
}

// The game core's classes are wired in as they land; until then these are quiet.
void HubServices::playDrip() {}
void HubServices::playQuickMove() {}
void HubServices::stopAllSounds() {}
void HubServices::playTitleMusic() {}
void HubServices::playFishingMusic() {}
void HubServices::saveGame() {}
bool HubServices::isSavedDataExist() { return false; }
void HubServices::clearAllSavedData() {}
void HubServices::loadGame() {}
void HubServices::resetAllData() {}
int HubServices::getOriginOfExplorer() { return 4; }
int HubServices::getDay() { return 1; }
int HubServices::getSubdayCounter() { return 0; }
int HubServices::getCurrentLevelQuest() { return 1; }
bool HubServices::isHasConqueredTheVilla() { return false; }
void HubServices::setIsHasConqueredTheVilla(bool) {}
double HubServices::getTotalIncomeFromStands() { return 0; }
double HubServices::getTotalIncomeFromTickets() { return 0; }
std::string HubServices::highScoreId() { return "brinmoor-vestral"; }
void HubServices::setGameInPlay() {}
std::string HubServices::sponsorUrl() { return ""; }
std::string HubServices::addToSiteUrl() { return ""; }
int HubServices::getRandom(int n) {
  static std::minstd_rand engine(20261226);
  return n <= 0 ? 0 : static_cast<int>(std::uniform_real_distribution<double>(0, 1)(engine) * n);
}
void HubServices::resetBreeding() {}
void HubServices::updateToUnlockPlaces() {}
void HubServices::frequentlyCheckAndUpdateTheQuestCloged() {}
void HubServices::reportQuest(const std::string&) {}
bool HubServices::trackPlayClick() { return false; }
void HubServices::openDeveloperLink() {}
void HubServices::removeOpenTip() {}
void HubServices::attachTipIfHasNotBeenShown(int) {}
void HubServices::stopDayTimer() {}
void HubServices::activateDayTimer() {}
int HubServices::getNumberOfEnviroZEL() { return 0; }
void HubServices::attachEnviroZEL() {}
void HubServices::removeAllEnviroZELs() {}
void HubServices::closeLiveWellAndEquipmentShop() {}
void HubServices::updateCircularLoader(double) {}
void HubServices::updateDay(int) {}
