#pragma once
// The credits: slides up into view; its close button slides it out again, and
// the developer's logo opens the developer's page.
#include "game/mainmenu/MenuPopUp.hpp"

class PopUp_Credit : public MenuPopUp {
 public:
  PopUp_Credit();
  void onClickClose_btn();
  void onClickTarvickLogo_btn();

 protected:
  void init() override;
};
