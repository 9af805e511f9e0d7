/*
 * Edits a private copy of the ticket price and writes it back only on OK. init() copies the game's
 * price into ticketPrice when the pop-up reaches the stage, plus and minus change the copy and its
 * text, and onClickOk_btn() stores it. OK and close both end in removeUsingTween(), whose slide
 * calls remove(), where the buttons are switched off and EVENT_REMOVE is sent.
 */
#include "game/market/PopUp_TicketPrice.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

PopUp_TicketPrice::PopUp_TicketPrice() {
  rt::ClassRegistry::instance().paint("market.PopUp_TicketPrice", *this);
  ticketPrice_txt = getChild<rt::TextField>("ticketPrice_txt");
  addTicketPrice_btn = getChild<rt::SimpleButton>("addTicketPrice_btn");
  reduceTicketPrice_btn = getChild<rt::SimpleButton>("reduceTicketPrice_btn");
  ok_btn = getChild<rt::SimpleButton>("ok_btn");
  close_btn = getChild<rt::SimpleButton>("close_btn");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

PopUp_TicketPrice::~PopUp_TicketPrice() { rt::Tweener::killTweensOf(this); }

void PopUp_TicketPrice::init() {
  // Once: the park may move it between layers, which puts it on stage again.
  if (started_ || removed_) return;
  started_ = true;
  // The copy is loaded before the buttons go live, so a click works from the game's price and not
  // from the field's starting value.
  setTicketPrice(GlobalVariableManager::getInstance().getTicketPrice());
  updateTicketPrice_txt();
  setX(800);
  if (auto self = sharedSelf()) rt::Tweener::to(self, 1.0, {{"x", 0}}, rt::Ease::ElasticOut);
  activateAddTicketPrice_btn();
  activateReduceTicketPrice_btn();
  activateOk_btn();
  activateClose_btn();
}

void PopUp_TicketPrice::setTicketPrice(int price) { ticketPrice.setValue(price); }
void PopUp_TicketPrice::addTicketPrice(int amount) { ticketPrice.addValue(amount); }
int PopUp_TicketPrice::getTicketPrice() const { return static_cast<int>(ticketPrice.value()); }

void PopUp_TicketPrice::updateTicketPrice_txt() {
  if (ticketPrice_txt) ticketPrice_txt->setText("G " + StringOperation::getSplitNumberStringBy3(getTicketPrice()));
}

void PopUp_TicketPrice::activateAddTicketPrice_btn() {
  park_popup::activateButton(addTicketPrice_btn, *this, [this] { onClickAddTicketPrice_btn(); });
}
void PopUp_TicketPrice::deactivateAddTicketPrice_btn() { park_popup::deactivateButton(addTicketPrice_btn, *this); }
void PopUp_TicketPrice::activateReduceTicketPrice_btn() {
  park_popup::activateButton(reduceTicketPrice_btn, *this, [this] { onClickReduceTicketPrice_btn(); });
}
void PopUp_TicketPrice::deactivateReduceTicketPrice_btn() { park_popup::deactivateButton(reduceTicketPrice_btn, *this); }
void PopUp_TicketPrice::activateOk_btn() { park_popup::activateButton(ok_btn, *this, [this] { onClickOk_btn(); }); }
void PopUp_TicketPrice::deactivateOk_btn() { park_popup::deactivateButton(ok_btn, *this); }
void PopUp_TicketPrice::activateClose_btn() { park_popup::activateButton(close_btn, *this, [this] { onClickClose_btn(); }); }
void PopUp_TicketPrice::deactivateClose_btn() { park_popup::deactivateButton(close_btn, *this); }

void PopUp_TicketPrice::onClickAddTicketPrice_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  // Tested before the step, so 9 becomes 10 and the next click ends here, after the sound, with
  // the text unchanged.
  if (getTicketPrice() >= MAX_TICKET_PRICE) return;
  addTicketPrice(1);
  updateTicketPrice_txt();
}

void PopUp_TicketPrice::onClickReduceTicketPrice_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  // The same at the lower end: 1 becomes 0, and a click at 0 changes nothing, so these steps
  // cannot make the price negative.
  if (getTicketPrice() <= MIN_TICKET_PRICE) return;
  addTicketPrice(-1);
  updateTicketPrice_txt();
}

void PopUp_TicketPrice::onClickOk_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  // Stored before the slide begins, so remove() has nothing left to apply.
  GlobalVariableManager::getInstance().setTicketPrice(getTicketPrice());
  removeUsingTween();
}

void PopUp_TicketPrice::onClickClose_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  removeUsingTween();
}

void PopUp_TicketPrice::removeUsingTween() {
  // One slide: a second request while it runs would only stretch it.
  if (sliding_ || removed_) return;
  sliding_ = true;
  // The slide ends by calling remove() as a virtual function, so a subclass's version runs.
  park_popup::slideOut(*this, "x", -800, [this] { remove(); });
}

void PopUp_TicketPrice::remove() {
  if (removed_) return;
  // Set first, so a call that comes back here during the teardown or from a listener of
  // EVENT_REMOVE returns at once and the event goes out once.
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  removeEventListenersOf(this);
  deactivateAddTicketPrice_btn();
  deactivateReduceTicketPrice_btn();
  deactivateOk_btn();
  deactivateClose_btn();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
