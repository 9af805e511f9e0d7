/*
 * Compares gold and price once, on opening, and wires only the buttons that fit the answer. Each
 * of them leads to removeUsingTween, whose slide ends in remove(); a purchase is announced while
 * that slide is still running.
 */
#include "game/mainmenu/PopUp_BuyVilla.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVEvent.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "runtime/display/TextField.hpp"

namespace {
// Exactly 100,000 is enough; 99,999 is not.
bool canPay() { return GlobalVariableManager::getInstance().getUserMoney() >= PopUp_BuyVilla::PRICE; }
}  // namespace

PopUp_BuyVilla::PopUp_BuyVilla() : MenuPopUp("mainmenu.PopUp_BuyVilla") {}

void PopUp_BuyVilla::init() {
  slideIn("x", 800);
  showChoice(canPay());
}

void PopUp_BuyVilla::showChoice(bool pay) {
  // Clears earlier wiring first, so a repeated call can't leave two listeners on one button.
  unwireAll();
  if (auto message = find<rt::TextField>("message_txt"))
    message->setText(pay ? "ARE YOU SURE TO BUY DOVAVAD UZAVU\nFOR 100,000 GOLD?"
                         : "YOU NEED 100,000 GOLD\nTO BUY DOVAVAD UZAVU!");
  for (const char* name : {"yes_btn", "no_btn"})
    if (auto b = button(name)) b->setVisible(pay);
  if (auto b = button("ok_btn")) b->setVisible(!pay);
  auto close = [this] {
    HubServices::get().playDrip();
    removeUsingTween();
  };
  if (pay) {
    wire("yes_btn", [this] { onClickYes_btn(); });
    wire("no_btn", close);
  } else {
    wire("ok_btn", close);
  }
}

void PopUp_BuyVilla::onClickYes_btn() {
  auto& hub = HubServices::get();
  hub.playDrip();
  if (isLeaving()) return;
  // Another question of the bridge may have bought it meanwhile: an owned
  // villa is never offered, so this one only closes.
  if (hub.isHasConqueredTheVilla()) {
    removeUsingTween();
    return;
  }
  // Taken before the event because the menu saves the game while handling it: with 150,000 gold,
  // the count is already 50,000 by then.
  GlobalVariableManager::getInstance().addUserMoney(-PRICE);
  removeUsingTween();  // unwires the buttons: one purchase per pop-up
  auto hold = sharedSelf();
  QVEvent bought(EVENT_BUY_VILLA, true);
  dispatchEvent(bought);
}

void PopUp_BuyVilla::removeUsingTween() {
  // A second call during the slide does nothing, as slideOut returns once leaving.
  slideOut("x", -800, [this] { remove(); });
}
