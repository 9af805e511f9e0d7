/*
 * Paints any of the five baits at any size from one set of unit coordinates. paintBait looks up
 * the bait's size and colours, builds a Box that maps -1..1 onto that size, and draws the chosen
 * shape through the Box. The hook and eye helpers take the same Box, so they grow and move with
 * the body. Each shape is layered from back to front, and the hook comes last.
 */
#include "assets/ruvezuzivevad/BaitPainter.hpp"

#include <algorithm>

#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"

namespace art {
namespace {

// Colours of one bait, found at baitId - 1. The shapes use accent and detail for different things:
// detail is the spinner's wire, the rattle bait's spots and one edge of the metal jig's sheen.
struct BaitLook {
  std::uint32_t body, belly, accent, detail;
};
// Spinner, Vibration, Rattle Vibration, Metal Jig, Grub.
constexpr BaitLook kBaits[5] = {
    {0xF2C230, 0xFFF0A8, 0xE04A2A, 0xC9CED6},
    {0x2E9E5B, 0xDFF5C8, 0xF2E14A, 0x1E2A22},
    {0xE8502E, 0xFFE2B8, 0x2D5FB5, 0x1A1A1A},
    {0xB7C3CF, 0xF4F8FB, 0x5A7FA6, 0x6B7785},
    {0x9C5BC2, 0xD9B8EE, 0x6A2E91, 0x3E1A55},
};

// Maps the unit box (-1..1 both ways) onto the bait's box.
struct Box {
  // Centre and half extents. With cx = 50 and hw = 20, X(-1) is 30 and X(0.5) is 60; v grows
  // downwards, so Y(-1) is the top.
  double cx, cy, hw, hh;
  double X(double u) const { return cx + u * hw; }
  double Y(double v) const { return cy + v * hh; }
};

// The shank drops from (u, v) to 0.7, so v has to lie above that. The bend then turns left and the
// point rises to 0.6 at u - 0.4.
void hook(rt::Graphics& g, const Box& b, double u, double v) {
  g.lineStyle(std::max(1.0, b.hh * 0.12), 0x8A939C);
  g.moveTo(b.X(u), b.Y(v));
  g.lineTo(b.X(u), b.Y(0.7));
  g.curveTo(b.X(u), b.Y(0.98), b.X(u - 0.35), b.Y(0.9));
  g.lineTo(b.X(u - 0.4), b.Y(0.6));
  g.noLine();
}

// Sets no line style, so the caller must switch the line off first or both discs get an outline.
// The minimum radii keep a white rim on tiny baits: at hh = 5 they give 1.2 and 0.8.
void eye(rt::Graphics& g, const Box& b, double u, double v) {
  g.beginFill(0xFFFFFF);
  g.drawCircle(b.X(u), b.Y(v), std::max(1.2, b.hh * 0.16));
  g.beginFill(0x111111);
  g.drawCircle(b.X(u), b.Y(v), std::max(0.8, b.hh * 0.09));
  g.endFill();
}

}  // namespace

void paintBait(rt::Graphics& g, int baitId, double cx, double cy, double scale) {
  baitId = std::clamp(baitId, 1, 5);
  auto size = minigame::baitSize(baitId);
  double w = size.width * scale, h = size.height * scale;
  g.noLine();
  // An invisible rectangle makes the drawing take up the bait's whole box, even where the shape
  // leaves it empty.
  g.beginFill(0, 0);
  g.drawRect(cx - w / 2, cy - h / 2, w, h);
  g.endFill();
  const BaitLook& c = kBaits[baitId - 1];
  // The inset of 1.5 leaves room for the outlines. Width and height must stay above 3 after
  // scaling, or the half extents reach zero and the shape collapses or flips.
  Box b{cx, cy, w / 2 - 1.5, h / 2 - 1.5};
  g.lineStyle(1, 0x333333, 0.8);
  switch (baitId) {
    case 1:  // spinner: wire arm, blade, weighted head and skirt
      g.lineStyle(std::max(1.0, 0.8 * scale), c.detail);
      g.moveTo(b.X(-0.1), b.Y(-0.1));
      g.lineTo(b.X(0.35), b.Y(-0.85));
      g.lineTo(b.X(0.55), b.Y(-0.8));
      g.lineStyle(1, 0x7A6A20, 0.8);
      g.beginFill(c.belly);
      // drawEllipse takes a top-left corner and a full size, so the blade covers 0.3 to 1.0 across
      // and -1.0 to -0.25 down.
      g.drawEllipse(b.X(0.3), b.Y(-1.0), b.hw * 0.7, b.hh * 0.75);
      g.beginFill(c.body);
      g.drawCircle(b.X(-0.2), b.Y(0.1), b.hh * 0.32);
      g.beginFill(c.accent);
      g.drawPolygon({b.X(-0.05), b.Y(0.0), b.X(0.9), b.Y(-0.1), b.X(0.95), b.Y(0.35), b.X(-0.05), b.Y(0.3)});
      g.endFill();
      hook(g, b, -0.3, 0.2);
      break;
    case 2:
    case 3: {  // vibration lures: a flat fish-shaped body, the rattle one spotted
      g.beginLinearGradient({{0, c.body}, {1, c.belly}}, cx, b.Y(-1), cx, b.Y(1));
      g.moveTo(b.X(-1), b.Y(0));
      g.cubicCurveTo(b.X(-0.9), b.Y(-1), b.X(0.5), b.Y(-1), b.X(0.95), b.Y(-0.2));
      g.lineTo(b.X(0.95), b.Y(0.2));
      g.cubicCurveTo(b.X(0.5), b.Y(0.9), b.X(-0.9), b.Y(0.8), b.X(-1), b.Y(0));
      g.endFill();
      g.noLine();
      g.beginFill(c.accent);
      g.drawEllipse(b.X(-0.2), b.Y(-0.55), b.hw * 0.9, b.hh * 0.35);
      if (baitId == 3) {
        g.beginFill(c.detail, 0.8);
        for (double u : {-0.1, 0.25, 0.6}) g.drawCircle(b.X(u), b.Y(0.15), std::max(1.0, b.hh * 0.12));
      }
      g.endFill();
      eye(g, b, -0.7, -0.2);
      hook(g, b, 0.2, 0.3);
      break;
    }
    case 4:  // metal jig: a slim chrome slab, hung upright
      g.beginLinearGradient({{0, c.detail}, {0.5, c.belly}, {1, c.body}}, b.X(-1), cy, b.X(1), cy);
      g.moveTo(b.X(0), b.Y(-1));
      g.cubicCurveTo(b.X(0.9), b.Y(-0.7), b.X(0.7), b.Y(0.3), b.X(0.1), b.Y(0.55));
      g.cubicCurveTo(b.X(-0.6), b.Y(0.3), b.X(-0.8), b.Y(-0.6), b.X(0), b.Y(-1));
      g.endFill();
      g.noLine();
      g.beginFill(c.accent, 0.7);
      g.drawEllipse(b.X(-0.25), b.Y(-0.5), b.hw * 0.5, b.hh * 0.6);
      g.endFill();
      eye(g, b, 0.05, -0.65);
      hook(g, b, 0.1, 0.5);
      break;
    // After the clamp only bait 5 gets here.
    default:  // grub: a soft worm with a curly tail
      g.beginFill(c.body);
      g.moveTo(b.X(-1), b.Y(0));
      g.cubicCurveTo(b.X(-0.9), b.Y(-0.8), b.X(0.2), b.Y(-0.7), b.X(0.4), b.Y(-0.3));
      g.cubicCurveTo(b.X(0.6), b.Y(-1), b.X(1), b.Y(-0.6), b.X(0.9), b.Y(0.1));
      g.cubicCurveTo(b.X(0.85), b.Y(0.8), b.X(0.5), b.Y(0.4), b.X(0.35), b.Y(0.35));
      g.cubicCurveTo(b.X(0.1), b.Y(0.8), b.X(-0.9), b.Y(0.7), b.X(-1), b.Y(0));
      g.endFill();
      g.noLine();
      g.lineStyle(std::max(0.8, 0.7 * scale), c.accent, 0.8);
      for (double u : {-0.6, -0.35, -0.1, 0.15}) {
        g.moveTo(b.X(u), b.Y(-0.5));
        g.lineTo(b.X(u + 0.05), b.Y(0.5));
      }
      g.noLine();
      g.beginFill(0x9AA3AC);
      g.drawCircle(b.X(-0.8), b.Y(-0.05), b.hh * 0.35);
      g.endFill();
      hook(g, b, -0.8, 0.1);
      break;
  }
  g.noLine();
}

}  // namespace art
