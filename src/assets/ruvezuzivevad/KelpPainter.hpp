#pragma once
// The kelp and sea-floor drawings of the catch minigame, one per layer and water.
// The scrolling layers are BACKGROUND_WIDTH wide and repeat every
// BACKGROUND_PERIOD px, so putting them back by one period is seamless; the rear
// layer is a still backdrop of the whole stage.
#include "runtime/display/Graphics.hpp"

namespace art {

enum class KelpLayer { Front, Middle, Rear };

void paintKelp(rt::Graphics& g, KelpLayer layer, int environmentId);

}  // namespace art
