#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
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

// House adverts are always at hand; there is nothing to fetch ahead.
void Interstitials::cacheInterstitial() {}
void Interstitials::cacheMoreApps() {}
void Interstitials::showInterstitial() { show(false); }
void Interstitials::showMoreApps() { show(true); }

void Interstitials::show(bool moreApps) {
  Stage* stage = Stage::current();
  if (!started_ || !stage) {
    report(moreApps ? InterstitialOutcome::MoreAppsFailed : InterstitialOutcome::InterstitialFailed);
    return;
  }
  closeOverlay();
  overlay_ = makeHousePage(moreApps, [] { Interstitials::instance().closeOverlay(); });
  stage->addChild(overlay_);
  report(moreApps ? InterstitialOutcome::MoreAppsShown : InterstitialOutcome::InterstitialShown);
}

bool Interstitials::overlayVisible() const { return overlay_ && overlay_->stage() && overlay_->stage() == Stage::current(); }

void Interstitials::closeOverlay() {
  auto page = std::move(overlay_);
  if (page && page->parent()) page->parent()->removeChild(page.get());
}

void Interstitials::report(InterstitialOutcome o) {
  if (listener_) {
    auto fn = listener_;  // the listener may replace itself
    fn(o);
  }
}

}  // namespace rt
