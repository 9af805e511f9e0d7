/*
 * Animates a short-lived coin from the moment it reaches the stage: one tween lifts and fades it
 * while a delayed call that renews itself turns the coin_mc child. The end of the rise calls
 * remove(), which stops both timers and dispatches EVENT_REMOVE. The flags started_ and removed_
 * keep a second stage entry or a second removal from repeating that work.
 */
#include "game/market/FlyingCoin.hpp"

#include "runtime/art/ClassRegistry.hpp"

FlyingCoin::FlyingCoin(double x, double y) {
  setPosition(x, y);
  rt::ClassRegistry::instance().paint("market.FlyingCoin", *this);
  gotoAndStop(1);
  coin_mc = getChild<rt::MovieClip>("coin_mc");
  setMouseEnabled(false);
  setMouseChildren(false);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

FlyingCoin::~FlyingCoin() {
  auto& tw = rt::Tweener::engine();
  if (rise_) tw.kill(rise_);
  if (spin_) tw.kill(spin_);
}

void FlyingCoin::init() {
  if (started_ || removed_) return;
  started_ = true;
  std::weak_ptr<FlyingCoin> self = sharedAs<FlyingCoin>();
  rise_ = rt::Tweener::to(sharedSelf(), DURATION, {{"y", y() - RISE}, {"alpha", END_ALPHA}}, rt::Ease::Linear, 0,
                          [self] {
                            if (auto c = self.lock()) {
                              // The tween has finished, so its id is cleared before remove() looks
                              // for timers to kill.
                              c->rise_ = 0;
                              c->remove();
                            }
                          });
  if (coin_mc) coin_mc->gotoAndStop(1);
  spin_ = rt::Tweener::delayedCall(SPIN_STEP, [self] { if (auto c = self.lock()) c->spin(); }, this);
}

void FlyingCoin::spin() {
  spin_ = 0;
  if (removed_) return;
  // Wraps after the last frame: with 8 frames, 7 leads to 8 and 8 leads to 1.
  if (coin_mc) coin_mc->gotoAndStop(coin_mc->currentFrame() >= coin_mc->totalFrames() ? 1 : coin_mc->currentFrame() + 1);
  std::weak_ptr<FlyingCoin> self = sharedAs<FlyingCoin>();
  spin_ = rt::Tweener::delayedCall(SPIN_STEP, [self] { if (auto c = self.lock()) c->spin(); }, this);
}

void FlyingCoin::remove() {
  if (removed_) return;
  removed_ = true;
  auto& tw = rt::Tweener::engine();
  if (rise_) tw.kill(rise_);
  if (spin_) tw.kill(spin_);
  rise_ = spin_ = 0;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
