/*
 * Shows the more-apps page over the current stage and reports how each show request went. Outcomes
 * are queued, and a hook that runs after the tick passes them to the listener, so it is not called
 * from inside the request itself.
 */
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "runtime/services/HouseAds.hpp"
#include "runtime/services/Services.hpp"

namespace rt {

Interstitials& Interstitials::instance() {
  static Interstitials i;
  return i;
}

void Interstitials::start(const std::string& appId, const std::string& appSignature) {
  appId_ = appId;
  appSignature_ = appSignature;  // held for the service only; never logged or shown
  started_ = true;
}

// Offline there is nothing to fetch ahead, and the house page is at hand.
void Interstitials::cacheInterstitial() {}
void Interstitials::cacheMoreApps() {}

void Interstitials::showInterstitial() { report(InterstitialOutcome::InterstitialFailed); }

void Interstitials::showMoreApps() {
  Stage* stage = Stage::current();
  if (!started_ || !stage) {
    report(InterstitialOutcome::MoreAppsFailed);
    return;
  }
  // A second request replaces the page instead of stacking another on top.
  closeOverlay();
  overlay_ = makeMoreAppsPage([] { Interstitials::instance().closeOverlay(); });
  stage->addChild(overlay_);
  report(InterstitialOutcome::MoreAppsShown);
}

// A page still attached to a stage that is no longer the current one counts as not visible.
bool Interstitials::overlayVisible() const { return overlay_ && overlay_->stage() && overlay_->stage() == Stage::current(); }

void Interstitials::closeOverlay() {
  // Moving the pointer out clears overlay_ first and keeps the page alive until it has left its
  // parent.
  auto page = std::move(overlay_);
  if (page && page->parent()) page->parent()->removeChild(page.get());
}

void Interstitials::report(InterstitialOutcome o) {
  pending_.push_back(o);
  // The hook stays registered, so it is added once only; deliver() does nothing when the queue is
  // empty.
  if (hooked_) return;
  hooked_ = true;
  FrameLoop::addAfterTickHook([] { Interstitials::instance().deliver(); });
}

void Interstitials::deliver() {
  // Without a listener the outcomes are dropped, not saved for a later one.
  if (pending_.empty() || !listener_) {
    pending_.clear();
    return;
  }
  // The queue is emptied before the calls, so an outcome reported by the listener waits for the
  // next delivery and does not disturb this loop.
  auto outcomes = std::move(pending_);
  pending_.clear();
  auto fn = listener_;  // the listener may replace itself
  for (auto o : outcomes) fn(o);
}

}  // namespace rt
