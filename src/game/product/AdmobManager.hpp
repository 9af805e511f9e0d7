#pragma once
// The banner advert at the bottom centre. Both operations ask the service
// whether it supports the device first and do nothing where it does not; the
// unit id goes over again before every show.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"

namespace rt {
class BannerAds;
}

class AdmobManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  explicit AdmobManager(std::string adUnitId = "");
  ~AdmobManager() override;
  // The manager constructed last, while it exists.
  static std::shared_ptr<AdmobManager> getInstance();

  virtual void showBanner();
  virtual void hideBanner();
  // Does not hide a banner that is showing.
  virtual void remove();

 private:
  std::string adUnitId_;
  rt::BannerAds* service_;
  bool removed_ = false;
};
