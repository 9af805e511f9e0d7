#pragma once
// The quest engine. Every part of the game that makes progress reports it with
// updateStatus(stringId, value): the id is a quest's string id of DatabaseQuest,
// the value a count (none: the target is simply reached). A quest completes only
// while its level is the current level; a report that comes too early is
// remembered and replayed when its level is reached, so one level-up can cascade
// through several levels.
//
// The engine is also a display layer (the shell puts it in its second layer):
// the quest banners are its children, shown one at a time from a queue.
//
// Easy to get wrong: getInstance() may be null (no engine yet, or in another
// area's tests). Report as
//   if (auto q = QuestManager::getInstance()) q->updateStatus(DatabaseQuest::ID_QUEST_SELL_20_FISH, sold);
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class GuardedNumber;
class PopUp_QuestNotification;
class QVArray;

class QuestManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  // What a report without a value carries: meets every threshold.
  static constexpr double NO_VALUE = std::numeric_limits<double>::max();

  // One entry of the banner queue.
  struct QuestToShow {
    int level = 1;
    int index = 1;
    bool levelCompleted = false;
    bool allLevelsCompleted = false;
    bool operator==(const QuestToShow&) const = default;
  };

  QuestManager();
  ~QuestManager() override;
  // The engine constructed last, or null when there is none (alive).
  static std::shared_ptr<QuestManager> getInstance();

  // Reports progress of one quest. True when the report meets a quest that was
  // not completed yet (completed now, remembered now or already remembered).
  // An id that is not a quest's does nothing and gives false.
  virtual bool updateStatus(std::string_view stringId, double value = NO_VALUE);

  bool isQuestCompleted(int level, int index) const;
  void setIsQuestCompleted(int level, int index, bool completed = true);
  int getNumberOfQuestInLevel(int level) const;
  int getNumberOfCompletedQuestInLevel(int level) const;
  bool isAllQuestInLevelCompleted(int level) const;
  // Completed quests of levels 1 up to the current level.
  int getTotalCompletedQuest() const;
  void addToDelayedCompletedQuest(int level, int index);
  bool isQuestCompletedButDelayed(int level, int index) const;
  bool isThereQuestCompletedButDelayed() const;
  int getNumberOfLevelInThisGame() const;

  // New flags, an empty delayed list; also drops queued banners, the banner on
  // show and a pending level-up panel, so nothing of the last game shows later.
  virtual void resetData();
  // Opens the map places due at the current level (the map's refresh calls it too).
  virtual void updateToUnlockPlaces();
  // One run of the 10-second poll of state-based quests; schedules the next run.
  virtual void frequentlyCheckAndUpdateTheQuestCloged();
  void remove();

  void pushNewCompletedQuestToShow(int level, int index);
  void pushTheCurrentLevelHasBeenCompleted(int level, int index);

  // Completion flags: one list per level of one GuardedNumber per quest (1 done,
  // 0 not). The saved game writes and reads it; resetData replaces it.
  std::shared_ptr<QVArray> arrayOfQuestCompleted;
  // Quests met before their level, as "level_index", each at most once.
  std::vector<std::string> arrayOfDelayedCompletedQuestToShow;
  std::vector<QuestToShow> arrayOfCompletedQuestToShow;  // waiting banners
  std::vector<std::shared_ptr<PopUp_QuestNotification>> arrayOfPopUp_QuestNotifications;  // on show
  bool hasJustLeveledUp = false;

 private:
  int currentLevel() const;
  GuardedNumber* flag(int level, int index) const;
  void showNextQuestToShow();
  void onBannerOver();
  static QuestManager* instance_;
};
