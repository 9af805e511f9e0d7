#pragma once
// Full-screen interstitial adverts and the more-apps page. The service is
// started once, with the app id and the (secret) app signature, when the
// manager is put on stage; its outcomes come back as plain events on the
// manager, which nothing in the game waits for.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"

class ChartboostManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_AD_FAILED = "EVENT_AD_FAILED";
  static constexpr const char* EVENT_ADS_SHOWN = "EVENT_ADS_SHOWN";
  static constexpr const char* EVENT_MORE_APPS_SHOWN = "EVENT_MORE_APPS_SHOWN";
  static constexpr const char* EVENT_MORE_APPS_FAILED = "EVENT_MORE_APPS_FAILED";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  explicit ChartboostManager(std::string appId = "", std::string appSignature = "");
  ~ChartboostManager() override;
  // The manager constructed last, while it exists.
  static std::shared_ptr<ChartboostManager> getInstance();

  // Cache, then show at once without waiting for the cache.
  virtual void showInterstitial();
  virtual void showMoreApps();
  virtual void remove();
  bool isStarted() const { return started_; }

 private:
  void start();
  std::string appId_;
  std::string appSignature_;
  bool started_ = false;
  bool removed_ = false;
};
