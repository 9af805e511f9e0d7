#include "FakeHubServices.hpp"

#include "game/database/DatabaseKAVMap.hpp"

// Opens places by level as the quest engine does, refreshing the map after each.
void FakeHubServices::updateToUnlockPlaces() {
  calls.push_back("unlock");
  auto& table = DatabaseKAVMap::getInstance();
  const int rules[][2] = {{KAVMap::PLACE_RIVER, 5}, {KAVMap::PLACE_BEACH, 8}, {KAVMap::PLACE_SHIP, 10}};
  for (auto& [place, from] : rules)
    if (level >= from && !table.isPlaceUnlocked(place)) {
      table.setPlaceToUnlocked(place);
      calls.push_back("opened:" + std::to_string(place));
      if (auto* map = KAVMap::getInstance()) map->updateAppearance();
    }
}
