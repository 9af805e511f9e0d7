// Frame cost of the renderer: 300 drawn clips moving about the stage and 30
// text fields (a few of them changing each frame), with and without the caches.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// A visitor-sized figure of a few gradient and stroked parts.
std::shared_ptr<rt::MovieClip> figure(int i) {
  // Each figure gets its own shirt colour, so the 300 clips are not copies of one picture. The
  // multiplication is unsigned and wraps; the remainder is taken before the base is added, so the
  // result stays between 0x204080 (i = 0) and 0x9FBFFE and never spills out of 24 bits.
  auto mc = std::make_shared<rt::MovieClip>();
  std::uint32_t shirt = 0x204080 + static_cast<std::uint32_t>(i * 2654435761u) % 0x7f7f7f;
  mc->placeShape(1, 1, [shirt](rt::Graphics& g) {
    g.lineStyle(1.5, 0x1a1a1a);
    g.beginLinearGradient({{0, shirt}, {1, 0x101820}}, 0, 0, 0, 30);
    g.drawRoundRect(-8, 0, 16, 26, 5);
    g.endFill();
    g.beginFill(0xf1c27d);
    g.drawCircle(0, -7, 7);
    g.endFill();
    g.moveTo(-6, 26);
    g.curveTo(-7, 34, -5, 40);
    g.moveTo(6, 26);
    g.curveTo(7, 34, 5, 40);
  });
  return mc;
}

struct Scene {
  rt::HeadlessHost host;
  std::vector<std::shared_ptr<rt::MovieClip>> figures;
  std::vector<std::shared_ptr<rt::TextField>> texts;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  int frame = 0;

  Scene() {
    auto floor = std::make_shared<rt::Shape>();
    floor->graphics().beginLinearGradient({{0, 0x9bd46a}, {1, 0x4f8a2e}}, 0, 0, 0, 480);
    floor->graphics().drawRect(0, 0, 800, 480);
    floor->graphics().endFill();
    // The floor goes on the stage first, so the figures and then the texts are drawn over it.
    host.stage().addChild(floor);
    for (int i = 0; i < 300; ++i) {
      figures.push_back(figure(i));
      host.stage().addChild(figures.back());
    }
    rt::TextFormat f;
    f.size = 14;
    f.color = 0xffffff;
    f.bold = true;
    for (int i = 0; i < 30; ++i) {
      texts.push_back(std::make_shared<rt::TextField>("Gold 12,345", f, 120, 22));
      texts.back()->setPosition(10 + (i % 6) * 130, 10 + (i / 6) * 26);
      host.stage().addChild(texts.back());
    }
  }
  ~Scene() { cairo_surface_destroy(target); }

  // Each figure follows its own path within x 40 to 760 and y 40 to 440. Three texts ten apart
  // change per frame: frame 1 rewrites fields 1, 11 and 21, so ten frames touch all 30 once.
  void step() {
    ++frame;
    for (size_t i = 0; i < figures.size(); ++i) {
      double t = frame * 0.02 + i;
      figures[i]->setPosition(400 + 360 * std::sin(t * 0.7), 240 + 200 * std::cos(t * 1.1));
    }
    for (int i = 0; i < 3; ++i) texts[(frame + i * 10) % 30]->setText("Gold " + std::to_string(frame * 7 + i));
    host.renderer().renderStage(target, host.stage());
  }
};

// The scene is built and warmed up outside the timed loop, and caching is set before the first
// step so that no frame is drawn in the wrong mode. Each benchmark gets its own scene and
// renderer.
void run(benchmark::State& state, bool caching) {
  Scene scene;
  scene.host.renderer().setCaching(caching);
  for (int i = 0; i < 5; ++i) scene.step();  // let the caches fill
  for (auto _ : state) scene.step();
  state.SetLabel("time = one frame");
}

void BM_Frame300ClipsAnd30Texts(benchmark::State& state) { run(state, true); }
void BM_Frame300ClipsAnd30TextsUncached(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(BM_Frame300ClipsAnd30Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame300ClipsAnd30TextsUncached)->Unit(benchmark::kMillisecond);
