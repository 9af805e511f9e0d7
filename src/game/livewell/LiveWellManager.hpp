#pragma once
// The live well: twenty tanks, one per species (FishId 1..20). A species caught
// at least once shows its picture (the monster once a monster was caught) and
// the player's stock of it; a click opens its detail. The tanks are drawn once
// at the opening and not redrawn while the screen is open.
//
// Easy to get wrong: the close button removes the screen first and only then
// asks to leave, and the shell answers with a second remove(); that second
// call must only send EVENT_REMOVE again, to nobody.
#include <memory>

#include "game/mainmenu/MenuPopUp.hpp"
#include "game/core/PopUpList.hpp"

class PopUp_LiveWellFishDetail;
namespace rt {
class Sprite;
}

class LiveWellManager : public MenuPopUp {
 public:
  static constexpr const char* SHOW_MAIN_MENU = "SHOW_MAIN_MENU";
  static constexpr const char* CLASS_NAME = "livewell.LiveWellManager";
  static constexpr int NUMBER_OF_TANKS = 20;
  static constexpr double FISH_X = 48.6, FISH_Y = 40;

  LiveWellManager();

  // Closes the detail pop-ups, unwires, sends EVENT_REMOVE (again on every call).
  void remove() override;
  void onClickClose_btn();
  // A tank of a species caught at least once was clicked.
  void onClickLiveWell(int idFish);

  void attachPopUp_LiveWellFishDetail(int idFish);
  std::shared_ptr<PopUp_LiveWellFishDetail> getPopUp_LiveWellFishDetail(int index = 0) const;
  int getNumberOfPopUp_LiveWellFishDetail() const;
  void removeAllPopUp_LiveWellFishDetails();

  // The FishId each tank carries (0 before the opening).
  int getIdLiveWell(int n) const;
  std::shared_ptr<rt::Sprite> getPopUpLayer() const { return popUpLayer_; }

 protected:
  void init() override;

 private:
  void drawTanks();
  const void* key() const { return static_cast<const rt::DisplayObject*>(this); }

  PopUpList<PopUp_LiveWellFishDetail> arrayOfPopUp_LiveWellFishDetails;
  std::shared_ptr<rt::Sprite> popUpLayer_;
  int idLiveWell_[NUMBER_OF_TANKS + 1] = {};
  bool closed_ = false;
};
