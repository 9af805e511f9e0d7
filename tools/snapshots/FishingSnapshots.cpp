// Snapshot scenes of the fishing places and the caught-fish scene.
#include <memory>
#include <string>

#include "Snapshot.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"

namespace {

// A loadout of choice, and quiet saves, so a scene shows what it is asked to.
class SnapshotServices : public FishingServices {
 public:
  SnapshotServices(int radar, int bait, int rod) : radar_(radar), bait_(bait), rod_(rod) {}
  int getIdRadarUsed() override { return radar_; }
  int getIdBaitUsed() override { return bait_; }
  int getIdRodUsed() override { return rod_; }
  void saveGame() override {}
  void addFishFound(int) override {}
  void addMonsterFishFound(int) override {}
  void addOwnedFishAmount(int) override {}

 private:
  int radar_, bait_, rod_;
};

// The loadout goes in before the screen is built, so the screen cannot meet an earlier scene's
// loadout even in its constructor. The radar follows the place: 0 at the lake, 3 at the ocean.
std::shared_ptr<FishingSceneAnimation> openPlace(rt::HeadlessHost& host, int place, int action, int fish = -1,
                                                 int size = -1, int rod = 1, int bait = 1) {
  FishingServices::use(std::make_shared<SnapshotServices>(place - 1, bait, rod));
  auto screen = std::make_shared<FishingSceneAnimation>(place, action, fish, size);
  host.stage().addChild(screen);
  return screen;
}

void pressOnWater(rt::HeadlessHost& host) {
  host.pointerDown(300, 320);
  host.pointerUp(300, 320);
}

// Places count from 1, so slot 0 is filler and the place number indexes the table directly.
const char* const PLACE_NAMES[] = {"", "lake", "river", "beach", "ocean"};

// The scenes register while the program's statics are initialised; the bool is there only to make
// that happen. The lambdas capture by value so that they can outlive the loop's locals.
const bool registered = [] {
  for (int place = 1; place <= 4; ++place) {
    std::string name = PLACE_NAMES[place];
    int rod = place;  // every rod shows somewhere
    // Idle, buttons in.
    snap::add("fishing_" + name, [place, rod](rt::HeadlessHost& host) {
      // The bait is 1 + place % 5, so the lake shows bait 2 and the ocean bait 5; the other scenes
      // here keep bait 1.
      openPlace(host, place, FishingSceneAnimation::ID_ACTION_THROW_BAIT, -1, -1, rod, 1 + place % 5);
      host.tick(70);
    });
    // The bar swinging, with the prompt to cast.
    snap::add("fishing_" + name + "_swing", [place, rod](rt::HeadlessHost& host) {
      auto screen = openPlace(host, place, FishingSceneAnimation::ID_ACTION_THROW_BAIT, -1, -1, rod);
      host.tick(70);
      host.clickObject(*screen->getChildByName("throwBait_btn"));
      host.tick(24);
    });
    // The bar swinging, then the cast in flight.
    snap::add("fishing_" + name + "_cast", [place, rod](rt::HeadlessHost& host) {
      auto screen = openPlace(host, place, FishingSceneAnimation::ID_ACTION_THROW_BAIT, -1, -1, rod);
      host.tick(70);
      host.clickObject(*screen->getChildByName("throwBait_btn"));
      // Same timing as the swing scene up to here, so the press comes 24 ticks after the button.
      host.tick(24);
      pressOnWater(host);
      host.tick(14);
    });
    // Reeling in a landed fish of this water.
    const int fishOfWater[] = {0, 15, 5, 6, 4};
    // The fish number is copied out of the table, because the array ends with this turn of the
    // loop: place 2 gives fish 5.
    snap::add("fishing_" + name + "_pull", [place, rod, fish = fishOfWater[place]](rt::HeadlessHost& host) {
      openPlace(host, place, FishingSceneAnimation::ID_ACTION_PULL_BAIT, fish, 1, rod);
      host.tick(44);
    });
    // The caught-fish scene, settled.
    const int monsterOfWater[] = {0, 18, 16, 13, 7};
    snap::add("gotfish_" + name, [place, fish = fishOfWater[place]](rt::HeadlessHost& host) {
      FishingServices::use(std::make_shared<SnapshotServices>(0, 1, 1));
      host.stage().addChild(std::make_shared<GotFishScene>(place, fish, 1));
      host.tick(160);
    });
    // The last argument is 2 here and 1 in the plain scene, and the fish comes from the other
    // table: the river shows fish 16 instead of 5.
    snap::add("gotfish_" + name + "_monster", [place, fish = monsterOfWater[place]](rt::HeadlessHost& host) {
      FishingServices::use(std::make_shared<SnapshotServices>(0, 1, 1));
      host.stage().addChild(std::make_shared<GotFishScene>(place, fish, 2));
      host.tick(160);
    });
  }
  return true;
}();

}  // namespace
