#pragma once
// The tooltip of a badge on the shop's achievements rack: the achievement's name
// and description. It takes no pointer events, so lying over a badge it never
// takes the pointer away from it (which would close and reopen it each tick).
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_AchievementInfo : public MenuPopUp {
 public:
  static constexpr const char* CLASS_NAME = "equipment.PopUp_AchievementInfo";

  explicit PopUp_AchievementInfo(int idAchievement = 0);
  int getIdAchievement() const { return idAchievement; }

 protected:
  void init() override;

 private:
  int idAchievement = 0;
};
