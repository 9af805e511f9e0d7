/*
 * Opens and closes with the shared slides; remove() waits for the upward one to finish, so the
 * owner hears EVENT_REMOVE half a second after the click.
 */
#include "game/mainmenu/PopUp_Credit.hpp"

#include "game/mainmenu/HubServices.hpp"

PopUp_Credit::PopUp_Credit() : MenuPopUp("mainmenu.PopUp_Credit") {}

void PopUp_Credit::init() {
  slideInFromBelow();
  wire("close_btn", [this] { onClickClose_btn(); });
  wire("tarvickLogo_btn", [this] { onClickTarvickLogo_btn(); });
}

void PopUp_Credit::onClickClose_btn() {
  HubServices::get().playDrip();
  slideOutUpwards([this] { remove(); });
}

void PopUp_Credit::onClickTarvickLogo_btn() { HubServices::get().openDeveloperLink(); }
