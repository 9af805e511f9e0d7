/*
 * Passes show and hide requests for a banner advert to the shared BannerAds service and records
 * the manager built last for getInstance. Removal only announces itself by an event.
 */
#include "game/product/AdmobManager.hpp"

#include "game/core/LastInstance.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/services/Services.hpp"

namespace {
LastInstance<AdmobManager> lastBuilt;
}

AdmobManager::AdmobManager(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), service_(&rt::BannerAds::instance()) {
  lastBuilt.record(this);
}

AdmobManager::~AdmobManager() {
  lastBuilt.forget(this);
}

std::shared_ptr<AdmobManager> AdmobManager::getInstance() { return lastBuilt.get(); }

void AdmobManager::showBanner() {
  if (!service_->isSupported()) return;
  service_->setUnitIds(adUnitId_, adUnitId_);
  service_->showBanner();
}

void AdmobManager::hideBanner() {
  if (!service_->isSupported()) return;
  service_->hideBanner();
}

void AdmobManager::remove() {
  if (removed_) return;
  // Set before dispatching, so a listener that calls remove() again sends no second event.
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
