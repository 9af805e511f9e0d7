// Snapshots of the title menu, the island map and their pop-ups.
#include "Snapshot.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"

namespace {

// The map alone, at the origin given, with the quest level's locks.
void mapScene(rt::HeadlessHost& host, int origin, bool allOpen) {
  DatabaseKAVMap::resetInstance();
  if (allOpen)
    for (int p : {KAVMap::PLACE_BEACH, KAVMap::PLACE_RIVER, KAVMap::PLACE_SHIP})
      DatabaseKAVMap::getInstance().setPlaceToUnlocked(p);
  auto map = std::make_shared<KAVMap>();
  host.stage().addChild(map);
  map->setOrigin(origin, false);
  map->initKAVMap();
  map->updateAppearance();
  host.tick(2);
}

}  // namespace

SNAPSHOT("map_with_locks", [](rt::HeadlessHost& host) { mapScene(host, KAVMap::PLACE_MARKET, false); });
SNAPSHOT("map_all_open_at_ship", [](rt::HeadlessHost& host) { mapScene(host, KAVMap::PLACE_SHIP, true); });
SNAPSHOT("map_walking", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  KAVMap::getInstance()->onClickLake_btn();
  host.tick(60);
});
SNAPSHOT("map_villa_side", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  KAVMap::getInstance()->setX(-800);
  host.tick(1);
});
