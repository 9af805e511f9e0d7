#pragma once
// The slide both kinds of banner make: from just above the top edge down to
// y 0 in 0.5 s, a rest until 2.5 s, back up by 3 s, then `done`.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.hpp"

namespace quest {

constexpr double BANNER_SLIDE_SECONDS = 0.5;
constexpr double BANNER_OUT_AT_SECONDS = 2.5;

void startBannerSlide(const std::shared_ptr<rt::DisplayObject>& banner, std::function<void()> done);

}  // namespace quest
