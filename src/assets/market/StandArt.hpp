#pragma once
// The stall drawing of each water, shared by the park's stands and the
// buy-a-stand pop-up's preview.
#include <memory>

#include "runtime/display/MovieClip.hpp"

namespace art::park {

// Frames 1..4 = stand type; each holds the small seller as "seller_mc" behind
// the counter. Its point is the middle of the stall's foot.
std::shared_ptr<rt::MovieClip> makeStandBody();

}  // namespace art::park
