// Snapshots of the catch minigame: a trip at each water, every species at three
// sizes, and the barriers and baits of each water.
#include <string>

#include "Snapshot.hpp"
#include "assets/common/FishPainter.hpp"
#include "assets/ruvezuzivevad/BaitPainter.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "support/MinigamePlayer.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

std::shared_ptr<rt::Shape> backdrop(std::uint32_t top, std::uint32_t bottom) {
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginLinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 480);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  return bg;
}

void label(rt::Stage& stage, const std::string& text, double x, double y, double width) {
  rt::TextFormat f;
  f.size = 10;
  f.color = 0xFFFFFF;
  f.align = rt::TextAlign::Center;
  auto t = std::make_shared<rt::TextField>(text, f, width, 14);
  t->setPosition(x, y);
  stage.addChild(t);
}

SNAPSHOT("minigame_fish_sheet", [](rt::HeadlessHost& host) {
  auto& stage = host.stage();
  stage.addChild(backdrop(0x3FB6D9, 0x0D4E80));
  // Five columns of four species; in each cell baby, normal and monster.
  for (int id = 1; id <= 20; ++id) {
    int col = (id - 1) % 4, row = (id - 1) / 4;
    double cx = 10 + col * 197, cy = 10 + row * 94;
    auto cell = std::make_shared<rt::Shape>();
    auto& g = cell->graphics();
    g.beginFill(0xFFFFFF, 0.08);
    g.drawRoundRect(cx, cy, 190, 88, 8);
    g.endFill();
    art::paintFish(g, id, 0, {cx + 22, cy + 50, 0.55});
    art::paintFish(g, id, 1, {cx + 70, cy + 50, 0.55});
    art::paintFish(g, id, 2, {cx + 140, cy + 46, 0.55});
    stage.addChild(cell);
    label(stage, std::to_string(id) + " " + art::fishLook(id).name, cx, cy + 74, 190);
  }
  host.tick(1);
});

SNAPSHOT("minigame_barriers", [](rt::HeadlessHost& host) {
  auto& stage = host.stage();
  stage.addChild(backdrop(0x3FB6D9, 0x0D4E80));
  // Each water: its four upper barriers hanging, its four lower ones rising.
  for (int water = 1; water <= 4; ++water) {
    for (int n = 1; n <= 4; ++n) {
      double x = 30 + (water - 1) * 200 + (n - 1) * 46;
      auto upper = rt::ClassRegistry::instance().create("ruvezuzivevad.barrier.Barrier" +
                                                        std::to_string((water - 1) * 10 + 5 + n));
      auto lower = rt::ClassRegistry::instance().create("ruvezuzivevad.barrier.Barrier" +
                                                        std::to_string((water - 1) * 10 + n));
      upper->setPosition(x, 170 - 440);
      lower->setPosition(x, 300);
      stage.addChild(upper);
      stage.addChild(lower);
    }
  }
  auto baits = std::make_shared<rt::Shape>();
  for (int b = 1; b <= 5; ++b) art::paintBait(baits->graphics(), b, 250 + b * 50, 235, 1.5);
  stage.addChild(baits);
  host.tick(1);
});

}  // namespace

namespace {

// A trip at each water, mid-way: the scripted player steers until a few pairs
// and a fish are on screen.
void midTrip(rt::HeadlessHost& host, int env, unsigned seed, int frames) {
  MathFunctions::seed(seed);
  GlobalVariableManager::getInstance().resetAllData();
  GlobalVariableManager::getInstance().setIdRadarUsed(env == 4 ? 3 : env - 1);
  GlobalVariableManager::getInstance().setIdRodUsed(4);
  auto game = std::make_shared<RuvezuZivevadManager>(env, 1);
  host.stage().addChild(game);
  while (game->getBait() && game->getBait()->y() <= 0) host.tick();
  host.click(400, 240);
  for (int i = 0; i < frames && !game->hasReported(); ++i) {
    if (minigame_player::wantsTap(*game)) host.click(400, 240);
    host.tick();
  }
}

// Each water at its busiest: a strong throw played by the scripted player, shown
// at the frame with the most barriers and fish on screen (found by a first run).
int piecesInView(const RuvezuZivevadManager& game) {
  int n = 0;
  for (int i = 0; i < game.getNumberOfBarrier(); ++i) n += game.getBarrier(i)->x() > -20 && game.getBarrier(i)->x() < 820;
  for (int i = 0; i < game.getNumberOfFlappyFish(); ++i)
    n += game.getFlappyFish(i)->x() > -40 && game.getFlappyFish(i)->x() < 840;
  return n;
}

std::shared_ptr<RuvezuZivevadManager> startTrip(rt::HeadlessHost& host, int env, unsigned seed) {
  MathFunctions::seed(seed);
  GlobalVariableManager::getInstance().resetAllData();
  GlobalVariableManager::getInstance().setIdRodUsed(4);
  auto game = std::make_shared<RuvezuZivevadManager>(env, 1);
  host.stage().addChild(game);
  while (game->getBait() && game->getBait()->y() <= 0) host.tick();
  host.click(400, 240);
  return game;
}

void densestMoment(rt::HeadlessHost& host, int env, unsigned seed) {
  auto game = startTrip(host, env, seed);
  int best = 0, bestFrame = 0;
  for (int f = 0; f < 3000 && !game->hasReported() && game->getBait(); ++f) {
    if (minigame_player::wantsTap(*game, false)) host.click(400, 240);
    host.tick();
    if (int n = piecesInView(*game); n > best) best = n, bestFrame = f;
  }
  game->remove();
  host.stage().removeChild(game.get());
  host.tick(70);  // the first run's messages and sounds are over
  game = startTrip(host, env, seed);
  for (int f = 0; f <= bestFrame; ++f) {
    if (minigame_player::wantsTap(*game, false)) host.click(400, 240);
    host.tick();
  }
}

SNAPSHOT("minigame_densest_lake", [](rt::HeadlessHost& host) { densestMoment(host, 1, 5); });
SNAPSHOT("minigame_densest_river", [](rt::HeadlessHost& host) { densestMoment(host, 2, 5); });
SNAPSHOT("minigame_densest_beach", [](rt::HeadlessHost& host) { densestMoment(host, 3, 5); });
SNAPSHOT("minigame_densest_ocean", [](rt::HeadlessHost& host) { densestMoment(host, 4, 5); });

// The moment a fish bites: "FISH ON!" has bounced in, the play goes on beside it.
SNAPSHOT("minigame_fish_on", [](rt::HeadlessHost& host) {
  auto game = startTrip(host, 3, 7);
  for (int f = 0; f < 3000 && !game->hasReported() && game->getBait() && game->getBait()->isAvailable(); ++f) {
    if (minigame_player::wantsTap(*game)) host.click(400, 240);
    host.tick();
  }
  for (int f = 0; f < 10 && !game->hasReported(); ++f) {
    if (minigame_player::wantsTap(*game)) host.click(400, 240);
    host.tick();
  }
});

SNAPSHOT("minigame_lake", [](rt::HeadlessHost& host) { midTrip(host, 1, 3, 330); });
SNAPSHOT("minigame_river", [](rt::HeadlessHost& host) { midTrip(host, 2, 3, 300); });
SNAPSHOT("minigame_beach", [](rt::HeadlessHost& host) { midTrip(host, 3, 3, 280); });
SNAPSHOT("minigame_ocean", [](rt::HeadlessHost& host) { midTrip(host, 4, 3, 300); });

}  // namespace

namespace {

// Close-ups: normal and monster side by side, four species a row.
SNAPSHOT("minigame_fish_closeup", [](rt::HeadlessHost& host) {
  auto& stage = host.stage();
  stage.addChild(backdrop(0x3FB6D9, 0x0D4E80));
  auto sheet = std::make_shared<rt::Shape>();
  const int ids[] = {2, 7, 9, 11, 13, 17, 19, 20};
  for (int i = 0; i < 8; ++i) {
    double cx = 100 + (i % 4) * 200, cy = 70 + (i / 4) * 240;
    art::paintFish(sheet->graphics(), ids[i], 1, {cx, cy, 1.2});
    art::paintFish(sheet->graphics(), ids[i], 2, {cx, cy + 110, 1.1});
  }
  stage.addChild(sheet);
  host.tick(1);
});

}  // namespace

namespace {

// A river trip whose player lets go: the bait drops onto a lower barrier and the
// line-break message has bounced in.
SNAPSHOT("minigame_line_break", [](rt::HeadlessHost& host) {
  midTrip(host, 2, 3, 250);
  for (int i = 0; i < 120; ++i) {
    host.tick();
    auto* game = dynamic_cast<RuvezuZivevadManager*>(host.stage().getChildAt(host.stage().numChildren() - 1).get());
    if (game && game->getNumberOfFishOnScene() > 0 && game->isGamePaused()) {
      host.tick(20);
      break;
    }
  }
});

}  // namespace
