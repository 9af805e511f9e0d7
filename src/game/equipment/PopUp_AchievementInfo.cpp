/*
 * Fills the badge tooltip: the constructor keeps the achievement id and init() turns it into the
 * name and description from the achievement table, passing over a text field the layout lacks.
 */
#include "game/equipment/PopUp_AchievementInfo.hpp"

#include "game/database/DatabaseAchievement.hpp"
#include "runtime/display/TextField.hpp"

// Both switches are needed: the first keeps the tooltip itself from being a pointer target, the
// second its children.
PopUp_AchievementInfo::PopUp_AchievementInfo(int id) : MenuPopUp(CLASS_NAME), idAchievement(id) {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void PopUp_AchievementInfo::init() {
  auto& table = DatabaseAchievement::getInstance();
  if (auto t = find<rt::TextField>("achievementName_txt")) t->setText(table.getName(idAchievement));
  if (auto t = find<rt::TextField>("details_txt")) t->setText(table.getDescription(idAchievement));
}
