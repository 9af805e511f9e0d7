/*
 * Reports on each arrival on the stage, leaving out events whose target is another object.
 */
#include "game/core/PreloaderCatcher.hpp"

#include "runtime/events/Event.hpp"

PreloaderCatcher::PreloaderCatcher() {
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        if (e.target() != this) return;
        dispatchEvent(rt::Event(EVENT_THIS_GAME_IS_LOADED_PERFECTLY, true));
      },
      this);
}
