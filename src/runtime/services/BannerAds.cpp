#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/HouseAds.hpp"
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

void BannerAds::showBanner() {
  Stage* stage = Stage::current();
  if (!stage) return;
  if (!banner_) {
    banner_ = makeHouseBanner();
    banner_->setPosition((Stage::WIDTH - 320) / 2, Stage::HEIGHT - 50);
  }
  // Above everything the game has put on the stage so far.
  stage->addChild(banner_);
}

void BannerAds::hideBanner() {
  if (banner_ && banner_->parent()) banner_->parent()->removeChild(banner_.get());
}

bool BannerAds::bannerVisible() const { return banner_ && banner_->stage() && banner_->stage() == Stage::current(); }

}  // namespace rt
