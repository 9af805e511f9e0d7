#include "runtime/services/Services.hpp"

namespace rt {

BannerAds& BannerAds::instance() {
  static BannerAds ads;
  return ads;
}

void BannerAds::setUnitIds(const std::string& bannerId, const std::string& interstitialId) {
  bannerId_ = bannerId;
  interstitialId_ = interstitialId;
}

void BannerAds::showBanner() { shown_ = true; }
void BannerAds::hideBanner() { shown_ = false; }
bool BannerAds::bannerVisible() const { return shown_; }

}  // namespace rt
