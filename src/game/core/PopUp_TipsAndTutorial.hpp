#pragma once
// A tutorial tip: frame n shows tip n (1..15) with its OK button, which bobs up
// and down while the tip is open. OK either closes the tip or, for the tips
// that lead on (1, 3, 5, 7, 8), turns the same pop-up to the next one.
//
// The pop-up only says what happened (EVENT_TURNED once it shows another tip,
// EVENT_REMOVE); the shell that opened it listens, marks the tip shown and
// saves. So the pop-up needs nothing of the shell.
#include <array>
#include <memory>

#include "runtime/display/MovieClip.hpp"

namespace rt {
class DisplayObject;
}

class PopUp_TipsAndTutorial : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* EVENT_TURNED = "EVENT_TURNED";
  static constexpr int ID_TUTORIAL_FIRST_WELCOME_TO_MARKET = 1;
  static constexpr int ID_TUTORIAL_STAND_EXPLANATION = 2;
  static constexpr int ID_TUTORIAL_STOCK_MANAGER_EXPLANATION = 3;
  static constexpr int ID_TUTORIAL_GATE_ENTRANCE_EXPLANATION = 4;
  static constexpr int ID_TUTORIAL_CHANGE_TICKET_PRICE_EXPLANATION = 5;
  static constexpr int ID_TUTORIAL_CLOSE_THE_MARKET = 6;
  static constexpr int ID_TUTORIAL_ISLAND_AND_PLACES_EXPLANATION = 7;
  static constexpr int ID_TUTORIAL_SALTY_SHOP_EXPLANATION = 8;
  static constexpr int ID_TUTORIAL_QUEST_BUTTON_INFO = 9;
  static constexpr int ID_TUTORIAL_GOTO_TIRANY_LAKE = 10;
  static constexpr int ID_TUTORIAL_TAP_TO_PULL_BAIT = 11;
  static constexpr int ID_TUTORIAL_HAVE_COMPLETED_THE_1ST_LEVEL = 12;
  static constexpr int ID_TUTORIAL_OWNED_SAPPHIRE_RADAR = 13;
  static constexpr int ID_TUTORIAL_CATCH_A_MONSTER_FISH = 14;
  static constexpr int ID_TUTORIAL_BOUGHT_EMERALD_VILLA = 15;
  static constexpr int NUMBER_OF_TUTORIALS = 15;
  static constexpr double BOB_SECONDS = 0.2;
  static constexpr double BOB_DEPTH = 10;

  // Entry id - 1: whether OK on that tip goes on to the next id.
  static constexpr std::array<bool, NUMBER_OF_TUTORIALS> arrayOfIsToNextMove = {
      true, false, true, false, true, false, true, true, false, false, false, false, false, false, false};

  explicit PopUp_TipsAndTutorial(int idTutorial);
  ~PopUp_TipsAndTutorial() override;

  int getIdTutorial() const { return idTutorial_; }
  // Turns the pop-up to another tip and sends EVENT_TURNED (its opener marks
  // that tip shown and saves the game).
  virtual void updateIdTutorial(int idTutorial);
  virtual void onClickOk_btn();
  // Stops the bob, unwires OK and sends EVENT_REMOVE (once).
  virtual void remove();

  std::shared_ptr<rt::DisplayObject> ok_btn() const { return ok_.lock(); }
  double okRestingY() const { return restingY_; }

 private:
  void init();
  void wireOk();
  void unwireOk();
  void bob();

  int idTutorial_;
  std::weak_ptr<rt::DisplayObject> ok_;
  double restingY_ = 0;
  bool started_ = false;
  bool removed_ = false;
};
