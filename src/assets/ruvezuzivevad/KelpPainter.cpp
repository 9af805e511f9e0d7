#include "assets/ruvezuzivevad/KelpPainter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/common/ColourMix.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art {
namespace {

enum class Plant { Reed, Grass, Coral, Kelp };

// One water's look, rows by EnvironmentId.
struct WaterLook {
  std::uint32_t top, deep;           // backdrop
  std::uint32_t floor, floorShade;   // sea floor
  std::uint32_t plant, plantShade, plantLight, accent;
  Plant plantKind;
};
constexpr WaterLook kWaters[4] = {
    {0x6DB894, 0x1F5A48, 0x6E5A3A, 0x4E3E26, 0x4F9A3C, 0x2F6A26, 0x8CCB6A, 0xF2E27A, Plant::Reed},   // lake
    {0x79C3D2, 0x24606F, 0x8C8576, 0x5E584C, 0x5FA56A, 0x3A7448, 0x9AD49C, 0xB8C2C8, Plant::Grass},  // river
    {0x69DCE6, 0x1A8AA6, 0xF2D79B, 0xD9B573, 0xF27A6B, 0xC4544A, 0xFFB2A6, 0xB94FC0, Plant::Coral},  // beach
    {0x3C88C8, 0x154478, 0x4E6070, 0x36485A, 0x7E9A3E, 0x56702C, 0xA4BC54, 0xCFEFFF, Plant::Kelp},   // ocean
};

// A fixed scatter, so a layer looks the same on every trip.
struct Scatter {
  unsigned s;
  double next() {
    s = s * 1103515245u + 12345u;
    return ((s >> 8) & 0xFFFF) / 65535.0;
  }
};

constexpr double H = 480;

void blade(rt::Graphics& g, double x, double base, double height, double lean, double w, std::uint32_t c) {
  g.beginFill(c);
  g.moveTo(x - w / 2, base);
  g.curveTo(x - w / 2 + lean * 0.3, base - height * 0.6, x + lean, base - height);
  g.curveTo(x + w / 2 + lean * 0.3, base - height * 0.6, x + w / 2, base);
  g.endFill();
}

void kelpStalk(rt::Graphics& g, const WaterLook& w, double x, double base, double height, double scale) {
  g.lineStyle(4 * scale, w.plantShade);
  g.moveTo(x, base);
  g.curveTo(x + 20 * scale, base - height / 2, x - 6 * scale, base - height);
  g.noLine();
  for (int i = 1; i < 7; ++i) {  // fronds and their floats
    double t = i / 7.0;
    double px = x + std::sin(t * 3) * 10 * scale, py = base - height * t;
    double side = i % 2 ? 1 : -1;
    g.beginFill(i % 2 ? w.plant : w.plantLight);
    g.moveTo(px, py);
    g.curveTo(px + side * 34 * scale, py - 6 * scale, px + side * 40 * scale, py - 26 * scale);
    g.curveTo(px + side * 14 * scale, py - 16 * scale, px, py);
    g.endFill();
    g.beginFill(w.accent, 0.5);
    g.drawCircle(px + side * 6 * scale, py - 4 * scale, 3 * scale);
    g.endFill();
  }
}

void coral(rt::Graphics& g, const WaterLook& w, double x, double base, double size, Scatter& r) {
  std::uint32_t c = r.next() < 0.5 ? w.plant : w.accent;
  g.lineStyle(6 * size, c);
  for (int i = 0; i < 5; ++i) {
    double a = -1.2 + i * 0.6;
    g.moveTo(x, base);
    g.curveTo(x + std::sin(a) * 20 * size, base - 30 * size, x + std::sin(a) * 34 * size, base - (50 + 20 * r.next()) * size);
  }
  g.noLine();
  g.beginFill(w.plantLight, 0.9);
  g.drawEllipse(x - 26 * size, base - 18 * size, 52 * size, 22 * size);
  g.endFill();
}

void rock(rt::Graphics& g, double x, double base, double w, double h, std::uint32_t c, std::uint32_t shade) {
  g.lineStyle(1.5, shade, 0.8);
  g.beginFill(c);
  g.drawEllipse(x - w / 2, base - h, w, h * 1.4);
  g.endFill();
  g.noLine();
}

void plant(rt::Graphics& g, const WaterLook& w, double x, double base, double height, double scale, Scatter& r,
           bool dark) {
  std::uint32_t main = dark ? w.plantShade : w.plant;
  switch (w.plantKind) {
    case Plant::Reed:
      for (int i = 0; i < 5; ++i)
        blade(g, x + i * 7 * scale, base, height * (0.7 + 0.3 * r.next()), (r.next() - 0.5) * 30 * scale,
              6 * scale, i % 2 ? main : w.plantLight);
      g.beginFill(mixColour(0x7A4A22, w.plantLight, 0.5));  // cattail head, soft like its plant
      g.drawEllipse(x + 10 * scale, base - height * 0.9, 6 * scale, 20 * scale);
      g.endFill();
      break;
    case Plant::Grass:  // streaming water grass, bent by the current
      for (int i = 0; i < 6; ++i)
        blade(g, x + i * 5 * scale, base, height * (0.6 + 0.4 * r.next()), -40 * scale - 30 * r.next() * scale,
              5 * scale, i % 2 ? main : w.plantLight);
      rock(g, x + 10 * scale, base + 4, 40 * scale, 16 * scale, w.accent, w.floorShade);
      break;
    case Plant::Coral:
      if (r.next() < 0.6) {
        coral(g, w, x, base, scale, r);
      } else {  // sea grass and an anemone
        for (int i = 0; i < 4; ++i)
          blade(g, x + i * 6 * scale, base, height * 0.6, (r.next() - 0.5) * 20 * scale, 5 * scale, 0x5FA84A);
        g.beginFill(w.accent);
        g.drawEllipse(x - 14 * scale, base - 14 * scale, 28 * scale, 16 * scale);
        g.endFill();
      }
      break;
    case Plant::Kelp: kelpStalk(g, w, x, base, height, scale); break;
  }
}

// Sea floor along the bottom of a scrolling layer, repeating every period.
void seaFloor(rt::Graphics& g, const WaterLook& w, double top, std::uint32_t c, Scatter& r) {
  const double period = minigame::BACKGROUND_PERIOD, width = minigame::BACKGROUND_WIDTH;
  g.beginFill(c);
  g.moveTo(0, H);
  const int n = 32;
  for (int i = 0; i <= n * 3 / 2; ++i) {
    double x = i * period / n;
    g.lineTo(std::min(x, width), top + std::sin(x / period * 2 * M_PI * 3) * 8 + std::sin(x / period * 2 * M_PI * 7) * 4);
  }
  g.lineTo(width, H);
  g.endFill();
  g.beginFill(w.floorShade, 0.7);
  for (int i = 0; i < 24; ++i) {
    double x = r.next() * period, y = top + 14 + r.next() * (H - top - 16), s = 2 + r.next() * 4;
    for (double k : {0.0, period})
      if (x + k < width) g.drawEllipse(x + k - s, y - s / 2, 2 * s, s);
  }
  g.endFill();
}

// The plants stand behind the barriers and must never be taken for one: both
// scrolling layers are washed towards the water's light colour, the middle one
// (further off) more, so the dark, outlined barriers are the only dark shapes.
WaterLook washed(const WaterLook& w, double amount) {
  WaterLook h = w;
  for (std::uint32_t* c : {&h.plant, &h.plantShade, &h.plantLight, &h.accent})
    *c = mixColour(*c, mixColour(w.top, 0xFFFFFF, 0.2), amount);
  return h;
}

WaterLook hazy(const WaterLook& w) {
  WaterLook h = washed(w, 0.62);
  for (std::uint32_t* c : {&h.floor, &h.floorShade}) *c = mixColour(*c, w.deep, 0.4);
  return h;
}

void scrollingLayer(rt::Graphics& g, const WaterLook& near, bool front, int env) {
  Scatter r{static_cast<unsigned>(env * 7919 + (front ? 31 : 17))};
  const WaterLook w = front ? washed(near, 0.42) : hazy(near);
  const double period = minigame::BACKGROUND_PERIOD, width = minigame::BACKGROUND_WIDTH;
  double floorTop = front ? H - 34 : H - 70;
  if (!front) {
    // A paler floor further off.
    seaFloor(g, w, floorTop, mixColour(w.floorShade, w.deep, 0.45), r);
  } else {
    seaFloor(g, w, floorTop, w.floor, r);
  }
  // Kelp stands taller and wider than the other plants, so fewer of it.
  const int count = w.plantKind == Plant::Kelp ? (front ? 7 : 10) : (front ? 14 : 18);
  for (int i = 0; i < count; ++i) {
    double x = (i + r.next() * 0.8) * period / count;
    double height = front ? 60 + r.next() * 60 : 120 + r.next() * 120;
    double scale = front ? 1.2 : 0.9;
    Scatter copy = r;
    for (double k : {0.0, period}) {
      if (x + k - 60 > width) continue;
      Scatter same = copy;  // both copies drawn alike
      plant(g, w, x + k, floorTop + 10, height, scale, same, !front);
    }
    r = copy;
    r.next();
    r.next();
  }
}

// The still backdrop: the water's colour, light from the surface and far shapes.
void rearLayer(rt::Graphics& g, const WaterLook& w, int env) {
  const double W = 800;
  g.noLine();
  g.beginLinearGradient({{0, w.top}, {1, w.deep}}, 0, 0, 0, H);
  g.drawRect(0, 0, W, H);
  g.endFill();
  for (int i = 0; i < 5; ++i) {  // light shafts
    double x = 60 + i * 170;
    g.beginFill(0xFFFFFF, 0.07);
    g.drawPolygon({x, 0, x + 60, 0, x - 40 + i * 10, H * 0.8, x - 110 + i * 10, H * 0.8});
    g.endFill();
  }
  std::uint32_t far = mixColour(w.deep, w.top, 0.35);
  g.beginFill(far, 0.8);
  switch (env) {
    case 1:  // lake: lily pads at the surface and a far muddy bank
      g.moveTo(0, H);
      g.curveTo(200, H - 150, 420, H - 90);
      g.curveTo(620, H - 40, 800, H - 120);
      g.lineTo(800, H);
      g.endFill();
      // Lily pads seen from below; their stems faint, so none reads as a hanging barrier.
      g.beginFill(mixColour(w.plantShade, w.top, 0.55), 0.8);
      for (int i = 0; i < 6; ++i) g.drawEllipse(40 + i * 140, -6, 90, 18);
      g.endFill();
      g.lineStyle(1.5, mixColour(w.plantShade, w.top, 0.5), 0.22);
      for (int i = 0; i < 6; ++i) {
        g.moveTo(85 + i * 140, 8);
        g.curveTo(70 + i * 140, 200, 95 + i * 140, H - 100);
      }
      g.noLine();
      break;
    case 2:  // river: far boulders on a gravel bed
      for (int i = 0; i < 7; ++i) g.drawEllipse(-40 + i * 130, H - 120 - (i % 3) * 30, 150, 160);
      g.endFill();
      break;
    case 3:  // beach: a reef wall with coral heads
      g.moveTo(0, H);
      for (int i = 0; i <= 16; ++i) g.lineTo(i * 50, H - 110 - ((i * 37) % 5) * 18);
      g.lineTo(800, H);
      g.endFill();
      g.beginFill(mixColour(w.accent, w.deep, 0.55), 0.8);
      for (int i = 0; i < 8; ++i) g.drawCircle(50 + i * 100, H - 130 - (i % 3) * 20, 22);
      g.endFill();
      break;
    default:  // ocean: a wreck on the bottom and the underside of floating ice
      g.drawPolygon({120, H - 40, 170, H - 150, 430, H - 150, 470, H - 90, 520, H - 40});
      g.drawRect(260, H - 290, 8, 140);
      g.drawRect(200, H - 250, 130, 6);
      g.endFill();
      g.beginFill(mixColour(w.accent, w.top, 0.5), 0.6);
      g.drawPolygon({500, 0, 800, 0, 800, 60, 720, 140, 640, 90, 560, 60});
      g.drawPolygon({0, 0, 180, 0, 140, 50, 60, 80});
      g.endFill();
      break;
  }
}

}  // namespace

void paintKelp(rt::Graphics& g, KelpLayer layer, int environmentId) {
  int env = std::clamp(environmentId, 1, 4);
  const WaterLook& w = kWaters[env - 1];
  if (layer == KelpLayer::Rear) rearLayer(g, w, env);
  else scrollingLayer(g, w, layer == KelpLayer::Front, env);
}

}  // namespace art

namespace {

// The twelve holders: KelpBackground<Layer><EnvironmentId> in the layer's package.
bool registerKelpHolders() {
  struct Layer {
    art::KelpLayer layer;
    const char* prefix;
  };
  const Layer layers[] = {
      {art::KelpLayer::Front, "ruvezuzivevad.kelpbackgroundfront.KelpBackgroundFront"},
      {art::KelpLayer::Middle, "ruvezuzivevad.kelpbackgroundmiddle.KelpBackgroundMiddle"},
      {art::KelpLayer::Rear, "ruvezuzivevad.kelpbackgroundrear.KelpBackgroundRear"},
  };
  for (const auto& l : layers)
    for (int water = 1; water <= 4; ++water)
      rt::ClassRegistry::instance().add(std::string(l.prefix) + std::to_string(water), [l, water](rt::MovieClip& mc) {
        mc.placeShape(1, 1, [l, water](rt::Graphics& g) { art::paintKelp(g, l.layer, water); });
      });
  return true;
}

const bool registered = registerKelpHolders();

}  // namespace
