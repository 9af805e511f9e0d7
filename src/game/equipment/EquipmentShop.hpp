#pragma once
// The equipment shop screen: the item panel (`shop_mc`, 17 item slots with
// price tags and blocker plates, the gold and the rack button) and, one screen
// to the right, the achievements rack (`rack_mc`, 12 badges with tooltips).
// Everything shown is read from the tables, the engines and the game state at
// each redraw; the shop keeps only its open pop-ups.
//
// Easy to get wrong: a redraw must take the old pointer listeners off every item
// before it wires the items on sale again, or a second redraw would double them.
// Only one purchase pop-up is open at a time, so a double click on an item
// cannot open two questions that both buy.
#include <memory>

#include "game/mainmenu/MenuPopUp.hpp"
#include "game/core/PopUpList.hpp"

class PopUp_AchievementInfo;
class PopUp_BuyEquipmentConfirmation;
namespace rt {
class Event;
}

class EquipmentShop : public MenuPopUp {
 public:
  static constexpr const char* SHOW_MAIN_MENU = "SHOW_MAIN_MENU";
  static constexpr const char* CLASS_NAME = "equipment.EquipmentShop";
  static constexpr int NUMBER_OF_ITEMS = 17;
  static constexpr int NUMBER_OF_BADGES = 12;

  EquipmentShop();
  ~EquipmentShop() override;

  // Writes the player's gold, grouped by thousands, into userMoney_txt.
  void updateMoneyText();
  // The redraw: gold, the 17 items by status, the 12 badges.
  void updateShopAppearance(rt::Event* e = nullptr);
  void show();
  void hide();
  // Closes the tooltips and purchase pop-ups, unwires, sends EVENT_REMOVE.
  void remove() override;

  void onClickClose_btn();
  void onClickAchievement_btn();
  void onClickShop_btn();
  // An item on sale was clicked.
  void onClickEquipment(int idEquipment);
  void onBadgeOver(int idAchievement);
  void onBadgeOut();

  void attachPopUp_AchievementInfo(int idAchievement);
  std::shared_ptr<PopUp_AchievementInfo> getPopUp_AchievementInfo(int index = 0) const;
  int getNumberOfPopUp_AchievementInfo() const;
  void removeAllPopUp_AchievementInfos();

  void attachPopUp_BuyEquipmentConfirmation(int idEquipment);
  std::shared_ptr<PopUp_BuyEquipmentConfirmation> getPopUp_BuyEquipmentConfirmation(int index = 0) const;
  int getNumberOfPopUp_BuyEquipmentConfirmation() const;
  void removeAllPopUp_BuyEquipmentConfirmations();

  // The item id each item clip carries (0 before the first redraw).
  int getIdEquipmentOfItem(int n) const;

 protected:
  void init() override;

 private:
  void drawItem(int n, int status);
  void wireBadges();
  void unwireItemsAndBadges();
  const void* key() const { return static_cast<const rt::DisplayObject*>(this); }

  PopUpList<PopUp_AchievementInfo> arrayOfPopUp_AchievementInfos;
  PopUpList<PopUp_BuyEquipmentConfirmation> arrayOfPopUp_BuyEquipmentConfirmations;
  int idEquipment_[NUMBER_OF_ITEMS + 1] = {};
};
