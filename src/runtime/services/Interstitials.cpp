#include "runtime/services/Services.hpp"

namespace rt {

Interstitials& Interstitials::instance() {
  static Interstitials i;
  return i;
}

void Interstitials::start(const std::string& appId, const std::string& appSignature) {
  appId_ = appId;
  appSignature_ = appSignature;
  started_ = true;
}

void Interstitials::cacheInterstitial() {}
void Interstitials::cacheMoreApps() {}
void Interstitials::showInterstitial() { show(false); }
void Interstitials::showMoreApps() { show(true); }

void Interstitials::show(bool moreApps) {
  if (!started_) {
    report(moreApps ? InterstitialOutcome::MoreAppsFailed : InterstitialOutcome::InterstitialFailed);
    return;
  }
  visible_ = true;
  report(moreApps ? InterstitialOutcome::MoreAppsShown : InterstitialOutcome::InterstitialShown);
}

bool Interstitials::overlayVisible() const { return visible_; }
void Interstitials::closeOverlay() { visible_ = false; }

void Interstitials::report(InterstitialOutcome o) {
  if (listener_) {
    auto fn = listener_;
    fn(o);
  }
}

}  // namespace rt
