/*
 * Asks before quitting: yes calls the application's exit and then sends the host command, while no
 * slides the pop-up away and hides and removes it only when the slide calls back.
 */
#include "game/mainmenu/PopUp_QuitConfirmation.hpp"

#include "runtime/services/AppNotices.hpp"
#include "runtime/services/Services.hpp"

PopUp_QuitConfirmation::PopUp_QuitConfirmation() : MenuPopUp("mainmenu.PopUp_QuitConfirmation") {}

void PopUp_QuitConfirmation::init() {
  slideInFromBelow();
  wire("yes_btn", [this] { onClickYes_btn(); });
  wire("no_btn", [this] { onClickNo_btn(); });
}

void PopUp_QuitConfirmation::onClickYes_btn() {
  // The application's own exit first; the host command serves hosts that have none.
  rt::AppNotices::instance().exit();
  rt::HostCommand::instance().send("quit", "true");
}

void PopUp_QuitConfirmation::onClickNo_btn() {
  slideOutUpwards([this] {
    setVisible(false);
    remove();
  });
}
