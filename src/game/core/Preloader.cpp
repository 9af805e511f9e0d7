/*
 * Polls the loading figure on each ENTER_FRAME after startLoading() and sends its event when the
 * threshold is met. hasBeenLoadedBefore keeps the report single, also when checkLoading() is
 * called directly.
 */
#include "game/core/Preloader.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/LastInstance.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

namespace {
LastInstance<Preloader> lastBuilt;
}

Preloader::Preloader() : expectedSize_(GlobalVariableManager::BYTES_SIZE_OF_THIS_GAME) {
  lastBuilt.record(this);
  rt::ClassRegistry::instance().paint("core.Preloader", *this);
  setMouseChildren(false);
}

Preloader::~Preloader() {
  lastBuilt.forget(this);
}

std::shared_ptr<Preloader> Preloader::getInstance() { return lastBuilt.get(); }

void Preloader::startLoading(LoadingInfo info) {
  // A later call can swap the source of the figure, but the frame listener is added only once.
  if (info) info_ = std::move(info);
  if (watching_) return;
  watching_ = true;
  // A listener on itself dies with it.
  addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { checkLoading(); }, this);
}

void Preloader::checkLoading() {
  if (hasBeenLoadedBefore) return;
  // Without info_ the first check passes. For an expected size of 1000, 994 gives 99400 against
  // 99500 and waits; 995 gives 99500 and passes.
  double loaded = info_ ? info_() : expectedSize_;
  // Compared as loaded × 100 >= size × 99.5, which stays exact in doubles.
  if (loaded * 100 < expectedSize_ * PERCENTAGE_TOLERANCE) return;
  hasBeenLoadedBefore = true;
  removeEventListener(rt::Event::ENTER_FRAME, this);
  dispatchEvent(rt::Event(EVENT_PRELOADER_PLAY_BUTTON_CLICKED, true));
}
