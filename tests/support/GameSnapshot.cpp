/*
 * Copies what a save should bring back into plain values and compares two such copies. `take`
 * reads the state singletons and the managers held by the given shell in ascending id order, so
 * the same index in two snapshots means the same fish, item or slot. `differences` can then
 * compare whole vectors, and it returns labels rather than values.
 */
#include "support/GameSnapshot.hpp"

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandSaveText.hpp"
#include "game/quest/QuestManager.hpp"

// A shell without a quest manager, achievement manager or park leaves the matching vectors empty,
// so its snapshot differs from one taken with them present.
GameSnapshot GameSnapshot::take(const Main& main) {
  auto& s = GlobalVariableManager::getInstance();
  GameSnapshot g;
  g.gold = s.getUserMoney();
  g.day = s.getDay();
  g.tick = s.getSubdayCounter();
  g.level = s.getCurrentLevelQuest();
  g.ticketPrice = s.getTicketPrice();
  g.rod = s.getIdRodUsed();
  g.bait = s.getIdBaitUsed();
  g.radar = s.getIdRadarUsed();
  g.villa = s.isHasConqueredTheVilla();
  if (auto q = main.getQuestManager())
    for (int level = 1; level <= 12; ++level)
      for (int i = 1; i <= q->getNumberOfQuestInLevel(level); ++i) g.questFlags.push_back(q->isQuestCompleted(level, i));
  if (auto a = main.getAchievementManager())
    for (int id = 1; id <= DatabaseAchievement::NUMBER_OF_ACHIEVEMENT; ++id)
      g.achievementFlags.push_back(a->isAchievementCompleted(id));
  auto& fish = DatabaseFish::getInstance();
  for (int f = 1; f <= DatabaseFish::NUMBER_OF_FISH; ++f) {
    g.caught.push_back(fish.getNumberOfFoundFish(f));
    g.monsters.push_back(fish.getNumberOfMonsterFoundFish(f));
    g.owned.push_back(s.getOwnedFishAmount(f));
  }
  for (int id = 1; id <= DatabaseEquipmentShop::NUMBER_OF_EQUIPMENT; ++id)
    g.gear.push_back(DatabaseEquipmentShop::getInstance().getIdEquipmentStatus(id));
  if (auto park = main.getEnviroZEL())
    for (int slot = 1; slot <= Stand::NUMBER_OF_SLOTS; ++slot)
      g.stands.push_back(park->getStandOnSlot(slot) ? StandSaveText::write(*park->getStandOnSlot(slot)) : "");
  for (int tip = 1; tip <= 15; ++tip) g.tips.push_back(main.isTutorialHasBeenShown(tip));
  return g;
}

// Not symmetric: this is the earlier snapshot and `b` the later one. From day 7 at tick 999, `b`
// may hold day 7 or 8; from day 7 at tick 998, only day 7 passes.
std::vector<std::string> GameSnapshot::differences(const GameSnapshot& b) const {
  std::vector<std::string> out;
  auto check = [&](const char* what, bool same) {
    if (!same) out.emplace_back(what);
  };
  check("gold", gold == b.gold);
  // A tick of 999 ends its day as the clock starts again.
  check("day", day == b.day || (tick >= 999 && b.day == day + 1));
  check("quest level", level == b.level);
  check("ticket price", ticketPrice == b.ticketPrice);
  check("equipment in use", rod == b.rod && bait == b.bait && radar == b.radar);
  check("villa", villa == b.villa);
  check("quest flags", questFlags == b.questFlags);
  check("achievements", achievementFlags == b.achievementFlags);
  check("fish caught", caught == b.caught && monsters == b.monsters);
  check("owned fish", owned == b.owned);
  check("gear", gear == b.gear);
  // Runs to the end of the longer list: 3 stands against 5 reports slots 4 and 5, besides those of
  // the first three whose text differs.
  for (size_t i = 0; i < stands.size() || i < b.stands.size(); ++i)
    if (i >= stands.size() || i >= b.stands.size() || stands[i] != b.stands[i])
      out.push_back("stand on slot " + std::to_string(i + 1));
  check("tips shown", tips == b.tips);
  return out;
}
