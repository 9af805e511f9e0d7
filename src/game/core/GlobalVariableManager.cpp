/*
 * Holds the state of a running game as guarded numbers, lists and 30-day rings, and turns it into
 * the texts of a saved game and back. Whole counters go through WholeCount, statistic lists
 * through helpers that fill them with zeros on first use. Adding money or fish stock and a full
 * reset are announced through GameNotices, while the plain setters stay silent. Stands, quests,
 * achievements, tips and the map are reached through optional callbacks in links, each tested
 * before its call. saveGame fills arrayOfSavedVariable; loadGame checks it and writes it back into
 * the live objects.
 */
#include "game/core/GlobalVariableManager.hpp"

#include <cmath>

#include "game/core/BreedingManager.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/QVArrayText.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/StringOperation.hpp"
#include "game/core/WholeCount.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/database/DatabaseKAVMap.hpp"

namespace {

// A counter past the int's range reads as its edge rather than wrapping, so
// what the game saves from it always reads back.
int whole(double v) { return WholeCount::of(v); }
int whole(const GuardedNumber& g) { return WholeCount::of(g); }

// Each slot gets a holder of its own, so adding to one leaves the others as they are.
std::shared_ptr<QVArray> zeros(int n) {
  auto list = std::make_shared<QVArray>();
  for (int i = 0; i < n; ++i) list->push(std::make_shared<GuardedNumber>(0));
  return list;
}

// A statistic list that fills with zeros on its first use.
std::shared_ptr<GuardedNumber> slotOf(std::shared_ptr<QVArray>& list, int size, int index) {
  // The list comes in by reference because an absent or empty one is replaced here, and the owner
  // must see the new one.
  if (!list) list = std::make_shared<QVArray>();
  // This runs before the range test, so even a request for a bad index turns an empty list into
  // zeros.
  if (list->length() == 0) list = zeros(size);
  if (index < 0 || index >= size) return nullptr;
  auto g = list->getGuardedNumber(index);
  if (!g) {
    // An entry that yields no guarded number is replaced by a zero. A null result therefore has
    // one meaning for the callers: the index was out of range.
    g = std::make_shared<GuardedNumber>(0);
    list->set(index, g);
  }
  return g;
}

// An index out of range reads as 0. Reading can fill the list, so the getters built on this are
// not const.
int readSlot(std::shared_ptr<QVArray>& list, int size, int index) {
  auto g = slotOf(list, size, index);
  return g ? whole(*g) : 0;
}

// An index out of range is ignored.
void addSlot(std::shared_ptr<QVArray>& list, int size, int index, double amount) {
  if (auto g = slotOf(list, size, index)) g->addValue(amount);
}

// The stock list is indexed by the fish id itself, so its 21 slots take ids 0 to 20. The bait, rod
// and sold-fish lists keep id 1 in slot 0 and need no spare slot: fish 20 is slot 20 in the stock
// but slot 19 among the sold.
constexpr int BAIT_SLOTS = 5, ROD_SLOTS = 5, FISH_SOLD_SLOTS = 20, OWNED_SLOTS = 21, TIPS_AT_RESET = 14;

}  // namespace

GlobalVariableManager& GlobalVariableManager::getInstance() {
  static GlobalVariableManager instance;
  return instance;
}

// The lists start empty but not null, as saveGame asks them for their text without testing them
// first. Their slots appear on first use.
GlobalVariableManager::GlobalVariableManager()
    : arrayOfOwnedFishAmount(std::make_shared<QVArray>()),
      arrayOfTotalFishCatchUsingCertainBait(std::make_shared<QVArray>()),
      arrayOfTotalFishCatchUsingCertainRod(std::make_shared<QVArray>()),
      arrayOfTotalMonsterFishCatchUsingCertainBait(std::make_shared<QVArray>()),
      arrayOfTotalMonsterFishCatchUsingCertainRod(std::make_shared<QVArray>()),
      arrayOfTotalFishSoldEachType(std::make_shared<QVArray>()) {}

// The counters from here on follow one pattern: the setter overwrites the value as given, the
// adder goes through WholeCount, and the getter brings a value past the int's range back to its
// edge.
void GlobalVariableManager::setTotalBreed(int v) { totalBreed_.setValue(v); }
void GlobalVariableManager::addTotalBreed(int n) { WholeCount::add(totalBreed_, n); }
int GlobalVariableManager::getTotalBreed() const { return whole(totalBreed_); }
void GlobalVariableManager::setTotalFishSold(int v) { totalFishSold_.setValue(v); }
void GlobalVariableManager::addTotalFishSold(int n) { WholeCount::add(totalFishSold_, n); }
int GlobalVariableManager::getTotalFishSold() const { return whole(totalFishSold_); }
void GlobalVariableManager::setNumberOfStand(int v) { numberOfStand_.setValue(v); }
void GlobalVariableManager::addNumberOfStand(int n) { WholeCount::add(numberOfStand_, n); }
int GlobalVariableManager::getNumberOfStand() const { return whole(numberOfStand_); }
void GlobalVariableManager::setSubdayCounter(int v) { subdayCounter_.setValue(v); }
void GlobalVariableManager::addSubdayCounter(int n) { WholeCount::add(subdayCounter_, n); }
int GlobalVariableManager::getSubdayCounter() const { return whole(subdayCounter_); }
void GlobalVariableManager::setDay(int v) { day_.setValue(v); }
int GlobalVariableManager::getDay() const { return whole(day_); }

// The counter moves first, then the slot of the day just reached is zeroed in all seven rings,
// because it still holds the figures of 30 days earlier. Going from day 30 to day 31 clears slot
// 1, last used by day 1; without this the new day would start with the old day's sums.
void GlobalVariableManager::addDay(int n) {
  WholeCount::add(day_, n);
  int d = getDay();
  for (EachDayRing* ring : {&arrayOfTotalItemSoldEachDay, &arrayOfTotalVisitorEachDay, &arrayOfTotalExpenseEachDay,
                            &arrayOfTotalIncomeEachDay, &arrayOfTotalFishCatchEachDay,
                            &arrayOfTotalIncomeFromStandEachDay, &arrayOfTotalIncomeFromTicketEachDay})
    ring->set(d, 0);
}

void GlobalVariableManager::setTotalVisitor(int v) { totalVisitor_.setValue(v); }
int GlobalVariableManager::getTotalVisitor() const { return whole(totalVisitor_); }

void GlobalVariableManager::setTotalIncomeFromTickets(double v) { totalIncomeFromTickets_.setValue(v); }
void GlobalVariableManager::addTotalIncomeFromTickets(double a) { WholeCount::add(totalIncomeFromTickets_, a); }
int GlobalVariableManager::getTotalIncomeFromTickets() const { return whole(totalIncomeFromTickets_); }
void GlobalVariableManager::setTotalIncomeFromStands(double v) { totalIncomeFromStands_.setValue(v); }
void GlobalVariableManager::addTotalIncomeFromStands(double a) { WholeCount::add(totalIncomeFromStands_, a); }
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

// Sends no notice, which suits a reset or a load; a change that the screens should follow goes
// through addUserMoney.
void GlobalVariableManager::setUserMoney(double v) { userMoney_.setValue(v); }
// Money stays a double and, unlike the counters, is not held to the int's range.
double GlobalVariableManager::getUserMoney() const { return userMoney_.value(); }

void GlobalVariableManager::addUserMoney(double amount) {
  // Added before the notice goes out, so a listener that reads the money back gets the new amount.
  userMoney_.addValue(amount);
  GameNotices::getInstance().announce(GameNotice::UserMoneyChanged);
}

// The flag is kept as a guarded 1 or 0, and exactly 1 reads as true.
void GlobalVariableManager::setIsHasConqueredTheVilla(bool owned) { hasConqueredTheVilla_.setValue(owned ? 1 : 0); }
bool GlobalVariableManager::isHasConqueredTheVilla() const { return hasConqueredTheVilla_.value() == 1; }

void GlobalVariableManager::addOwnedFishAmount(int fishId, int amount) {
  // The stock changes before the notice, so listeners read the new amount. An id outside 0 to 20
  // changes nothing but is announced all the same.
  addSlot(arrayOfOwnedFishAmount, OWNED_SLOTS, fishId, amount);
  GameNotices::getInstance().announce(GameNotice::OwnedFishChanged, fishId);
}

// Being const, this does not fill the list as readSlot does; a missing list, or an entry without a
// guarded number, simply reads as 0.
int GlobalVariableManager::getOwnedFishAmount(int fishId) const {
  auto g = arrayOfOwnedFishAmount ? arrayOfOwnedFishAmount->getGuardedNumber(fishId) : nullptr;
  return g ? whole(*g) : 0;
}

// Bait, rod and sold-fish ids count from 1, hence the minus one here and in the methods below.
// Bait 5 lands in slot 4, the last one; an add for bait 0 or 6 is ignored, and a read for it gives
// 0.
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

// Writes the add, set and get methods of one ring; amounts go in as doubles and come out held to
// the int's range. The visitor ring has hand-written methods instead, because its add must also
// raise the running total.
#define BV_RING_ACCESSORS(Name, ring)                                                                 \
  void GlobalVariableManager::add##Name(int day, double a) { ring.add(day, a); }                    \
  void GlobalVariableManager::set##Name(int day, double v) { ring.set(day, v); }                    \
  int GlobalVariableManager::get##Name(int day) { return whole(ring.get(day)); }

BV_RING_ACCESSORS(TotalItemSoldEachDay, arrayOfTotalItemSoldEachDay)
BV_RING_ACCESSORS(TotalExpenseEachDay, arrayOfTotalExpenseEachDay)
BV_RING_ACCESSORS(TotalIncomeEachDay, arrayOfTotalIncomeEachDay)
BV_RING_ACCESSORS(TotalFishCatchEachDay, arrayOfTotalFishCatchEachDay)
BV_RING_ACCESSORS(TotalIncomeFromStandEachDay, arrayOfTotalIncomeFromStandEachDay)
BV_RING_ACCESSORS(TotalIncomeFromTicketEachDay, arrayOfTotalIncomeFromTicketEachDay)
#undef BV_RING_ACCESSORS

void GlobalVariableManager::addTotalVisitorEachDay(int day, double a) {
  arrayOfTotalVisitorEachDay.add(day, a);
  // The overall total grows together with the day's slot, so a caller must not raise it
  // separately. setTotalVisitorEachDay changes the ring alone.
  WholeCount::add(totalVisitor_, a);
}
void GlobalVariableManager::setTotalVisitorEachDay(int day, double v) { arrayOfTotalVisitorEachDay.set(day, v); }
int GlobalVariableManager::getTotalVisitorEachDay(int day) {
  return whole(arrayOfTotalVisitorEachDay.get(day));
}

// Worked out anew on each call from what has been found, so it needs no entry in the saved game.
// It starts at 5, and each found species adds its own value and each found monster 0.5: one
// species worth 2, found along with its monster, gives 5 + 2 + 0.5 = 7.5.
double GlobalVariableManager::getVidadurivPopularity() const {
  auto& fish = DatabaseFish::getInstance();
  double popularity = 5;
  for (int f = 1; f <= DatabaseFish::NUMBER_OF_FISH; ++f) {
    if (fish.isFishFound(f)) popularity += fish.getAdditionValueForVidadurivPopularity(f);
    if (fish.isMonsterFishFound(f)) popularity += 0.5;
  }
  return popularity;
}

// Uses the silent setters throughout and announces GameReset once, at the very end, so listeners
// to that notice find all the new values in place rather than a half-reset game.
void GlobalVariableManager::resetAllData() {
  setCurrentLevelQuest(1);
  setIdRadarUsed(0);
  setIdBaitUsed(5);
  setIdRodUsed(1);
  setOriginOfExplorer(DatabaseKAVMap::PLACE_MARKET);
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
  if (links.removeAllStandsAndAquariumFish) links.removeAllStandsAndAquariumFish();
  // Set after the stands are removed, so the new game starts from 0 whatever the removal did to
  // the count.
  setNumberOfStand(0);
  arrayOfOwnedFishAmount = zeros(OWNED_SLOTS);
  for (EachDayRing* ring : {&arrayOfTotalVisitorEachDay, &arrayOfTotalItemSoldEachDay, &arrayOfTotalExpenseEachDay,
                            &arrayOfTotalIncomeEachDay, &arrayOfTotalFishCatchEachDay,
                            &arrayOfTotalIncomeFromStandEachDay, &arrayOfTotalIncomeFromTicketEachDay})
    ring->reset();
  // A new game starts its catch and sales statistics anew too, so nothing of
  // the last game is carried into it: empty, as in a fresh start, they save as
  // empty texts and fill with zeros on first use.
  for (auto* list : {&arrayOfTotalFishCatchUsingCertainBait, &arrayOfTotalFishCatchUsingCertainRod,
                     &arrayOfTotalMonsterFishCatchUsingCertainBait, &arrayOfTotalMonsterFishCatchUsingCertainRod,
                     &arrayOfTotalFishSoldEachType})
    *list = std::make_shared<QVArray>();
  DatabaseFish::getInstance().resetStatus();
  auto tips = std::make_shared<QVArray>();
  for (int i = 0; i < TIPS_AT_RESET; ++i) tips->push(false);
  // The tip flags are handed over through links, as this class keeps no list of them itself.
  setTutorialShown(tips);
  setIsHasConqueredTheVilla(false);
  if (links.resetQuests) links.resetQuests();
  if (links.resetAchievements) links.resetAchievements();
  GameNotices::getInstance().announce(GameNotice::GameReset);
}

namespace {

// Cuts the fraction off towards zero, since loading reads these entries as whole numbers: 12.9 is
// saved as 12.
std::string wholeText(double v) { return StringOperation::getNumberText(std::trunc(v)); }

// Reads a checked list entry into the live list: holders in place, by
// position, and nothing left behind past the saved length.
void readList(const std::shared_ptr<QVArray>& list, const std::string& text) {
  if (!list) return;
  list->updateContent(text);
  // Parsed once more just to learn how many entries were saved, which the live list cannot tell if
  // it was longer before.
  auto saved = QVArrayText::parseStrict(text);
  // A live list of 5 with a saved text of 3 entries is cut to 3. A text that does not parse
  // empties the list.
  list->truncate(saved ? saved->length() : 0);
}

// Each number is cut to an int; a text that does not parse gives an empty vector.
std::vector<int> plainNumbers(const std::string& text) {
  std::vector<int> out;
  if (auto list = QVArrayText::parseStrict(text))
    for (int i = 0; i < list->length(); ++i) out.push_back(static_cast<int>(list->getNumber(i)));
  return out;
}

}  // namespace

// Null when no callback is set, so callers test the result before using it.
std::shared_ptr<QVArray> GlobalVariableManager::getTutorialShown() const {
  return links.getTutorialShown ? links.getTutorialShown() : nullptr;
}

// Without a callback the list is dropped.
void GlobalVariableManager::setTutorialShown(std::shared_ptr<QVArray> tips) {
  if (links.setTutorialShown) links.setTutorialShown(std::move(tips));
}

// Gathers what lives outside this class first, then fills the entries by fixed position. The
// position is the format: loadGame reads each entry back under the same number, so moving one here
// means moving it there, and saves already written would no longer fit. Only arrayOfSavedVariable
// is filled; nothing is stored from here.
void GlobalVariableManager::saveGame() {
  auto& fish = DatabaseFish::getInstance();
  auto& e = arrayOfSavedVariable;
  // Empties every entry, so no text of an earlier save stays behind.
  e.assign(NUMBER_OF_SAVED_VARIABLES, "");

  // An origin supplied by the map takes precedence; without one, entry 3 gets the value held here.
  std::optional<int> origin = links.getMapOrigin ? links.getMapOrigin() : std::nullopt;
  QVArray heads;
  if (links.getHeadPool)
    for (int h : links.getHeadPool()) heads.push(h);
  std::string stands = links.getAllStandsText ? links.getAllStandsText() : "";
  // With no callback set, every quest is saved as not completed; the achievements below work the
  // same way.
  auto questDone = [&](int level, int index) { return links.isQuestCompleted && links.isQuestCompleted(level, index); };
  auto achievementDone = [&](int id) { return links.isAchievementCompleted && links.isAchievementCompleted(id); };
  QVArray questFlags, achievementFlags;
  // Builds one inner list per level with one flag per quest. Levels and quests count from 1 but
  // list positions from 0, so quest 1 of level 2 is the first flag of the second inner list.
  for (int level = 1; level <= 12; ++level) {
    auto flags = std::make_shared<QVArray>();
    for (int i = 1; i <= DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL[level - 1]; ++i)
      flags->push(std::make_shared<GuardedNumber>(questDone(level, i) ? 1 : 0));
    questFlags.push(flags);
  }
  for (int id = 1; id <= DatabaseAchievement::NUMBER_OF_ACHIEVEMENT; ++id)
    achievementFlags.push(std::make_shared<GuardedNumber>(achievementDone(id) ? 1 : 0));
  auto& breeding = BreedingManager::getInstance();
  auto tips = getTutorialShown();

  e[0] = DatabaseEquipmentShop::getInstance().arrayOfUnlockedStatus->getContentOnString();
  e[1] = fish.arrayOfNumberOfFishCatched->getContentOnString();
  e[2] = fish.arrayOfNumberOfMonsterFishCatched->getContentOnString();
  e[3] = wholeText(origin.value_or(getOriginOfExplorer()));
  // Not narrowed to an int on the way; loadGame reads this entry with readWholeAmount instead of
  // readWholeNumber.
  e[4] = wholeText(getUserMoney());
  e[5] = heads.getContentOnString();
  e[6] = wholeText(getDay());
  e[7] = arrayOfTotalVisitorEachDay.list()->getContentOnString();
  e[8] = arrayOfTotalItemSoldEachDay.list()->getContentOnString();
  e[9] = arrayOfTotalExpenseEachDay.list()->getContentOnString();
  e[10] = arrayOfTotalIncomeEachDay.list()->getContentOnString();
  e[11] = arrayOfTotalFishCatchEachDay.list()->getContentOnString();
  e[12] = wholeText(getTicketPrice());
  e[13] = arrayOfOwnedFishAmount->getContentOnString();
  // The breeders' species go here and their progress into entry 16, with the stands' text between
  // them. restartBreeding needs both to rebuild the timers.
  e[14] = breeding.arrayOfFishTimerData ? breeding.arrayOfFishTimerData->getContentOnString() : "";
  e[15] = stands;
  e[16] = breeding.arrayOfProgressData ? breeding.arrayOfProgressData->getContentOnString() : "";
  e[17] = wholeText(getIdRodUsed());
  e[18] = wholeText(getIdBaitUsed());
  e[19] = wholeText(getIdRadarUsed());
  e[20] = questFlags.getContentOnString();
  e[21] = wholeText(getCurrentLevelQuest());
  e[22] = wholeText(getTotalIncomeFromStands());
  e[23] = wholeText(getTotalIncomeFromTickets());
  e[24] = wholeText(getTotalVisitor());
  e[25] = wholeText(getTotalFishSold());
  e[26] = wholeText(getSubdayCounter());
  e[27] = wholeText(getTotalBreed());
  e[28] = arrayOfTotalFishCatchUsingCertainBait->getContentOnString();
  e[29] = arrayOfTotalFishCatchUsingCertainRod->getContentOnString();
  e[30] = arrayOfTotalIncomeFromStandEachDay.list()->getContentOnString();
  e[31] = arrayOfTotalIncomeFromTicketEachDay.list()->getContentOnString();
  e[32] = arrayOfTotalFishSoldEachType->getContentOnString();
  e[33] = arrayOfTotalMonsterFishCatchUsingCertainBait->getContentOnString();
  e[34] = arrayOfTotalMonsterFishCatchUsingCertainRod->getContentOnString();
  e[35] = achievementFlags.getContentOnString();
  e[36] = "";  // the achievement engine's delayed list: nothing ever enters it
  e[37] = tips ? tips->getContentOnString() : "";
  e[38] = isHasConqueredTheVilla() ? "1" : "0";
}

// Every entry is checked before anything is touched, so a refused save returns false and leaves
// the running game as it was. After that the values go in through the silent setters and in-place
// list updates, without a GameReset or UserMoneyChanged notice from here.
bool GlobalVariableManager::loadGame() {
  const auto& e = arrayOfSavedVariable;
  if (!SavedGamePayload::checkEntries(e)) return false;
  // An entry that gives no whole number counts as 0.
  auto number = [&](int i) { return static_cast<double>(SavedGamePayload::readWholeNumber(e[i]).value_or(0)); };
  auto& fish = DatabaseFish::getInstance();

  // The list objects stay the same and only their content changes, so whoever shares one sees the
  // loaded values.
  readList(DatabaseEquipmentShop::getInstance().arrayOfUnlockedStatus, e[0]);
  readList(fish.arrayOfNumberOfFishCatched, e[1]);
  readList(fish.arrayOfNumberOfMonsterFishCatched, e[2]);
  int place = static_cast<int>(number(3));
  setOriginOfExplorer(place);
  // The map gets the origin too, because saveGame prefers the map's value and would otherwise save
  // an outdated one.
  if (links.setMapOriginOnLoad) links.setMapOriginOnLoad(place);
  setUserMoney(SavedGamePayload::readWholeAmount(e[4]).value_or(0));
  // Replaced whole, so no head of the pool in memory stays behind a shorter saved pool.
  if (links.setHeadPool) links.setHeadPool(plainNumbers(e[5]));
  // setDay and not addDay: a load begins no new day, so there is no slot to clear.
  setDay(static_cast<int>(number(6)));
  // The ring keeps its list and only the content is replaced. A ring saved as empty stays empty
  // and fills with zeros when first used.
  readList(arrayOfTotalVisitorEachDay.list(), e[7]);
  readList(arrayOfTotalItemSoldEachDay.list(), e[8]);
  readList(arrayOfTotalExpenseEachDay.list(), e[9]);
  readList(arrayOfTotalIncomeEachDay.list(), e[10]);
  readList(arrayOfTotalFishCatchEachDay.list(), e[11]);
  setTicketPrice(static_cast<int>(number(12)));
  readList(arrayOfOwnedFishAmount, e[13]);
  // Stops the timers of the game before and starts one for each loaded breeder.
  BreedingManager::getInstance().restartBreeding(e[14], e[16]);
  if (links.setAllStandsFromText) links.setAllStandsFromText(e[15]);
  setIdRodUsed(static_cast<int>(number(17)));
  setIdBaitUsed(static_cast<int>(number(18)));
  setIdRadarUsed(static_cast<int>(number(19)));
  if (auto levels = QVArrayText::parseStrict(e[20])) {
    for (int level = 1; level <= levels->length(); ++level) {
      auto flags = levels->getQVArray(level - 1);
      // An entry that is not a list ends this loop at once, so its level is passed over.
      for (int i = 1; flags && i <= flags->length(); ++i) {
        bool done = flags->getNumber(i - 1) == 1;
        // Flags that are not set are passed on as well, so a quest completed in the game before
        // does not stay completed.
        if (links.setQuestCompleted) links.setQuestCompleted(level, i, done);
      }
    }
  }
  setCurrentLevelQuest(static_cast<int>(number(21)));
  setTotalIncomeFromStands(number(22));
  setTotalIncomeFromTickets(number(23));
  // The total has an entry of its own: the ring covers just 30 days, and refilling it through
  // readList does not raise the total.
  setTotalVisitor(static_cast<int>(number(24)));
  setTotalFishSold(static_cast<int>(number(25)));
  setSubdayCounter(static_cast<int>(number(26)));
  setTotalBreed(static_cast<int>(number(27)));
  readList(arrayOfTotalFishCatchUsingCertainBait, e[28]);
  readList(arrayOfTotalFishCatchUsingCertainRod, e[29]);
  readList(arrayOfTotalIncomeFromStandEachDay.list(), e[30]);
  readList(arrayOfTotalIncomeFromTicketEachDay.list(), e[31]);
  readList(arrayOfTotalFishSoldEachType, e[32]);
  readList(arrayOfTotalMonsterFishCatchUsingCertainBait, e[33]);
  readList(arrayOfTotalMonsterFishCatchUsingCertainRod, e[34]);
  if (auto flags = QVArrayText::parseStrict(e[35])) {
    for (int id = 1; id <= flags->length(); ++id) {
      bool done = flags->getNumber(id - 1) == 1;
      // As with the quests, a false flag is passed on too and clears what the game before had
      // completed.
      if (links.setAchievementCompleted) links.setAchievementCompleted(id, done);
    }
  }
  // Entry 36 is always empty: nothing to apply.
  if (auto tips = getTutorialShown()) readList(tips, e[37]);
  else setTutorialShown(std::make_shared<QVArray>(QVArrayText::parseStrict(e[37]).value_or(QVArray{})));
  // Entry 38 is written as 1 or 0, and just the 1 sets the flag.
  setIsHasConqueredTheVilla(number(38) == 1);
  return true;
}
