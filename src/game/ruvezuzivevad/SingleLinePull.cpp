/*
 * Paints itself from the registry when built and turns to the frame of the rod in use once it is
 * on the stage.
 */
#include "game/ruvezuzivevad/SingleLinePull.hpp"

#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(SingleLinePull::CLASS_NAME, SingleLinePull);

SingleLinePull::SingleLinePull() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { resetRood(); }, this);
}

void SingleLinePull::resetRood() {
  // Later additions to the stage keep the first frame.
  if (started_) return;
  started_ = true;
  gotoAndStop(FishingServices::get().getIdRodUsed());
}
