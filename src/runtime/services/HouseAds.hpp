#pragma once
// The house adverts the ad services show in place of network ones: a banner for
// the bottom centre of the stage and a full-stage page with a close button.
#include <functional>
#include <memory>

namespace rt {

class Sprite;

// 320 × 50, to be placed at the bottom centre; lets the pointer through.
std::shared_ptr<Sprite> makeHouseBanner();
// 800 × 480, takes every click beneath it; `onClose` runs when its close
// button is clicked. The more-apps page lists the studio's games instead.
std::shared_ptr<Sprite> makeHousePage(bool moreApps, std::function<void()> onClose);

}  // namespace rt
