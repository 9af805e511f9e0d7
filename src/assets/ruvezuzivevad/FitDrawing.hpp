#pragma once
// Puts a drawing into a fixed box: a transparent box fixes the bounds, and the
// drawing is scaled and moved to span the box's height exactly and to stay
// inside its width. Drawings whose size a hit test reads are placed this way, so
// a stray stroke never changes that size.
#include <functional>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"

namespace art {

void placeFitted(rt::MovieClip& mc, int frame, const rt::Rect& box, std::function<void(rt::Graphics&)> draw);

}  // namespace art
