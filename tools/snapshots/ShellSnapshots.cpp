// Snapshot scenes of the shell: loading screen, developer splash, the tips
// pop-up on each of its frames, the day display on the map and in the park,
// and the wipe in the middle of its slide.
#include <memory>
#include <string>

#include "Snapshot.hpp"
#include "assets/common/Palette.hpp"
#include "assets/core/SceneryArt.hpp"
#include "game/core/DayInfo.hpp"
#include "game/core/PopUp_Intercontent.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/Preloader.hpp"
#include "game/splashscreen/DeveloperSplashScreen.hpp"
#include "runtime/display/Shape.hpp"

namespace {
// A plain outdoor backdrop, so that pop-ups are seen over something.
void backdrop(rt::HeadlessHost& host) {
  auto bay = std::make_shared<rt::Shape>();
  art::scenery::paintSkyAndSea(bay->graphics(), 260);
  art::scenery::paintIsland(bay->graphics(), 400, 260, 1.4);
  host.stage().addChild(bay);
}

SNAPSHOT("shell_loading_screen", [](rt::HeadlessHost& host) {
  host.stage().addChild(std::make_shared<Preloader>());
  host.tick(2);
});

SNAPSHOT("shell_developer_splash", [](rt::HeadlessHost& host) {
  host.stage().addChild(std::make_shared<DeveloperSplashScreen>());
  host.seconds(2);
});

const bool tipScenes = [] {
  for (int id = 1; id <= PopUp_TipsAndTutorial::NUMBER_OF_TUTORIALS; ++id)
    snap::add("shell_tip_" + std::string(id < 10 ? "0" : "") + std::to_string(id), [id](rt::HeadlessHost& host) {
      backdrop(host);
      host.stage().addChild(std::make_shared<PopUp_TipsAndTutorial>(id));
      host.tick(1);
    });
  return true;
}();

SNAPSHOT("shell_day_display", [](rt::HeadlessHost& host) {
  backdrop(host);
  const double fractions[4] = {0.1, 0.25, 0.6, 0.95};
  for (int i = 0; i < 4; ++i) {
    auto day = std::make_shared<DayInfo>();
    day->updateDay(1 + i * 9);
    day->updateCircularLoader(fractions[i]);
    day->setPosition(120 + i * 190, 80 + (i % 2) * 60);
    host.stage().addChild(day);
  }
  auto park = std::make_shared<DayInfo>();
  park->updateDay(124);
  park->updateCircularLoader(0.5);
  park->setPosition(254, 330.7);
  park->setScale(0.88);
  host.stage().addChild(park);
});

SNAPSHOT("shell_wipe", [](rt::HeadlessHost& host) {
  backdrop(host);
  auto wipe = std::make_shared<PopUp_Intercontent>();
  wipe->setPosition(400, 240);
  host.stage().addChild(wipe);
  host.seconds(0.75);  // 0.3 s still, then most of the way into the slide
});

SNAPSHOT("shell_wipe_covering", [](rt::HeadlessHost& host) {
  backdrop(host);
  auto wipe = std::make_shared<PopUp_Intercontent>();
  wipe->setPosition(400, 240);
  host.stage().addChild(wipe);
  host.tick(3);
});
}  // namespace

#include "game/core/Main.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"

namespace {
// The whole shell after start-up, scrolled to the map, with the day display in
// its place and the island tip over it.
SNAPSHOT("shell_map_with_day_display", [](rt::HeadlessHost& host) {
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);
  if (auto menu = main->getMainMenuManager()) menu->setY(-480);
  if (auto day = DayInfo::getInstance()) {
    day->updateDay(12);
    day->updateCircularLoader(0.4);
  }
  main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_ISLAND_AND_PLACES_EXPLANATION);
  host.tick(1);
});
}  // namespace
