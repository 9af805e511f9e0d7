// The developer's splash: frame 1 is empty, frame 2 the studio logo on a warm
// cream backdrop: a round teal badge with a gold rim, a leaping fish over a
// wave, and the studio's name under it.
#include <cmath>
#include <numbers>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
using namespace art;
namespace w = art::widgets;

constexpr std::uint32_t TEAL = 0x138A8A;
constexpr std::uint32_t TEAL_DARK = 0x0B5B66;
constexpr std::uint32_t CORAL = 0xFF7A4D;

void paintBackdrop(rt::Graphics& g) {
  g.noLine();
  g.beginRadialGradient({{0, 0xFFFDF6}, {0.7, 0xFCEFD8}, {1, 0xF2DDBA}}, 400, 220, 520);
  g.drawRect(0, 0, 800, 480);
  g.endFill();
}

void paintBadge(rt::Graphics& g, double cx, double cy, double r) {
  g.noLine();
  g.beginFill(palette::SHADOW, 0.18);
  g.drawCircle(cx + 4, cy + 8, r + 8);
  g.endFill();
  g.beginLinearGradient({{0, palette::GOLD}, {1, palette::GOLD_DARK}}, 0, cy - r - 8, 0, cy + r + 8);
  g.drawCircle(cx, cy, r + 8);
  g.endFill();
  g.beginRadialGradient({{0, w::shade(TEAL, 0.3)}, {1, TEAL_DARK}}, cx, cy, r, cx - r * 0.3, cy - r * 0.4);
  g.drawCircle(cx, cy, r);
  g.endFill();
  // Wave across the lower part of the badge.
  g.beginFill(0x2FC1C9);
  g.moveTo(cx - r * 0.92, cy + r * 0.3);
  g.cubicCurveTo(cx - r * 0.5, cy + r * 0.05, cx - r * 0.25, cy + r * 0.55, cx + r * 0.1, cy + r * 0.3);
  g.cubicCurveTo(cx + r * 0.45, cy + r * 0.05, cx + r * 0.65, cy + r * 0.45, cx + r * 0.92, cy + r * 0.3);
  g.cubicCurveTo(cx + r * 0.7, cy + r * 0.85, cx - r * 0.7, cy + r * 0.85, cx - r * 0.92, cy + r * 0.3);
  g.endFill();
  g.lineStyle(4, palette::FOAM, 0.9);
  g.moveTo(cx - r * 0.92, cy + r * 0.3);
  g.cubicCurveTo(cx - r * 0.5, cy + r * 0.05, cx - r * 0.25, cy + r * 0.55, cx + r * 0.1, cy + r * 0.3);
  g.cubicCurveTo(cx + r * 0.45, cy + r * 0.05, cx + r * 0.65, cy + r * 0.45, cx + r * 0.92, cy + r * 0.3);
  g.noLine();
  // The leaping fish: a curved body arching from lower left to upper right.
  g.beginLinearGradient({{0, 0xFFB36B}, {1, CORAL}}, cx - r * 0.5, cy, cx + r * 0.5, cy - r * 0.4);
  g.moveTo(cx - r * 0.55, cy + r * 0.12);
  g.cubicCurveTo(cx - r * 0.35, cy - r * 0.55, cx + r * 0.3, cy - r * 0.62, cx + r * 0.5, cy - r * 0.22);
  g.cubicCurveTo(cx + r * 0.25, cy - r * 0.2, cx - r * 0.2, cy - r * 0.15, cx - r * 0.55, cy + r * 0.12);
  g.endFill();
  // Tail fin at the lower end.
  g.beginFill(CORAL);
  g.drawPolygon({cx - r * 0.5, cy + r * 0.08, cx - r * 0.78, cy + r * 0.02, cx - r * 0.62, cy + r * 0.34});
  g.endFill();
  // Dorsal fin and eye.
  g.beginFill(w::shade(CORAL, -0.15));
  g.drawPolygon({cx - r * 0.05, cy - r * 0.47, cx + r * 0.08, cy - r * 0.7, cx + r * 0.2, cy - r * 0.45});
  g.endFill();
  g.beginFill(0xFFFFFF);
  g.drawCircle(cx + r * 0.33, cy - r * 0.33, r * 0.07);
  g.endFill();
  g.beginFill(palette::TEXT_DARK);
  g.drawCircle(cx + r * 0.35, cy - r * 0.33, r * 0.035);
  g.endFill();
  // Splash drops.
  g.beginFill(palette::FOAM);
  g.drawCircle(cx - r * 0.62, cy + r * 0.02 - r * 0.2, r * 0.05);
  g.drawCircle(cx - r * 0.72, cy - r * 0.12, r * 0.035);
  g.drawCircle(cx + r * 0.62, cy - r * 0.02, r * 0.04);
  g.endFill();
  // A gloss arc on the top of the badge.
  g.beginLinearGradient({{0, 0xFFFFFF, 0.35}, {1, 0xFFFFFF, 0}}, 0, cy - r, 0, cy - r * 0.2);
  g.drawEllipse(cx - r * 0.7, cy - r * 0.95, r * 1.4, r * 0.7);
  g.endFill();
}

void paintSplash(rt::MovieClip& mc) {
  mc.setTotalFrames(2);
  mc.placeShape(2, 2, [](rt::Graphics& g) {
    paintBackdrop(g);
    paintBadge(g, 400, 190, 110);
  });
  mc.place(2, 2, "name_txt",
           [] { return w::makeShadowText("TARVICK GAMES", w::titleStyle(44, TEAL_DARK), 600, 0.15); },
           rt::Placement{400, 368});
  mc.place(2, 2, "tagline_txt",
           [] { return w::makeShadowText("made with love by the seaside", w::bodyStyle(18, w::shade(TEAL_DARK, 0.2)), 500, 0); },
           rt::Placement{400, 410});
}
RT_REGISTER_ART("splashscreen.DeveloperSplashScreen", paintSplash);
}  // namespace
