/*
 * Paints itself when built, but reads the rod in use only on first being added to the stage, and
 * shows that rod's frame.
 */
#include "game/ruvezuzivevad/SingleLineThrow.hpp"

#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(SingleLineThrow::CLASS_NAME, SingleLineThrow);

SingleLineThrow::SingleLineThrow() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { updateAppearance(); }, this);
}

void SingleLineThrow::updateAppearance() {
  // A second addition to the stage changes nothing.
  if (started_) return;
  started_ = true;
  gotoAndStop(FishingServices::get().getIdRodUsed());
}
