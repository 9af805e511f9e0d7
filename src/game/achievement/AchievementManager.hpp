#pragma once
// The achievement engine. Reporters call updateStatus(stringId, value) with an
// achievement's string id of DatabaseAchievement; a report whose value reaches
// the threshold completes it at once (achievements have no levels). Completed
// achievements show one banner at a time, above the quest banners.
//
// getInstance() may be null (no engine yet, or another area's tests):
//   if (auto a = AchievementManager::getInstance()) a->updateStatus(DatabaseAchievement::ID_ACHIEVEMENT_SELL_5000_FISH, sold);
// Money is a real number: pass it as it is, not rounded.
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class GuardedNumber;
class PopUp_AchievementNotification;
class QVArray;

class AchievementManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double NO_VALUE = std::numeric_limits<double>::max();
  static constexpr int NUMBER_OF_ACHIEVEMENTS = 12;

  AchievementManager();
  ~AchievementManager() override;
  // The engine constructed last, or null when there is none (alive).
  static std::shared_ptr<AchievementManager> getInstance();

  // An id that is not an achievement's does nothing.
  virtual void updateStatus(std::string_view stringId, double value = NO_VALUE);
  bool isAchievementCompleted(int id) const;
  void setIsAchievementCompleted(int id, bool completed = true);
  // All flags off; also drops queued banners and the banner on show.
  virtual void resetData();
  void remove();

  // Completion flags, 12 GuardedNumbers (1 done); saved with the game.
  std::shared_ptr<QVArray> arrayOfAchievementCompleted;
  // Part of the saved format only: nothing ever enters it.
  std::shared_ptr<QVArray> arrayOfDelayedCompletedAchievementToShow;
  std::vector<int> arrayOfCompletedAchievementToShow;  // waiting banners
  std::vector<std::shared_ptr<PopUp_AchievementNotification>> arrayOfPopUp_AchievementNotifications;

 private:
  GuardedNumber* flag(int id) const;
  void showNext();
  static AchievementManager* instance_;
};
