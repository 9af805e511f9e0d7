/*
 * Starts the advert service the first time the manager itself arrives on the stage, and turns each
 * outcome the service reports into an event dispatched on the manager. Requests to show something
 * go straight to the shared service.
 */
#include "game/core/ChartboostManager.hpp"

#include "game/core/LastInstance.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/services/Services.hpp"

namespace {
LastInstance<ChartboostManager> lastBuilt;
}

ChartboostManager::ChartboostManager(std::string appId, std::string appSignature)
    : appId_(std::move(appId)), appSignature_(std::move(appSignature)) {
  lastBuilt.record(this);
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        // An event whose target is another object does not start the service.
        if (e.target() == this) start();
      },
      this);
}

ChartboostManager::~ChartboostManager() {
  lastBuilt.forget(this);
}

std::shared_ptr<ChartboostManager> ChartboostManager::getInstance() { return lastBuilt.get(); }

void ChartboostManager::start() {
  // Leaving the stage and coming back must not start the service a second time.
  if (started_) return;
  started_ = true;
  auto& service = rt::Interstitials::instance();
  service.start(appId_, appSignature_);
  // Held weakly, the manager is not kept alive by its own listener, and an outcome that arrives
  // after its end is dropped.
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  service.setListener([weak](rt::InterstitialOutcome outcome) {
    auto self = weak.lock();
    if (!self) return;
    // An outcome outside the four cases would go out as a failed advert.
    const char* type = EVENT_AD_FAILED;
    switch (outcome) {
      case rt::InterstitialOutcome::InterstitialFailed: type = EVENT_AD_FAILED; break;
      case rt::InterstitialOutcome::InterstitialShown: type = EVENT_ADS_SHOWN; break;
      case rt::InterstitialOutcome::MoreAppsShown: type = EVENT_MORE_APPS_SHOWN; break;
      case rt::InterstitialOutcome::MoreAppsFailed: type = EVENT_MORE_APPS_FAILED; break;
    }
    self->dispatchEvent(rt::Event(type));
  });
}

void ChartboostManager::showInterstitial() {
  auto& service = rt::Interstitials::instance();
  service.cacheInterstitial();
  service.showInterstitial();
}

void ChartboostManager::showMoreApps() {
  auto& service = rt::Interstitials::instance();
  service.cacheMoreApps();
  service.showMoreApps();
}

void ChartboostManager::remove() {
  // Later calls return here, so EVENT_REMOVE is sent once.
  if (removed_) return;
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
