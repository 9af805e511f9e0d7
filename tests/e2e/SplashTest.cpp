// The real game in a window: it starts, and its developer splash shows.
#include <gtest/gtest.h>

#include <map>

#include "E2eHarness.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// Colours quantized to eight levels a channel.
std::uint32_t bucket(std::uint32_t rgb) { return rgb & 0xE0E0E0; }

std::map<std::uint32_t, double> histogram(const std::vector<std::uint32_t>& pixels) {
  std::map<std::uint32_t, double> h;
  for (auto p : pixels) h[bucket(p & 0xFFFFFF)] += 1.0 / pixels.size();
  return h;
}

// The splash logo's main colours, read from its own art: the colour groups
// that each cover at least 4% of the stage. Empty while the game's document
// class or the splash art is not built in (the window then shows no splash).
std::map<std::uint32_t, double> splashColours() {
  auto& reg = rt::ClassRegistry::instance();
  if (!reg.has("splashscreen.DeveloperSplashScreen") || !reg.has("core.Main")) return {};
  rt::HeadlessHost host;
  auto splash = reg.create("splashscreen.DeveloperSplashScreen");
  splash->gotoAndStop(2);
  host.stage().addChild(splash);
  std::map<std::uint32_t, double> main;
  for (auto [colour, share] : histogram(host.renderPixels()))
    if (share >= 0.04) main[colour] = share;
  return main;
}

}  // namespace

TEST_P(EndToEnd, GameOpensItsWindowAndShowsTheDeveloperSplash) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  auto expected = splashColours();
  e2e::Game game(x);
  ASSERT_TRUE(openWindow(game));
  e2e::Image last;
  bool shown = game.waitForStage(12, [&](const e2e::Image& img) {
    if (img.width != 800 || img.height != 480 || img.blank()) return false;
    auto seen = histogram(img.rgb);
    for (auto [colour, share] : expected)
      if (seen[colour] < share * 0.5) return false;
    return true;
  }, &last);
  EXPECT_TRUE(shown) << (expected.empty() ? "the window stayed blank" : "the splash logo's colours never showed")
                     << "; last stage picture " << last.width << "x" << last.height
                     << (last.blank() ? " (blank)" : "") << "\n" << game.logText();
  EXPECT_TRUE(game.running()) << game.logText();
}
