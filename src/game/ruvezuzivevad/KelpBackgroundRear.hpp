#pragma once
// The rear kelp layer of the catch minigame: it shows KelpBackgroundRear<water>.
#include "game/ruvezuzivevad/KelpBackground.hpp"

class KelpBackgroundRear : public KelpBackground {
 public:
  KelpBackgroundRear() : KelpBackground("ruvezuzivevad.kelpbackgroundrear.KelpBackgroundRear") {}
  std::shared_ptr<rt::MovieClip> kelpBackgroundRear_mc() const { return getHolder(); }
};
