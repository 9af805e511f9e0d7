#pragma once
// The middle kelp layer of the catch minigame: it shows KelpBackgroundMiddle<water>.
#include "game/ruvezuzivevad/KelpBackground.hpp"

class KelpBackgroundMiddle : public KelpBackground {
 public:
  KelpBackgroundMiddle() : KelpBackground("ruvezuzivevad.kelpbackgroundmiddle.KelpBackgroundMiddle") {}
  std::shared_ptr<rt::MovieClip> kelpBackgroundMiddle_mc() const { return getHolder(); }
};
