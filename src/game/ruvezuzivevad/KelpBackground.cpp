/*
 * Asks for the water id when first put on stage, then builds the drawing for the id handed back;
 * repeats of either step do nothing.
 */
#include "game/ruvezuzivevad/KelpBackground.hpp"

#include "runtime/art/ClassRegistry.hpp"

KelpBackground::KelpBackground(std::string prefix) : holderPrefix_(std::move(prefix)) {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
    if (asked_) return;
    asked_ = true;
    rt::Event request(EVENT_GET_ID_KELP, true);
    dispatchEvent(request);
  }, this);
}

void KelpBackground::setKelpBackground(int id) {
  if (holder_) return;
  holderName_ = holderPrefix_ + std::to_string(id);
  holder_ = rt::ClassRegistry::instance().create(holderName_);
  if (holder_) addChild(holder_);
}
