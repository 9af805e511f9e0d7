#pragma once
// The villa purchase question on the island map, for 100,000 gold. Whether the
// player can pay is decided when it opens: yes and no, or only OK.
// Yes takes the gold, slides the pop-up out and sends the bubbling
// EVENT_BUY_VILLA, on which the title menu runs the villa sequence.
//
// Easy to get wrong: each click on the bridge opens one, so several may be
// open. Yes buys only while the villa is not owned yet (otherwise it just
// closes, taking nothing), and buys once per pop-up. It does not test the
// gold again: the question made when it opened stands, and while the map
// shows the gold can only grow.
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_BuyVilla : public MenuPopUp {
 public:
  static constexpr const char* EVENT_BUY_VILLA = "EVENT_BUY_VILLA";
  static constexpr double PRICE = 100000;

  PopUp_BuyVilla();
  // Slides out to x -800, then remove().
  void removeUsingTween();

 protected:
  void init() override;

 private:
  // The question with yes and no, or the shortfall with OK alone.
  void showChoice(bool canPay);
  void onClickYes_btn();
};
