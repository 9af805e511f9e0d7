#pragma once
// The people of the park, drawn from rows of look tables: the twenty visitor
// looks (walking and standing, seen from the front or the back, facing right;
// the left-facing frames mirror them) and the eighteen seller heads with the
// four shirt and apron colours. Every figure stands with its feet on (0, 0).
#include <array>
#include <cstdint>

#include "runtime/display/Graphics.hpp"

namespace art::park {

struct VisitorLook {
  std::uint32_t skin, hair;
  int hairStyle;  // 0 short, 1 long, 2 bun, 3 cropped, 4 ponytail, 5 curly
  std::uint32_t shirt, legs;
  bool skirt;
  int hat;  // 0 none, 1 cap, 2 sun hat, 3 beanie
  std::uint32_t hatColor, bag;  // bag 0: none
};
extern const std::array<VisitorLook, 20> VISITOR_LOOKS;

// A visitor facing right; `front`: seen from the front (walking or standing
// downwards), else from the back; `stride` -1..1 spreads the legs.
void drawVisitor(rt::Graphics& g, const VisitorLook& look, bool front, double stride);

struct SellerHead {
  std::uint32_t skin, hair;
  int hairStyle;  // as visitors
  bool beard, moustache, glasses;
  int hat;  // 0 none, 1 bandana, 2 cap, 3 fisher hat
  std::uint32_t hatColor;
};
extern const std::array<SellerHead, 18> SELLER_HEADS;
// Seller colours by colour id 1..4 (green, gray, yellow, dark blue); entry 0 unused.
extern const std::array<std::uint32_t, 5> SELLER_COLOURS;

// A head seen from the front, centred on (cx, cy) with radius r.
void drawHeadFront(rt::Graphics& g, const SellerHead& head, double cx, double cy, double r);
// The upper body of a seller (shirt) and the apron over it, for a figure whose
// shoulders are at y = -shoulder and that is `scale` times the park size.
void drawSellerShirt(rt::Graphics& g, std::uint32_t colour, double scale);
void drawSellerApron(rt::Graphics& g, std::uint32_t colour, double scale);

}  // namespace art::park
