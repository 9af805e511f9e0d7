// The real game in a window: from the title, Play and then New Game lead into
// the game, and the stage shows the island map or the market park.
#include <gtest/gtest.h>

#include <cstdlib>

#include "E2eHarness.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// Where the two buttons stand on the stage.
constexpr double PLAY_X = 400, PLAY_Y = 262;
constexpr double NEW_GAME_X = 417.4, NEW_GAME_Y = 256.2;

// A headless picture of a screen, to hold the window's stage against.
std::vector<std::uint32_t> picture(const std::shared_ptr<rt::DisplayObject>& screen) {
  rt::HeadlessHost host;
  host.stage().addChild(screen);
  host.tick(2);
  return host.renderPixels();
}

// Share of the pixels within a few levels a channel of the reference.
double likeness(const e2e::Image& shot, const std::vector<std::uint32_t>& reference) {
  if (shot.rgb.size() != reference.size() || reference.empty()) return 0;
  size_t close = 0;
  for (size_t i = 0; i < reference.size(); ++i) {
    std::uint32_t a = shot.rgb[i] & 0xFFFFFF, b = reference[i] & 0xFFFFFF;
    bool near = true;
    for (int shift : {0, 8, 16}) near = near && std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 40;
    close += near;
  }
  return double(close) / reference.size();
}

}  // namespace

TEST(EndToEnd, PlayThenNewGameShowsTheMapOrTheMarket) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  DatabaseKAVMap::resetInstance();
  auto map = std::make_shared<KAVMap>();
  const auto mapPicture = picture(map);
  const auto marketPicture = picture(std::make_shared<EnviroZEL>());

  const auto titlePicture = picture(std::make_shared<MainMenuManager>());

  e2e::Game game(x);
  ASSERT_TRUE(game.waitForWindow(10)) << "no window; the game said:\n" << game.logText();
  // Loading screen and developer splash, then the title.
  ASSERT_TRUE(game.waitForStage(20, [&](const e2e::Image& img) { return likeness(img, titlePicture) > 0.6; }))
      << "the title never showed\n" << game.logText();
  ASSERT_TRUE(game.clickStage(PLAY_X, PLAY_Y));
  // The choice has slid in once the orange end of its New Game button (right of
  // the label) stands where it belongs.
  double orange = 0;
  ASSERT_TRUE(game.waitForStage(15, [&](const e2e::Image& img) {
    if (img.width != 800 || img.height != 480) return false;
    orange = img.crop(NEW_GAME_X + 70, NEW_GAME_Y - 8, 30, 16).share(0xFFB636, 48);
    return orange > 0.5;
  })) << "the new-game choice never showed (orange share " << orange << ")\n" << game.logText();
  e2e::sleepSeconds(0.5);
  ASSERT_TRUE(game.clickStage(NEW_GAME_X, NEW_GAME_Y));
  e2e::Image last;
  double bestMap = 0, bestMarket = 0;
  bool inGame = game.waitForStage(10, [&](const e2e::Image& img) {
    bestMap = std::max(bestMap, likeness(img, mapPicture));
    bestMarket = std::max(bestMarket, likeness(img, marketPicture));
    // The title matches either in under a tenth of its pixels; the welcome tip
    // that opens over the market darkens part of it, hence the low bar.
    return bestMap > 0.35 || bestMarket > 0.35;
  }, &last);
  EXPECT_TRUE(inGame) << "neither the map nor the market showed (likeness " << bestMap << " and " << bestMarket
                      << "); last stage picture " << last.width << "x" << last.height << "\n" << game.logText();
  EXPECT_TRUE(game.running()) << game.logText();
}
