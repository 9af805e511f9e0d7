#include "assets/core/AppIconArt.hpp"

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "runtime/display/Shape.hpp"

namespace art {

std::shared_ptr<rt::MovieClip> makeAppIcon(int size) {
  auto mc = std::make_shared<rt::MovieClip>();
  auto badge = std::make_shared<rt::Shape>();
  auto& g = badge->graphics();
  const double s = size, c = s / 2;
  g.noLine();
  g.beginLinearGradient({{0, palette::WATER_LIGHT, 1}, {1, palette::WATER_DEEP, 1}}, 0, 0, 0, s);
  g.drawCircle(c, c, s * 0.47);
  g.endFill();
  g.lineStyle(s * 0.04, palette::GOLD);
  g.drawCircle(c, c, s * 0.45);
  const rt::Rect box = fishBox(3, FISH_SIZE_NORMAL);
  paintFish(g, 3, FISH_SIZE_NORMAL, FishPose{c, c, s * 0.72 / box.width, true, 0.3});
  mc->addChild(badge);
  return mc;
}

}  // namespace art
