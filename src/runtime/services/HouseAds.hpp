#pragma once
// The game's own more-apps page, shown by the interstitial service in place of
// a network one: a full-stage page with a close button.
#include <functional>
#include <memory>

namespace rt {

class Sprite;

// 800 × 480, takes every click beneath it; `onClose` runs when its close
// button is clicked.
std::shared_ptr<Sprite> makeMoreAppsPage(std::function<void()> onClose);

}  // namespace rt
