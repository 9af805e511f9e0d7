#include "game/ruvezuzivevad/SingleBaitThrow.hpp"

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/Event.hpp"

RT_REGISTER_CLASS(SingleBaitThrow::CLASS_NAME, SingleBaitThrow);

SingleBaitThrow::SingleBaitThrow() {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { updateAppearance(); }, this);
}

void SingleBaitThrow::updateAppearance() {
  if (started_) return;
  started_ = true;
}
