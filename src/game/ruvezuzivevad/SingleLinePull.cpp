#include "game/ruvezuzivevad/SingleLinePull.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(SingleLinePull::CLASS_NAME, SingleLinePull);

SingleLinePull::SingleLinePull() {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { resetRood(); }, this);
}

void SingleLinePull::resetRood() {
  if (started_) return;
  started_ = true;
}
