#pragma once
// The real quest and achievement engines, noting each report they hear (its id
// in `reports`, and the whole report to `heard` when set) before they handle it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/quest/QuestManager.hpp"

struct RecordingQuests : QuestManager {
  bool updateStatus(std::string_view id, double value) override {
    reports.emplace_back(id);
    if (heard) heard(id, value);
    return QuestManager::updateStatus(id, value);
  }
  std::vector<std::string> reports;
  std::function<void(std::string_view id, double value)> heard;
};

struct RecordingAchievements : AchievementManager {
  void updateStatus(std::string_view id, double value) override {
    reports.emplace_back(id);
    if (heard) heard(id, value);
    AchievementManager::updateStatus(id, value);
  }
  std::vector<std::string> reports;
  std::function<void(std::string_view id, double value)> heard;
};
