/*
 * Notes each request to the banner service as a string in a bounded list; only the support
 * question returns an answer, taken from a flag.
 */
#include "runtime/services/Services.hpp"

namespace rt {

namespace {
constexpr size_t KEPT_CALLS = 64;  // enough for a test, bounded for a long game
}

BannerAds& BannerAds::instance() {
  static BannerAds ads;
  return ads;
}

void BannerAds::record(std::string call) const {
  // Dropping the oldest before adding keeps the list at 64: the 65th call pushes out the first.
  if (calls_.size() >= KEPT_CALLS) calls_.erase(calls_.begin());
  calls_.push_back(std::move(call));
}

bool BannerAds::isSupported() const {
  record("supported?");
  return supported_;
}

void BannerAds::setUnitIds(const std::string& bannerId, const std::string& interstitialId) {
  record("ids:" + bannerId + "/" + interstitialId);
}

void BannerAds::showBanner() { record("show"); }
void BannerAds::hideBanner() { record("hide"); }

}  // namespace rt
