#include "game/core/GlobalVariableManager.hpp"

#include <cmath>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/quest/QuestManager.hpp"

namespace {

int whole(const GuardedNumber& g) { return static_cast<int>(std::trunc(g.value())); }

std::shared_ptr<QVArray> zeros(int n) {
  auto list = std::make_shared<QVArray>();
  for (int i = 0; i < n; ++i) list->push(std::make_shared<GuardedNumber>(0));
  return list;
}

// A statistic list that fills with zeros on its first use.
std::shared_ptr<GuardedNumber> slotOf(std::shared_ptr<QVArray>& list, int size, int index) {
  if (!list) list = std::make_shared<QVArray>();
  if (list->length() == 0) list = zeros(size);
  if (index < 0 || index >= size) return nullptr;
  auto g = list->getGuardedNumber(index);
  if (!g) {
    g = std::make_shared<GuardedNumber>(0);
    list->set(index, g);
  }
  return g;
}

int readSlot(std::shared_ptr<QVArray>& list, int size, int index) {
  auto g = slotOf(list, size, index);
  return g ? whole(*g) : 0;
}

void addSlot(std::shared_ptr<QVArray>& list, int size, int index, double amount) {
  if (auto g = slotOf(list, size, index)) g->addValue(amount);
}

constexpr int BAIT_SLOTS = 5, ROD_SLOTS = 5, FISH_SOLD_SLOTS = 20, OWNED_SLOTS = 21, TIPS_AT_RESET = 14;

}  // namespace

GlobalVariableManager& GlobalVariableManager::getInstance() {
  static GlobalVariableManager instance;
  return instance;
}

GlobalVariableManager::GlobalVariableManager()
    : arrayOfOwnedFishAmount(std::make_shared<QVArray>()),
      arrayOfTotalFishCatchUsingCertainBait(std::make_shared<QVArray>()),
      arrayOfTotalFishCatchUsingCertainRod(std::make_shared<QVArray>()),
      arrayOfTotalMonsterFishCatchUsingCertainBait(std::make_shared<QVArray>()),
      arrayOfTotalMonsterFishCatchUsingCertainRod(std::make_shared<QVArray>()),
      arrayOfTotalFishSoldEachType(std::make_shared<QVArray>()) {}

void GlobalVariableManager::setTotalBreed(int v) { totalBreed_.setValue(v); }
void GlobalVariableManager::addTotalBreed(int n) { totalBreed_.addValue(n); }
int GlobalVariableManager::getTotalBreed() const { return whole(totalBreed_); }
void GlobalVariableManager::setTotalFishSold(int v) { totalFishSold_.setValue(v); }
void GlobalVariableManager::addTotalFishSold(int n) { totalFishSold_.addValue(n); }
int GlobalVariableManager::getTotalFishSold() const { return whole(totalFishSold_); }
void GlobalVariableManager::setNumberOfStand(int v) { numberOfStand_.setValue(v); }
void GlobalVariableManager::addNumberOfStand(int n) { numberOfStand_.addValue(n); }
int GlobalVariableManager::getNumberOfStand() const { return whole(numberOfStand_); }
void GlobalVariableManager::setSubdayCounter(int v) { subdayCounter_.setValue(v); }
void GlobalVariableManager::addSubdayCounter(int n) { subdayCounter_.addValue(n); }
int GlobalVariableManager::getSubdayCounter() const { return whole(subdayCounter_); }
void GlobalVariableManager::setDay(int v) { day_.setValue(v); }
int GlobalVariableManager::getDay() const { return whole(day_); }

void GlobalVariableManager::addDay(int n) {
  day_.addValue(n);
  int d = getDay();
  for (EachDayRing* ring : {&arrayOfTotalItemSoldEachDay, &arrayOfTotalVisitorEachDay, &arrayOfTotalExpenseEachDay,
                            &arrayOfTotalIncomeEachDay, &arrayOfTotalFishCatchEachDay,
                            &arrayOfTotalIncomeFromStandEachDay, &arrayOfTotalIncomeFromTicketEachDay})
    ring->set(d, 0);
}

void GlobalVariableManager::setTotalVisitor(int v) { totalVisitor_.setValue(v); }
int GlobalVariableManager::getTotalVisitor() const { return whole(totalVisitor_); }

void GlobalVariableManager::setTotalIncomeFromTickets(double v) { totalIncomeFromTickets_.setValue(v); }
void GlobalVariableManager::addTotalIncomeFromTickets(double a) { totalIncomeFromTickets_.addValue(a); }
int GlobalVariableManager::getTotalIncomeFromTickets() const { return whole(totalIncomeFromTickets_); }
void GlobalVariableManager::setTotalIncomeFromStands(double v) { totalIncomeFromStands_.setValue(v); }
void GlobalVariableManager::addTotalIncomeFromStands(double a) { totalIncomeFromStands_.addValue(a); }
int GlobalVariableManager::getTotalIncomeFromStands() const { return whole(totalIncomeFromStands_); }

void GlobalVariableManager::setTicketPrice(int v) { ticketPrice_.setValue(v); }
int GlobalVariableManager::getTicketPrice() const { return whole(ticketPrice_); }
void GlobalVariableManager::setCurrentLevelQuest(int v) { currentLevelQuest_.setValue(v); }
int GlobalVariableManager::getCurrentLevelQuest() const { return whole(currentLevelQuest_); }
void GlobalVariableManager::setIdRadarUsed(int v) { idRadarUsed_.setValue(v); }
int GlobalVariableManager::getIdRadarUsed() const { return whole(idRadarUsed_); }
void GlobalVariableManager::setIdRodUsed(int v) { idRoodUsed_.setValue(v); }
int GlobalVariableManager::getIdRodUsed() const { return whole(idRoodUsed_); }
void GlobalVariableManager::setIdBaitUsed(int v) { idBaitUsed_.setValue(v); }
int GlobalVariableManager::getIdBaitUsed() const { return whole(idBaitUsed_); }
void GlobalVariableManager::setOriginOfExplorer(int v) { originOfExplorer_.setValue(v); }
int GlobalVariableManager::getOriginOfExplorer() const { return whole(originOfExplorer_); }

void GlobalVariableManager::setUserMoney(double v) { userMoney_.setValue(v); }
double GlobalVariableManager::getUserMoney() const { return userMoney_.value(); }

void GlobalVariableManager::addUserMoney(double amount) {
  userMoney_.addValue(amount);
  if (hooks.onUserMoneyAdded) hooks.onUserMoneyAdded();
}

void GlobalVariableManager::setIsHasConqueredTheVilla(bool owned) { hasConqueredTheVilla_.setValue(owned ? 1 : 0); }
bool GlobalVariableManager::isHasConqueredTheVilla() const { return hasConqueredTheVilla_.value() == 1; }

void GlobalVariableManager::addOwnedFishAmount(int fishId, int amount) {
  addSlot(arrayOfOwnedFishAmount, OWNED_SLOTS, fishId, amount);
  if (hooks.onOwnedFishAmountAdded) hooks.onOwnedFishAmountAdded(fishId);
}

int GlobalVariableManager::getOwnedFishAmount(int fishId) const {
  auto g = arrayOfOwnedFishAmount ? arrayOfOwnedFishAmount->getGuardedNumber(fishId) : nullptr;
  return g ? whole(*g) : 0;
}

void GlobalVariableManager::addTotalFishCatchUsingCertainBait(int b, int a) {
  addSlot(arrayOfTotalFishCatchUsingCertainBait, BAIT_SLOTS, b - 1, a);
}
int GlobalVariableManager::getTotalFishCatchUsingCertainBait(int b) {
  return readSlot(arrayOfTotalFishCatchUsingCertainBait, BAIT_SLOTS, b - 1);
}
void GlobalVariableManager::addTotalMonsterFishCatchUsingCertainBait(int b, int a) {
  addSlot(arrayOfTotalMonsterFishCatchUsingCertainBait, BAIT_SLOTS, b - 1, a);
}
int GlobalVariableManager::getTotalMonsterFishCatchUsingCertainBait(int b) {
  return readSlot(arrayOfTotalMonsterFishCatchUsingCertainBait, BAIT_SLOTS, b - 1);
}
void GlobalVariableManager::addTotalFishCatchUsingCertainRod(int r, int a) {
  addSlot(arrayOfTotalFishCatchUsingCertainRod, ROD_SLOTS, r - 1, a);
}
int GlobalVariableManager::getTotalFishCatchUsingCertainRod(int r) {
  return readSlot(arrayOfTotalFishCatchUsingCertainRod, ROD_SLOTS, r - 1);
}
void GlobalVariableManager::addTotalMonsterFishCatchUsingCertainRod(int r, int a) {
  addSlot(arrayOfTotalMonsterFishCatchUsingCertainRod, ROD_SLOTS, r - 1, a);
}
int GlobalVariableManager::getTotalMonsterFishCatchUsingCertainRod(int r) {
  return readSlot(arrayOfTotalMonsterFishCatchUsingCertainRod, ROD_SLOTS, r - 1);
}
void GlobalVariableManager::addTotalFishSoldEachType(int f, int a) {
  addSlot(arrayOfTotalFishSoldEachType, FISH_SOLD_SLOTS, f - 1, a);
}
int GlobalVariableManager::getTotalFishSoldEachType(int f) {
  return readSlot(arrayOfTotalFishSoldEachType, FISH_SOLD_SLOTS, f - 1);
}

#define BV_RING_ACCESSORS(Name, ring)                                                                 \
  void GlobalVariableManager::add##Name(int day, double a) { ring.add(day, a); }                    \
  void GlobalVariableManager::set##Name(int day, double v) { ring.set(day, v); }                    \
  int GlobalVariableManager::get##Name(int day) { return static_cast<int>(std::trunc(ring.get(day))); }

BV_RING_ACCESSORS(TotalItemSoldEachDay, arrayOfTotalItemSoldEachDay)
BV_RING_ACCESSORS(TotalExpenseEachDay, arrayOfTotalExpenseEachDay)
BV_RING_ACCESSORS(TotalIncomeEachDay, arrayOfTotalIncomeEachDay)
BV_RING_ACCESSORS(TotalFishCatchEachDay, arrayOfTotalFishCatchEachDay)
BV_RING_ACCESSORS(TotalIncomeFromStandEachDay, arrayOfTotalIncomeFromStandEachDay)
BV_RING_ACCESSORS(TotalIncomeFromTicketEachDay, arrayOfTotalIncomeFromTicketEachDay)
#undef BV_RING_ACCESSORS

void GlobalVariableManager::addTotalVisitorEachDay(int day, double a) {
  arrayOfTotalVisitorEachDay.add(day, a);
  totalVisitor_.addValue(a);
}
void GlobalVariableManager::setTotalVisitorEachDay(int day, double v) { arrayOfTotalVisitorEachDay.set(day, v); }
int GlobalVariableManager::getTotalVisitorEachDay(int day) {
  return static_cast<int>(std::trunc(arrayOfTotalVisitorEachDay.get(day)));
}

double GlobalVariableManager::getVidadurivPopularity() const {
  auto& fish = DatabaseFish::getInstance();
  double popularity = 5;
  for (int f = 1; f <= DatabaseFish::NUMBER_OF_FISH; ++f) {
    if (fish.isFishFound(f)) popularity += fish.getAdditionValueForVidadurivPopularity(f);
    if (fish.isMonsterFishFound(f)) popularity += 0.5;
  }
  return popularity;
}

void GlobalVariableManager::resetAllData() {
  setCurrentLevelQuest(1);
  setIdRadarUsed(0);
  setIdBaitUsed(5);
  setIdRodUsed(1);
  setOriginOfExplorer(KAVMap::PLACE_MARKET);
  setUserMoney(0);
  setTotalVisitor(0);
  setTotalBreed(0);
  DatabaseEquipmentShop::getInstance().resetStatus();
  setTicketPrice(1);
  setTotalIncomeFromStands(0);
  setTotalIncomeFromTickets(0);
  setDay(1);
  setSubdayCounter(0);
  setTotalFishSold(0);
  if (hooks.removeAllStandsAndAquariumFish) {
    hooks.removeAllStandsAndAquariumFish();
  } else if (auto park = EnviroZEL::getInstance()) {
    park->removeAllStands();
    park->removeAllAquariumFishs();
  }
  setNumberOfStand(0);
  arrayOfOwnedFishAmount = zeros(OWNED_SLOTS);
  for (EachDayRing* ring : {&arrayOfTotalVisitorEachDay, &arrayOfTotalItemSoldEachDay, &arrayOfTotalExpenseEachDay,
                            &arrayOfTotalIncomeEachDay, &arrayOfTotalFishCatchEachDay,
                            &arrayOfTotalIncomeFromStandEachDay, &arrayOfTotalIncomeFromTicketEachDay})
    ring->reset();
  // A new game starts its catch and sales statistics from zero too, so nothing
  // of the last game is carried into it.
  arrayOfTotalFishCatchUsingCertainBait = zeros(BAIT_SLOTS);
  arrayOfTotalFishCatchUsingCertainRod = zeros(ROD_SLOTS);
  arrayOfTotalMonsterFishCatchUsingCertainBait = zeros(BAIT_SLOTS);
  arrayOfTotalMonsterFishCatchUsingCertainRod = zeros(ROD_SLOTS);
  arrayOfTotalFishSoldEachType = zeros(FISH_SOLD_SLOTS);
  DatabaseFish::getInstance().resetStatus();
  if (hooks.setTutorialShown) {
    auto tips = std::make_shared<QVArray>();
    for (int i = 0; i < TIPS_AT_RESET; ++i) tips->push(false);
    hooks.setTutorialShown(tips);
  }
  setIsHasConqueredTheVilla(false);
  if (hooks.resetQuestsAndAchievements) {
    hooks.resetQuestsAndAchievements();
  } else {
    if (auto q = QuestManager::getInstance()) q->resetData();
    if (auto a = AchievementManager::getInstance()) a->resetData();
  }
}

void GlobalVariableManager::saveGame() {
  // Filled in with the saved game.
  arrayOfSavedVariable.assign(NUMBER_OF_SAVED_VARIABLES, "");
}

void GlobalVariableManager::loadGame() {}
