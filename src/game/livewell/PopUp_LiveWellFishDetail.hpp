#pragma once
// The detail of one species in the live well: its picture, name, description,
// the monsters caught and the stock owned. The game state redraws the last one
// built after every change of a stock, so an open detail follows breeding.
//
// getInstance() gives the detail built last for as long as it exists; once its
// live well has gone it gives none, and the caller's refresh does nothing.
#include <memory>

#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_LiveWellFishDetail : public MenuPopUp {
 public:
  static constexpr const char* CLASS_NAME = "livewell.PopUp_LiveWellFishDetail";

  explicit PopUp_LiveWellFishDetail(int idFish = 0);
  ~PopUp_LiveWellFishDetail() override;
  static std::shared_ptr<PopUp_LiveWellFishDetail> getInstance();

  void setIdFishInLiveWell(int id = 0) { idFishInLiveWell = id; }
  int getIdFishInLiveWell() const { return idFishInLiveWell; }
  // Redraws picture, name, description, monsters caught and stock.
  void updateAppeareance();
  void onClickClose_btn();

 protected:
  void init() override;

 private:
  int idFishInLiveWell = 0;
};
