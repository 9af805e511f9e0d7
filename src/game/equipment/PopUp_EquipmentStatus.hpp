#pragma once
// The loadout picker of the island map: twelve slots for the radars, baits and
// rods; a click on an owned one puts it in use in the game state (not saved
// until the next save). Slot 8 is the regular rod, which is no item of the
// equipment table and always owned.
//
// Slot frames: 1 owned, 2 in use, 3 not owned. The slots keep answering while
// the picker slides out; only its remove() unwires them.
#include <array>

#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_EquipmentStatus : public MenuPopUp {
 public:
  static constexpr const char* CLASS_NAME = "equipment.PopUp_EquipmentStatus";
  static constexpr int NUMBER_OF_SLOTS = 12;
  static constexpr int REGULAR_ROD_SLOT = 8;
  // The EquipmentId shown in each slot (index 0 unused; -1: the regular rod).
  static constexpr std::array<int, NUMBER_OF_SLOTS + 1> arrayOfMapping = {-1, 1, 2, 3, 4, 5, 6, 7, -1, 12, 13, 14, 8};
  static constexpr const char* OPENING_TEXT = "Pick the equipments you want to use!";
  static constexpr const char* REGULAR_ROD_TEXT = "Regular Rood. Light, Small, and Strong Enough to Catch Small Fish.";

  PopUp_EquipmentStatus();

  void onClickSlot(int slot);
  void onClickClose_btn();
  // Slides out to x -800, then remove().
  void removeUsingTween();
  void remove() override;

  // The slot number a clickable slot carries (0: not clickable).
  int getIdEquipmentOfSlot(int slot) const;

 protected:
  void init() override;

 private:
  void setUpSlots();
  std::shared_ptr<rt::MovieClip> slot(int s) const;
  const void* key() const { return static_cast<const rt::DisplayObject*>(this); }

  std::array<int, NUMBER_OF_SLOTS + 1> idEquipment_{};
  bool leaving_ = false;
};
