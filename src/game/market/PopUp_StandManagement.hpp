#pragma once
// The stand pop-up: one stand's five goods boxes on the goods tab, its value,
// sale and trade-in on the stand-body tab, and its seller in the stand's
// colours. The park opens one for a clicked stand (at most one at a time),
// keeps it as a child and takes it off on its EVENT_REMOVE; the pop-up changes
// the stand only through the stand's own operations and saves nothing.
//
// getInstance() is the pop-up built last while it lives; a refresh that
// reaches it after it closed changes nothing. However it goes (its close
// button, the park, another stand's click), it hides its stand's arrow, and
// its removal runs once.
#include <array>
#include <memory>

#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"

class GoodsBox;
class SellerOfStand;
class Stand;
class StandBodyManager;

class PopUp_StandManagement : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "market.PopUp_StandManagement";
  static constexpr int ID_MANAGE_STAND_GOODS = 1;
  static constexpr int ID_MANAGE_STAND_BODY = 2;
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr int NUMBER_OF_GOODS_BOXES = 5;
  static constexpr double SLIDE_DISTANCE = 300;
  static constexpr double SLIDE_SECONDS = 0.3;

  explicit PopUp_StandManagement(std::shared_ptr<Stand> stand);
  ~PopUp_StandManagement() override;

  static std::shared_ptr<PopUp_StandManagement> getInstance();

  std::shared_ptr<Stand> getStandReference() const { return standReference; }
  int getIdManageStand() const { return static_cast<int>(idManageStand.value()); }
  void updateAppearanceAllGoodsBoxes();
  // The slide down, then remove(); a second call while it slides does nothing.
  void removeUsingTween();
  void remove();
  bool isRemoved() const { return removed_; }

  void onClickManageStandBtn(int idManageStand);
  void onClickClose_btn();
  std::shared_ptr<GoodsBox> getGoodsBox(int n) const;

  std::shared_ptr<rt::SimpleButton> close_btn;
  std::array<std::shared_ptr<rt::MovieClip>, 3> manageStandBtn_mc{};  // tabs 1 and 2
  std::shared_ptr<rt::MovieClip> goodsBoxManager_mc, circleButtonBlocker1_mc;
  std::shared_ptr<StandBodyManager> standBodyManager_mc;
  std::shared_ptr<SellerOfStand> seller_mc;

 private:
  void init();
  void showSelectedTab();
  void hideArrow();

  std::shared_ptr<Stand> standReference;
  GuardedNumber idManageStand{ID_MANAGE_STAND_GOODS};
  std::array<std::shared_ptr<GoodsBox>, NUMBER_OF_GOODS_BOXES + 1> goodsBoxes_{};
  bool started_ = false;
  bool sliding_ = false;
  bool removed_ = false;
};
