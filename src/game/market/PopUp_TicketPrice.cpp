#include "game/market/PopUp_TicketPrice.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"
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

void PopUp_TicketPrice::activateButton(const std::shared_ptr<rt::SimpleButton>& b,
                                       void (PopUp_TicketPrice::*onClick)()) {
  if (!b) return;
  b->setEnabled(true);
  b->removeEventListener(rt::MouseEvent::CLICK, this);
  b->addEventListener(rt::MouseEvent::CLICK, [this, onClick](rt::Event&) { (this->*onClick)(); }, this);
}

void PopUp_TicketPrice::deactivateButton(const std::shared_ptr<rt::SimpleButton>& b) {
  if (!b) return;
  b->setEnabled(false);
  b->removeEventListener(rt::MouseEvent::CLICK, this);
}

void PopUp_TicketPrice::activateAddTicketPrice_btn() {
  activateButton(addTicketPrice_btn, &PopUp_TicketPrice::onClickAddTicketPrice_btn);
}
void PopUp_TicketPrice::deactivateAddTicketPrice_btn() { deactivateButton(addTicketPrice_btn); }
void PopUp_TicketPrice::activateReduceTicketPrice_btn() {
  activateButton(reduceTicketPrice_btn, &PopUp_TicketPrice::onClickReduceTicketPrice_btn);
}
void PopUp_TicketPrice::deactivateReduceTicketPrice_btn() { deactivateButton(reduceTicketPrice_btn); }
void PopUp_TicketPrice::activateOk_btn() { activateButton(ok_btn, &PopUp_TicketPrice::onClickOk_btn); }
void PopUp_TicketPrice::deactivateOk_btn() { deactivateButton(ok_btn); }
void PopUp_TicketPrice::activateClose_btn() { activateButton(close_btn, &PopUp_TicketPrice::onClickClose_btn); }
void PopUp_TicketPrice::deactivateClose_btn() { deactivateButton(close_btn); }

void PopUp_TicketPrice::onClickAddTicketPrice_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  if (getTicketPrice() >= MAX_TICKET_PRICE) return;
  addTicketPrice(1);
  updateTicketPrice_txt();
}

void PopUp_TicketPrice::onClickReduceTicketPrice_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  if (getTicketPrice() <= MIN_TICKET_PRICE) return;
  addTicketPrice(-1);
  updateTicketPrice_txt();
}

void PopUp_TicketPrice::onClickOk_btn() {
  SoundManager::getInstance().play_sFX_Drip();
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
  rt::Tweener::killTweensOf(this);
  auto self = sharedSelf();
  if (!self) {
    remove();
    return;
  }
  std::weak_ptr<PopUp_TicketPrice> weak = sharedAs<PopUp_TicketPrice>();
  rt::Tweener::to(self, 0.5, {{"x", -800}}, rt::Ease::CircOut, 0, [weak] {
    if (auto p = weak.lock()) p->remove();
  });
}

void PopUp_TicketPrice::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  removeEventListenersOf(this);
  deactivateAddTicketPrice_btn();
  deactivateReduceTicketPrice_btn();
  deactivateOk_btn();
  deactivateClose_btn();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
