/*
 * Draws its own art into itself on construction, then picks the frame of the rod in use when it
 * first reaches the stage.
 */
#include "game/ruvezuzivevad/SingleBaitThrow.hpp"

#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(SingleBaitThrow::CLASS_NAME, SingleBaitThrow);

SingleBaitThrow::SingleBaitThrow() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { updateAppearance(); }, this);
}

void SingleBaitThrow::updateAppearance() {
  // Being added to the stage again must not reset the frame or halt a flight already playing.
  if (started_) return;
  started_ = true;
  gotoAndStop(FishingServices::get().getIdRodUsed());
  // The flight waits for the cast.
  if (auto flight = getChild<rt::MovieClip>("bait_mc")) flight->stop();
}
