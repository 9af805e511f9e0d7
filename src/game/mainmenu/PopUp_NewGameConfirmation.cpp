/*
 * Turns yes into an event for the owner and no into an immediate remove(), without slides.
 */
#include "game/mainmenu/PopUp_NewGameConfirmation.hpp"

#include "game/mainmenu/HubServices.hpp"

PopUp_NewGameConfirmation::PopUp_NewGameConfirmation() : MenuPopUp("mainmenu.PopUp_NewGameConfirmation") {}

void PopUp_NewGameConfirmation::init() {
  wire("yes_btn", [this] { onClickYes_btn(); });
  wire("no_btn", [this] { onClickNo_btn(); });
}

void PopUp_NewGameConfirmation::onClickYes_btn() {
  HubServices::get().playDrip();
  // The owner's new-game path removes this pop-up while the event is still being sent.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_NEW_GAME_CONFIRMED));
}

void PopUp_NewGameConfirmation::onClickNo_btn() {
  HubServices::get().playDrip();
  remove();
}
