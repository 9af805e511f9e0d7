#pragma once
// The yes/no question the shop asks for an item on sale. It decides once, when
// it opens, whether the gold is strictly more than the price; yes carries out
// the whole purchase (status, equipment in use, reports, expense, gold, save)
// and asks the shop to redraw.
//
// Easy to get wrong: yes is checked again at the click, so a purchase is done
// at most once and never takes the gold below the price, whatever was clicked
// or earned in between.
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_BuyEquipmentConfirmation : public MenuPopUp {
 public:
  static constexpr const char* UPDATE_SHOP_APPEARANCE = "Update_Shop_Appearance";
  static constexpr const char* CLASS_NAME = "equipment.PopUp_BuyEquipmentConfirmation";
  static constexpr double OK_BUTTON_X = 400;

  explicit PopUp_BuyEquipmentConfirmation(int idEquipment = 0);

  void setIdEquipment(int id = 0) { idEquipment = id; }
  int getIdEquipment() const { return idEquipment; }
  // True when the opening test found the gold enough.
  bool isAffordable() const { return affordable_; }

  void onClickYes_btn();
  void onClickNo_btn();
  void onClickOk_btn();

 protected:
  void init() override;

 private:
  void showConfirmation();
  void showInsufficientMoney();
  void purchase();

  int idEquipment = 0;
  bool affordable_ = false;
  bool bought_ = false;
};
