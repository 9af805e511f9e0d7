/*
 * Turns progress reports into completed quests, level-ups and banners. updateStatus checks a
 * report against its threshold and hands a met quest to pushNewCompletedQuestToShow, which either
 * completes it or keeps it for later. Completing the last quest of a level raises the current
 * level, replays the kept quests and opens map places. Banners wait in a queue, and the end of one
 * starts the next. The poll feeds quests that depend on stored state into the same path.
 */
#include "game/quest/QuestManager.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/GuardedNumber.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/quest/BannerList.hpp"
#include "game/quest/PopUp_QuestNotification.hpp"
#include "runtime/tween/TweenEngine.hpp"

QuestManager* QuestManager::instance_ = nullptr;

namespace {

constexpr double POLL_SECONDS = 10;

// "6_2" <-> (6, 2)
std::string delayedText(int level, int index) { return std::to_string(level) + "_" + std::to_string(index); }

// Gives false when the underscore or a number on either side is missing; the outputs may be partly
// written by then, so use them only after true.
bool parseDelayed(const std::string& s, int& level, int& index) {
  auto sep = s.find('_');
  if (sep == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + sep, level);
  auto b = std::from_chars(s.data() + sep + 1, s.data() + s.size(), index);
  return a.ec == std::errc() && b.ec == std::errc();
}

}  // namespace

QuestManager::QuestManager() {
  rt::TweenEngine::main();  // made first, so it outlives this engine's destructor
  instance_ = this;
  resetData();
  // The saved game keeps the flags of the engine built last.
  auto& links = GlobalVariableManager::getInstance().links;
  // These links look the engine up on each call instead of capturing `this`, so they do nothing,
  // or give false, once it is gone.
  links.isQuestCompleted = [](int level, int index) {
    auto q = getInstance();
    return q && q->isQuestCompleted(level, index);
  };
  links.setQuestCompleted = [](int level, int index, bool done) {
    if (auto q = getInstance()) q->setIsQuestCompleted(level, index, done);
  };
  links.resetQuests = [] {
    if (auto q = getInstance()) q->resetData();
  };
}

QuestManager::~QuestManager() {
  // The pending poll holds a plain `this` and must not fire after destruction.
  rt::Tweener::killDelayedCallsTo(this);
  // An older engine that dies after a newer one was built must leave the newer one's pointer
  // alone.
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<QuestManager> QuestManager::getInstance() {
  if (!instance_) return nullptr;
  // Locking the weak pointer gives null for an engine not held by a shared_ptr, and also while the
  // constructor or destructor runs.
  return std::dynamic_pointer_cast<QuestManager>(instance_->weak_from_this().lock());
}

int QuestManager::currentLevel() const {
  // A level outside the table would address no flags at all.
  return std::clamp(GlobalVariableManager::getInstance().getCurrentLevelQuest(), 1, getNumberOfLevelInThisGame());
}

// A quest kept for later has no completion flag yet, so reporting it again gives true and
// announces again, but does not store it twice.
bool QuestManager::updateStatus(std::string_view stringId, double value) {
  auto& table = DatabaseQuest::getInstance();
  int row = table.getIdInDatabaseWithStringId(stringId);
  if (row < 1) return false;
  int level = table.getIdLevel(row);
  int index = table.getIdQuestInLevel(row);
  double threshold = table.getValueToCompleteQuest(level, index);
  // A threshold of -1 accepts any value; with a threshold of 20, a value of 19 fails and 20
  // passes.
  bool meets = threshold == -1 || value >= threshold;
  if (isQuestCompleted(level, index) || !meets) return false;
  pushNewCompletedQuestToShow(level, index);
  // The quest list on stage refreshes level L if it shows it.
  GameNotices::getInstance().announce(GameNotice::QuestMet, level);
  return true;
}

// Levels and quests count from 1 but the lists from 0, so quest (6, 2) is entry 1 of list 5. The
// pointer belongs to arrayOfQuestCompleted; do not keep it across resetData, which replaces the
// lists.
GuardedNumber* QuestManager::flag(int level, int index) const {
  if (!arrayOfQuestCompleted) return nullptr;
  auto levelList = arrayOfQuestCompleted->getQVArray(level - 1);
  if (!levelList) return nullptr;
  return levelList->getGuardedNumber(index - 1).get();
}

bool QuestManager::isQuestCompleted(int level, int index) const {
  auto* f = flag(level, index);
  return f && f->value() == 1;
}

void QuestManager::setIsQuestCompleted(int level, int index, bool completed) {
  if (auto* f = flag(level, index)) f->setValue(completed ? 1 : 0);
}

int QuestManager::getNumberOfQuestInLevel(int level) const {
  const auto& counts = DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL;
  if (level < 1 || level > static_cast<int>(counts.size())) return 0;
  return counts[level - 1];
}

int QuestManager::getNumberOfCompletedQuestInLevel(int level) const {
  int n = 0;
  for (int i = 1; i <= getNumberOfQuestInLevel(level); ++i) n += isQuestCompleted(level, i) ? 1 : 0;
  return n;
}

// A level outside the table has 0 of 0 quests done and so counts as completed.
bool QuestManager::isAllQuestInLevelCompleted(int level) const {
  return getNumberOfCompletedQuestInLevel(level) == getNumberOfQuestInLevel(level);
}

// Quests kept for later are not counted, as their flags are still 0.
int QuestManager::getTotalCompletedQuest() const {
  int n = 0;
  for (int level = 1; level <= currentLevel(); ++level) n += getNumberOfCompletedQuestInLevel(level);
  return n;
}

void QuestManager::addToDelayedCompletedQuest(int level, int index) {
  arrayOfDelayedCompletedQuestToShow.push_back(delayedText(level, index));
}

bool QuestManager::isQuestCompletedButDelayed(int level, int index) const {
  const auto& d = arrayOfDelayedCompletedQuestToShow;
  return std::find(d.begin(), d.end(), delayedText(level, index)) != d.end();
}

bool QuestManager::isThereQuestCompletedButDelayed() const { return !arrayOfDelayedCompletedQuestToShow.empty(); }

int QuestManager::getNumberOfLevelInThisGame() const {
  return static_cast<int>(DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL.size());
}

void QuestManager::resetData() {
  auto flags = std::make_shared<QVArray>();
  int levels = DatabaseQuest::getInstance().getNumberOfLevel();
  for (int level = 1; level <= levels; ++level) {
    auto list = std::make_shared<QVArray>();
    // Each quest gets a GuardedNumber of its own; a shared one would complete them all together.
    for (int i = 0; i < getNumberOfQuestInLevel(level); ++i) list->push(std::make_shared<GuardedNumber>(0));
    flags->push(list);
  }
  arrayOfQuestCompleted = flags;
  arrayOfDelayedCompletedQuestToShow.clear();
  // Banners and a pending panel belong to the game that is being left.
  arrayOfCompletedQuestToShow.clear();
  hasJustLeveledUp = false;
  // onBannerOver does not run for these, so no further banner or level-up notice follows.
  quest::removeAllBanners(*this, arrayOfPopUp_QuestNotifications);
}

void QuestManager::pushNewCompletedQuestToShow(int level, int index) {
  if (level == currentLevel()) {
    if (isQuestCompleted(level, index)) return;
    // The flag is set before the level check below, which counts flags, and it makes a repeated
    // push of the same quest return early.
    setIsQuestCompleted(level, index, true);
    arrayOfCompletedQuestToShow.push_back({level, index, false, false});
    // With a banner already on show the entry just waits; onBannerOver picks it up. The quest's
    // own banner is queued before the level's, so it shows first.
    if (arrayOfPopUp_QuestNotifications.empty()) showNextQuestToShow();
    if (isAllQuestInLevelCompleted(level)) pushTheCurrentLevelHasBeenCompleted(level, index);
    SaveLoadManager::getInstance().saveGame();
    return;
  }
  if (!isQuestCompleted(level, index) && !isQuestCompletedButDelayed(level, index))
    addToDelayedCompletedQuest(level, index);
}

// Example: the last quest of level 5 is done while "6_2" is kept. The level becomes 6, the replay
// completes quest 2 of level 6, and if that was the last one open there, the nested call moves on
// to level 7.
void QuestManager::pushTheCurrentLevelHasBeenCompleted(int level, int index) {
  if (level < getNumberOfLevelInThisGame()) {
    arrayOfCompletedQuestToShow.push_back({level, index, true, false});
    // Must come before the replay, which completes only quests of the current level.
    GlobalVariableManager::getInstance().setCurrentLevelQuest(level + 1);
    hasJustLeveledUp = true;
    // Replay what came too early; the list may be read anew at each step since
    // a cascade inside changes the current level (it never adds to the list).
    for (size_t k = 0; k < arrayOfDelayedCompletedQuestToShow.size(); ++k) {
      int l = 0, i = 0;
      if (!parseDelayed(arrayOfDelayedCompletedQuestToShow[k], l, i)) continue;
      if (l == currentLevel()) pushNewCompletedQuestToShow(l, i);
    }
    // Comes after the replay, so the check uses the level that a cascade ended on.
    updateToUnlockPlaces();
  } else {
    // After the last level the current level stays as it is, and no level-up notice is prepared.
    arrayOfCompletedQuestToShow.push_back({level, index, true, true});
  }
  SaveLoadManager::getInstance().saveGame();
}

void QuestManager::showNextQuestToShow() {
  if (arrayOfCompletedQuestToShow.empty()) return;
  QuestToShow e = arrayOfCompletedQuestToShow.front();
  arrayOfCompletedQuestToShow.erase(arrayOfCompletedQuestToShow.begin());
  auto banner = std::make_shared<PopUp_QuestNotification>(e.level, e.index, e.levelCompleted, e.allLevelsCompleted);
  quest::showBanner(*this, arrayOfPopUp_QuestNotifications, banner, [this] { onBannerOver(); });
}

// The level-up notice waits until the queue is empty, so a cascade through several levels
// announces it once, after its last banner.
void QuestManager::onBannerOver() {
  if (!arrayOfCompletedQuestToShow.empty()) {
    showNextQuestToShow();
  } else if (hasJustLeveledUp) {
    hasJustLeveledUp = false;
    GameNotices::getInstance().announce(GameNotice::LevelUpShown);
  }
}

// Each place is checked by itself, so a jump from level 4 to 8 opens both the river and the beach.
void QuestManager::updateToUnlockPlaces() {
  struct Due {
    int level;
    int place;
  };
  static constexpr Due DUE[] = {{5, DatabaseKAVMap::PLACE_RIVER}, {8, DatabaseKAVMap::PLACE_BEACH},
                                   {10, DatabaseKAVMap::PLACE_SHIP}};
  for (const Due& d : DUE) {
    // Read anew: the map's refresh calls back in and may have opened it meanwhile.
    auto& places = DatabaseKAVMap::getInstance();
    if (currentLevel() < d.level || places.isPlaceUnlocked(d.place)) continue;
    // Unlocked before the announcement, so a call back into this method finds the place open and
    // does not announce it again.
    places.setPlaceToUnlocked(d.place);
    GameNotices::getInstance().announce(GameNotice::PlaceUnlocked, d.place);
  }
}

// The constructor does not start the poll; the first call does, and each run then schedules the
// next. Only quests of the current level are looked at, so a level-up during a run has its new
// level polled on the next one.
void QuestManager::frequentlyCheckAndUpdateTheQuestCloged() {
  // Drops a run still pending, so an extra call restarts the 10 seconds instead of starting a
  // second chain.
  rt::Tweener::killDelayedCallsTo(this);
  auto& state = GlobalVariableManager::getInstance();
  auto& fish = DatabaseFish::getInstance();
  auto bought = [](int item) {
    return DatabaseEquipmentShop::getInstance().getIdEquipmentStatus(item) == DatabaseEquipmentShop::BOUGHT;
  };
  switch (currentLevel()) {
    case 6:
      if (fish.isAllFishCatched(2) && fish.isAllFishCatched(1))
        updateStatus(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE);
      updateStatus(DatabaseQuest::ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND, state.getTotalIncomeFromStands());
      break;
    case 7:
      if (bought(13)) updateStatus(DatabaseQuest::ID_QUEST_BUY_SUPER_ROD);
      if (fish.checkIsAllMonsterInRiverAndLakeCatched())
        updateStatus(DatabaseQuest::ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE);
      updateStatus(DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG, state.getTotalFishCatchUsingCertainBait(4));
      updateStatus(DatabaseQuest::ID_QUEST_GET_500_TOTAL_INCOME_A_DAY, state.getTotalIncomeEachDay(state.getDay()));
      break;
    case 9:
      if (bought(2)) updateStatus(DatabaseQuest::ID_QUEST_BUY_CITRINE_RADAR);
      break;
    default:
      break;
  }
  rt::Tweener::delayedCall(POLL_SECONDS, [this] { frequentlyCheckAndUpdateTheQuestCloged(); }, this);
}

// Stops the poll and the banners but keeps the completion flags and the kept quests. getInstance
// still finds the engine until it is destroyed.
void QuestManager::remove() {
  rt::Tweener::killDelayedCallsTo(this);
  arrayOfCompletedQuestToShow.clear();
  quest::removeAllBanners(*this, arrayOfPopUp_QuestNotifications);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
