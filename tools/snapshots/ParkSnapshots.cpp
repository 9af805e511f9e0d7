// Snapshot scenes of the market park: the empty park with its free plots, the
// park with five stocked stands and a crowd, a close look at the four stalls and
// their sellers, and the twenty visitor looks in their eight frames.
#include <memory>
#include <string>

#include "Snapshot.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/Stand.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

// A park at the busiest: every species caught (popularity 95) and a free ticket.
std::shared_ptr<EnviroZEL> openPark(rt::HeadlessHost& host, int ticketPrice = 0) {
  MathFunctions::seed(3);
  Stand::resetHeadPool();
  auto& state = GlobalVariableManager::getInstance();
  state.resetAllData();
  state.setUserMoney(12480);
  state.setTicketPrice(ticketPrice);
  auto& fish = DatabaseFish::getInstance();
  for (int i = 0; i < 20; ++i) {
    fish.arrayOfNumberOfFishCatched->set(i, 1);
    fish.arrayOfNumberOfMonsterFishCatched->set(i, 1);
  }
  auto park = std::make_shared<EnviroZEL>();
  host.stage().addChild(park);
  return park;
}

void stockAllStands(EnviroZEL& park) {
  const int types[] = {1, 2, 3, 4, 1};
  for (int slot = 1; slot <= 5; ++slot) {
    park.attachStandFromPanel(types[slot - 1], slot);
    if (auto s = park.getStandOnSlot(slot)) {
      for (int k = 1; k <= 5; ++k) s->setNumberOfGoodsStock(k, 400);
      s->updateFormulaAndStartNewCountingDown();
    }
  }
}

SNAPSHOT("park_empty", [](rt::HeadlessHost& host) {
  openPark(host, 2);
  host.tick(2);
});

SNAPSHOT("park_crowd", [](rt::HeadlessHost& host) {
  auto park = openPark(host);
  stockAllStands(*park);
  host.seconds(30);
  park->getStand(2)->showChoosenArrow_mc();
  host.tick(3);
});

SNAPSHOT("park_stalls_close", [](rt::HeadlessHost& host) {
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginFill(0x8FD16A);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  host.stage().addChild(bg);
  Stand::resetHeadPool();
  for (int t = 1; t <= 4; ++t) {
    auto s = std::make_shared<Stand>(0, 0, t, 1, 1, 1, t, 1, 1, false, t * 4 - 2, -1);
    s->setScale(2);
    s->setPosition(110 + (t - 1) * 190, 330);
    host.stage().addChild(s);
  }
  host.tick(2);
});

SNAPSHOT("park_visitor_looks", [](rt::HeadlessHost& host) {
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginFill(0xE9D3A6);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  host.stage().addChild(bg);
  for (int look = 1; look <= 20; ++look)
    for (int frame = 1; frame <= 8; ++frame) {
      auto clip = rt::ClassRegistry::instance().create("market.npczels.NPCZEL" + std::to_string(look));
      if (!clip) continue;
      clip->gotoAndStop(frame);
      // Ten looks a row, each with its four walking frames above its four standing ones.
      int col = (look - 1) % 10, row = (look - 1) / 10;
      const double scale = 0.95;
      clip->setScale(scale);
      clip->setPosition(14 + col * 79 + (frame - 1) % 4 * 17 - 69.9 * scale,
                        70 + row * 230 + (frame - 1) / 4 * 100 - 124.75 * scale);
      host.stage().addChild(clip);
    }
  host.tick(1);
});

SNAPSHOT("park_visitor_frames_zoom", [](rt::HeadlessHost& host) {
  auto bg = std::make_shared<rt::Shape>();
  bg->graphics().beginFill(0xE9D3A6);
  bg->graphics().drawRect(0, 0, 800, 480);
  bg->graphics().endFill();
  host.stage().addChild(bg);
  for (int frame = 1; frame <= 8; ++frame)
    for (int look : {3, 12}) {
      auto clip = rt::ClassRegistry::instance().create("market.npczels.NPCZEL" + std::to_string(look));
      clip->gotoAndStop(frame);
      clip->setScale(3);
      clip->setPosition(60 + (frame - 1) * 95 - 69.9 * 3, (look == 3 ? 220 : 450) - 124.75 * 3);
      host.stage().addChild(clip);
    }
  host.tick(1);
});

}  // namespace
