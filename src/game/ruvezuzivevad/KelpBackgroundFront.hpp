#pragma once
// The front kelp layer of the catch minigame: it shows KelpBackgroundFront<water>.
#include "game/ruvezuzivevad/KelpBackground.hpp"

class KelpBackgroundFront : public KelpBackground {
 public:
  KelpBackgroundFront() : KelpBackground("ruvezuzivevad.kelpbackgroundfront.KelpBackgroundFront") {}
  std::shared_ptr<rt::MovieClip> kelpBackgroundFront_mc() const { return getHolder(); }
};
