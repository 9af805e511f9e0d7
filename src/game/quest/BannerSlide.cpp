/*
 * Slides a banner in and out with two tweens queued together, the second delayed; one 60 high runs
 * from y -60 to 0 and back.
 */
#include "game/quest/BannerSlide.hpp"

#include "runtime/tween/TweenEngine.hpp"

namespace quest {

void startBannerSlide(const std::shared_ptr<rt::DisplayObject>& banner, std::function<void()> done) {
  double above = -banner->height();
  banner->setY(above);
  rt::Tweener::to(banner, BANNER_SLIDE_SECONDS, {{"y", 0}}, rt::Ease::CircOut);
  rt::Tweener::to(banner, BANNER_SLIDE_SECONDS, {{"y", above}}, rt::Ease::CircOut, BANNER_OUT_AT_SECONDS,
                  std::move(done));
}

}  // namespace quest
