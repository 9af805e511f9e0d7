/*
 * Combines constant facts about twenty fish with two lists of counters, one for all catches and
 * one for monster catches, both indexed by fish id - 1. A catch enters through addFishFound, or
 * through addMonsterFishFound, which calls the former itself; a caller must not use both for one
 * fish. Each first raises the counters here and in GlobalVariableManager, then reports the new
 * totals to the quests and achievements. That order matters, because the reports read the counters
 * back instead of using the amount just added.
 */
#include "game/database/DatabaseFish.hpp"

#include <memory>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/WholeCount.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
using F = DatabaseFish;
// Short names for the table and the reports. The values start at 1, so an index into
// ARRAY_OF_FISH_IN_ENVIRONMENT is the environment less 1.
constexpr int LAKE = F::ID_ENVIRONMENT_LIVING_LAKE, RIVER = F::ID_ENVIRONMENT_LIVING_RIVER,
              BEACH = F::ID_ENVIRONMENT_LIVING_BEACH, OCEAN = F::ID_ENVIRONMENT_LIVING_OCEAN;
constexpr int ID_TUTORIAL_HAVE_COMPLETED_THE_1ST_LEVEL = PopUp_TipsAndTutorial::ID_TUTORIAL_HAVE_COMPLETED_THE_1ST_LEVEL;

// name, conservation status, water, weight, breeding delay, offspring, popularity, description
const DatabaseFish::Row ROWS[F::NUMBER_OF_FISH] = {
    {"Arowana", 2, RIVER, 0.75, 10, 1, 4,
     "A bony-tongued fish of slow tropical rivers. Its long, flat body is armoured with large mirror-like scales, "
     "and two barbels jut from its lower jaw. It cruises just under the surface and can leap well clear of the "
     "water to snatch insects and small birds from overhanging branches."},
    {"Baracuda", 2, OCEAN, 1.5, 10, 1, 4,
     "A long, torpedo-shaped hunter of warm open seas, silver with faint dark bars. Its jutting lower jaw carries "
     "rows of fang-like teeth. It waits almost motionless, then strikes at shoals with a burst of speed that few "
     "fish can match."},
    {"Blue Gill", 1, LAKE, 0.5, 10, 1, 4,
     "A small, deep-bodied sunfish of weedy lakes and ponds, named for the dark blue flap at the edge of its gill "
     "cover. Males guard round nests fanned out in the shallows. It takes almost any small bait, which makes it the "
     "first catch of many young anglers."},
    {"Skipjack Tuna", 1, OCEAN, 0.75, 10, 1, 4,
     "A compact, streamlined tuna of the open ocean, steel blue above with dark stripes along its silver belly. It "
     "travels in vast schools that churn the surface while feeding, and it never stops swimming, since it must move "
     "to breathe."},
    {"Cat Fish", 1, RIVER, 0.75, 10, 1, 4,
     "A scaleless bottom dweller of muddy rivers, known at once by the long whisker-like barbels around its wide "
     "mouth. It feels and tastes its way through murky water at night, eating almost anything it finds on the "
     "riverbed."},
    {"Clown Fish", 1, BEACH, 1, 10, 1, 4,
     "A small reef fish, bright orange with three white bands edged in black. It lives among the stinging "
     "tentacles of sea anemones, protected by a coat of mucus, and rarely strays more than an arm's length from "
     "its host."},
    {"Coelacanth", 3, OCEAN, 2.6, 10, 1, 4,
     "A deep-water fish of an ancient lineage once thought long extinct. Its heavy, blue-grey body is flecked with "
     "pale spots, and its fleshy, limb-like fins move in a slow alternating pattern. It drifts along steep rocky "
     "slopes far below the reach of daylight."},
    {"Gold Fish", 1, RIVER, 1, 10, 1, 4,
     "A hardy member of the carp family, golden orange from tail to snout. Escaped and released fish thrive in "
     "slow, warm rivers, where they grow far larger than in any bowl and root through the silt for plants and "
     "small animals."},
    {"Chlamydoselachus", 3, OCEAN, 2.5, 10, 1, 4,
     "The frilled\u00A0shark, an eel-like shark of the deep ocean with six frilly gill slits. Its mouth holds rows of "
     "tiny three-pointed teeth that grip squid and fish. It is rarely seen alive, and its form has changed little "
     "over untold ages."},
    {"Brown Trout", 1, LAKE, 1, 10, 1, 4,
     "A sturdy trout of cold, clear lakes, olive brown on the back with dark and red spots ringed in pale halos. It "
     "feeds at dawn and dusk on insects and smaller fish, and the largest become wary loners that few anglers ever "
     "fool."},
    {"Lion Fish", 2, BEACH, 1, 10, 1, 4,
     "A striking reef fish striped in red and white, with a mane of long, fan-like fins. The spines of its back "
     "carry venom, so it has few enemies. It hovers near rocks and corners small fish with its spread fins before "
     "swallowing them whole."},
    {"Mackerel", 1, BEACH, 2, 10, 1, 4,
     "A fast, slender schooling fish of coastal waters, with wavy dark bars across its green-blue back and a "
     "shining silver belly. Great shoals sweep close to the beaches in summer, chasing sand eels and fry through "
     "the surf."},
    {"Marlin", 1, BEACH, 1.6, 10, 1, 4,
     "A powerful billfish with a long, spear-like upper\u00A0jaw and a tall, sail-like fin on its back. It slashes "
     "through shoals with its bill and is famous for its leaps and long runs, which can test the strongest tackle "
     "and the most patient angler."},
    {"Tilapia", 1, LAKE, 0.6, 10, 1, 4,
     "A hardy cichlid of warm lakes, silver grey with faint vertical bars. Parents guard their young closely, and "
     "in some kinds the mother carries the eggs in her mouth until they hatch. It grazes on algae and soft plants "
     "in the shallows."},
    {"Peacock Bass", 1, LAKE, 1.25, 10, 1, 4,
     "A bold, brightly coloured cichlid with golden flanks, dark bars and a black eye-spot ringed in gold on its "
     "tail. It is an aggressive predator that ambushes small fish around fallen timber and hits a lure with "
     "startling force."},
    {"Pirarucu", 2, RIVER, 2, 10, 1, 4,
     "One of the largest freshwater fish in the\u00A0world, a giant of tropical rivers with thick scales edged in red "
     "toward the tail. It rises to gulp air at the surface every few minutes, which is often the only sign that it "
     "is there."},
    {"Puffer Fish", 1, RIVER, 0.75, 10, 1, 4,
     "A small, round-bodied fish that swallows water to blow itself up into a spiny ball when threatened. Its "
     "beak-like teeth crack snails and shellfish. Its organs hold a strong poison, so no predator tries it twice."},
    {"Rainbow Trout", 1, LAKE, 1, 10, 1, 4,
     "A trout of cool lakes and streams, named for the pink to red band along its silver, black-spotted sides. It "
     "rises to insects on the surface and fights with acrobatic leaps, which makes it a favourite of fly anglers."},
    {"Saw Fish", 3, OCEAN, 1.5, 10, 1, 4,
     "A ray with a shark-like body and a long, flat snout edged with teeth like a saw. It sweeps the snout through "
     "shoals to stun fish and digs in the seabed for buried prey. It has become very rare, and is now protected in "
     "many waters."},
    {"Stingray", 1, BEACH, 0.75, 10, 1, 4,
     "A flat, diamond-shaped ray that lies half buried in the sand of shallow beaches. A venomous barb sits on its "
     "whip-like tail, used only in defence. Waders shuffle their feet to warn it away, and it glides off in a "
     "cloud of sand."},
};
}  // namespace

DatabaseFish& DatabaseFish::getInstance() {
  static DatabaseFish instance;
  return instance;
}

// Creates both counter lists, which the count getters dereference without a null check.
DatabaseFish::DatabaseFish() { resetStatus(); }

// The one range check for fish ids. The fact getters below turn its null into an empty string or
// 0, and the two add methods use it to refuse an unknown fish. A fish's place in ROWS is its id,
// so reordering rows would attach saved counts to other species.
const DatabaseFish::Row* DatabaseFish::row(int fishId) const {
  return fishId >= 1 && fishId <= NUMBER_OF_FISH ? &ROWS[fishId - 1] : nullptr;
}

void DatabaseFish::resetStatus() {
  auto caught = std::make_shared<QVArray>();
  auto monsters = std::make_shared<QVArray>();
  for (int i = 0; i < NUMBER_OF_FISH; ++i) {
    // Each species needs a holder of its own. The lists store shared pointers, so one holder
    // pushed twenty times would make all species count together.
    caught->push(std::make_shared<GuardedNumber>(0));
    monsters->push(std::make_shared<GuardedNumber>(0));
  }
  // The finished lists replace the old ones, and pointers to the old lists keep the old counts.
  arrayOfNumberOfFishCatched = caught;
  arrayOfNumberOfMonsterFishCatched = monsters;
}

std::string DatabaseFish::getName(int f) const { return row(f) ? row(f)->name : ""; }
int DatabaseFish::getIdConversationStatus(int f) const { return row(f) ? row(f)->conservationStatus : 0; }
int DatabaseFish::getIdEnvironmentLiving(int f) const { return row(f) ? row(f)->environment : 0; }
double DatabaseFish::getWeight(int f) const { return row(f) ? row(f)->weight : 0; }
double DatabaseFish::getBreedingDelay(int f) const { return row(f) ? row(f)->breedingDelay : 0; }
double DatabaseFish::getOffspringAmount(int f) const { return row(f) ? row(f)->offspring : 0; }
double DatabaseFish::getAdditionValueForVidadurivPopularity(int f) const { return row(f) ? row(f)->popularity : 0; }
std::string DatabaseFish::getDescription(int f) const { return row(f) ? row(f)->description : ""; }

// The rarer the fish, the fewer points: 6, 3 or 1 by conservation status. A status outside the
// three cases gives 0.
double DatabaseFish::getCrowdPoint(int f) const {
  switch (getIdConversationStatus(f)) {
    case ID_CONVERSATION_STATUS_LEAST_CONCERN: return 6;
    case ID_CONVERSATION_STATUS_VULNERABLE: return 3;
    case ID_CONVERSATION_STATUS_CRITICALLY_ENDANGERED: return 1;
    default: return 0;
  }
}

// Scans the table in id order, so the result is sorted by fish id. For LAKE it is 3, 10, 14, 15,
// 18; an environment that no row names gives an empty list.
std::vector<int> DatabaseFish::getArrayOfFishesInLocation(int environment) const {
  std::vector<int> out;
  for (int f = 1; f <= NUMBER_OF_FISH; ++f)
    if (ROWS[f - 1].environment == environment) out.push_back(f);
  return out;
}

// n counts from 1 within the environment, not over the whole table. getIdFish(RIVER, 2) takes the
// second of 1, 5, 8, 16, 17 and returns 5 (Cat Fish), while n of 0 or 6 gives -1.
int DatabaseFish::getIdFish(int environment, int n) const {
  auto fish = getArrayOfFishesInLocation(environment);
  return n >= 1 && n <= static_cast<int>(fish.size()) ? fish[static_cast<std::size_t>(n - 1)] : -1;
}

int DatabaseFish::getNumberOfFoundFish(int f) const {
  // The stored number is cut to an int, so 2.9 counts as 2 and NaN as no catch.
  return WholeCount::of(arrayOfNumberOfFishCatched->getNumber(f - 1));
}
bool DatabaseFish::isFishFound(int f) const { return getNumberOfFoundFish(f) > 0; }
int DatabaseFish::getNumberOfMonsterFoundFish(int f) const {
  return WholeCount::of(arrayOfNumberOfMonsterFishCatched->getNumber(f - 1));
}
bool DatabaseFish::isMonsterFishFound(int f) const { return getNumberOfMonsterFoundFish(f) > 0; }

// Monster catches are already in these counts, since addMonsterFishFound raises both lists. Adding
// the monster list on top would count them twice.
int DatabaseFish::getTotalNumberOfCatchedFish() const {
  int total = 0;
  for (int f = 1; f <= NUMBER_OF_FISH; ++f) total = WholeCount::sum(total, getNumberOfFoundFish(f));
  return total;
}

int DatabaseFish::getTotalNumberOfCatchedFishInEnviro(int environment) const {
  // Must come before the lookup below, where 0 would wrap to a huge index once cast to an unsigned
  // type.
  if (environment < 1 || environment > 4) return 0;
  int total = 0;
  // Takes the species from the fixed id lists, whereas isAllFishCatched finds them through the
  // rows. When a fish moves to other waters, change both, or the totals and the completion checks
  // will disagree.
  for (int f : ARRAY_OF_FISH_IN_ENVIRONMENT[static_cast<std::size_t>(environment - 1)])
    total = WholeCount::sum(total, getNumberOfFoundFish(f));
  return total;
}

// Wants at least one catch of each species, whatever the numbers: 40 Mackerel do not make up for a
// missing Stingray. With no species in the environment the loop finds nothing uncaught and the
// answer is true.
bool DatabaseFish::isAllFishCatched(int environment) const {
  for (int f : getArrayOfFishesInLocation(environment))
    if (getNumberOfFoundFish(f) == 0) return false;
  return true;
}

// Needs a monster of each of the ten lake and river species. Ordinary catches do not help, and
// beach and ocean fish are passed over.
bool DatabaseFish::checkIsAllMonsterInRiverAndLakeCatched() const {
  for (int f = 1; f <= NUMBER_OF_FISH; ++f) {
    int water = ROWS[f - 1].environment;
    if ((water == LAKE || water == RIVER) && !isMonsterFishFound(f)) return false;
  }
  return true;
}

bool DatabaseFish::reportQuest(std::string_view id, double value) {
  auto quests = QuestManager::getInstance();
  // Without a QuestManager nothing is reported and the answer is false, so catches can be counted
  // while no quests are running. Otherwise the manager's own answer is passed on, and addFishFound
  // acts on it.
  return quests && quests->updateStatus(id, value);
}

// Works like reportQuest, but drops the manager's answer because no caller here needs it.
void DatabaseFish::reportAchievement(std::string_view id, double value) {
  if (auto a = AchievementManager::getInstance()) a->updateStatus(id, value);
}

void DatabaseFish::addFishFound(int fishId, int amount) {
  // Leaves before any counter changes, so an unknown id cannot raise the day, bait and rod totals
  // without a species to match.
  if (!row(fishId)) return;
  auto& state = GlobalVariableManager::getInstance();
  if (auto caught = arrayOfNumberOfFishCatched->getGuardedNumber(fishId - 1)) WholeCount::add(*caught, amount);
  // The catch is booked under the day, bait and rod that are current at this moment. Record it
  // before the day advances or the player changes equipment, or it lands in the wrong total.
  state.addTotalFishCatchEachDay(state.getDay(), amount);
  state.addTotalFishCatchUsingCertainBait(state.getIdBaitUsed(), amount);
  state.addTotalFishCatchUsingCertainRod(state.getIdRodUsed(), amount);

  // Sends the running total, not the amount: after catches of 1 and 2 the reports carry 1 and 3.
  // The tip is scheduled only when the report returns true.
  if (reportQuest(DatabaseQuest::ID_QUEST_CATCH_A_FISH, getTotalNumberOfCatchedFish())) {
    // The lambda captures nothing and fetches GameNotices when it runs, so it does not use this
    // object's data.
    rt::Tweener::delayedCall(1, [] {
      GameNotices::getInstance().announce(GameNotice::TipDue, ID_TUTORIAL_HAVE_COMPLETED_THE_1ST_LEVEL);
    }, this);
  }
  reportQuest(DatabaseQuest::ID_QUEST_CATCH_7_FISH_FROM_AROWANA_RIVER, getTotalNumberOfCatchedFishInEnviro(RIVER));
  reportQuest(DatabaseQuest::ID_QUEST_CATCH_5_FISH_FROM_IRONIA_BEACH, getTotalNumberOfCatchedFishInEnviro(BEACH));
  reportQuest(DatabaseQuest::ID_QUEST_CATCH_10_FISH_FROM_COELAZILLA_OCEAN, getTotalNumberOfCatchedFishInEnviro(OCEAN));
  // Baits 2 and 3 are Vibration (item 4) and Rattle Vibration (item 5). Their totals are added, so
  // 3 fish with one and 2 with the other report 5. The bait total must have been raised above for
  // this catch to be included.
  reportQuest(DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_VIBRATION_OR_RATTLE_VIBRATION_BAIT,
              WholeCount::sum(state.getTotalFishCatchUsingCertainBait(2), state.getTotalFishCatchUsingCertainBait(3)));
  reportQuest(DatabaseQuest::ID_QUEST_CATCH_5_FISH_USING_METAL_JIG, state.getTotalFishCatchUsingCertainBait(4));
  // Nothing here remembers that the set is complete, so the report is repeated on each later
  // catch.
  if (isAllFishCatched(RIVER) && isAllFishCatched(LAKE))
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_RIVER_AND_LAKE);
  if (isAllFishCatched(BEACH)) reportQuest(DatabaseQuest::ID_QUEST_CATCH_ALL_SPECIES_FROM_IRONIA_BEACH);
  reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_CATCH_1000_FISH, getTotalNumberOfCatchedFish());
  reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_CATCH_30_FISH_ON_OCEAN,
                    getTotalNumberOfCatchedFishInEnviro(OCEAN));
  // Counts ordinary and monster Marlins alike, as both are in the catch list.
  reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_CATCH_50_MARLINS, getNumberOfFoundFish(FISH_MARLIN));
  // Reports each species separately instead of a sum. One monster Marlin and one monster Stingray
  // send two reports of 1, not one of 2, which keeps the quest tied to a single species.
  for (int s = 1; s <= NUMBER_OF_FISH; ++s)
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_OF_SAME_SPECIES, getNumberOfMonsterFoundFish(s));
}

void DatabaseFish::addMonsterFishFound(int fishId, int amount) {
  if (!row(fishId)) return;
  auto& state = GlobalVariableManager::getInstance();
  // Must come before addFishFound, whose last loop reports the monster counts. In the other order
  // the second monster of a species would still be reported as 1.
  if (auto caught = arrayOfNumberOfMonsterFishCatched->getGuardedNumber(fishId - 1)) WholeCount::add(*caught, amount);
  // Also raises the ordinary count and the day, bait and rod totals and sends the general reports,
  // so a monster is a normal catch as well.
  addFishFound(fishId, amount);
  // The monster totals per bait are read by reports further down, so they have to be raised first.
  state.addTotalMonsterFishCatchUsingCertainBait(state.getIdBaitUsed(), amount);
  state.addTotalMonsterFishCatchUsingCertainRod(state.getIdRodUsed(), amount);

  if (checkIsAllMonsterInRiverAndLakeCatched())
    reportQuest(DatabaseQuest::ID_QUEST_COLLECT_ALL_MONSTERS_FROM_AROWANA_RIVER_AND_TIRANY_LAKE);
  int beachMonsters = 0;
  // Adds 1 per species, however many monsters of it were caught: three monster Marlins give 1,
  // while a Marlin and a Lion Fish give 2 and trigger the report.
  for (int f : ARRAY_OF_FISH_IN_ENVIRONMENT[BEACH - 1]) beachMonsters += isMonsterFishFound(f) ? 1 : 0;
  if (beachMonsters >= 2) reportQuest(DatabaseQuest::ID_QUEST_CATCH_2_SPECIES_MONSTER_CLASS_FROM_IRONIA_BEACH);
  int rod = state.getIdRodUsed();
  // Rod 2 is the Meranti Rod (item 12) and rod 3 the Super Rod (item 13). Rod and species are
  // tested together for the current catch, so a monster Marlin taken with rod 2 reports neither
  // quest.
  if (rod == 2 && fishId == FISH_PEACOCK_BASS)
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_MONSTER_PEACOCK_BASS_USING_MERANTI_ROD);
  if (rod == 3 && fishId == FISH_MARLIN) reportQuest(DatabaseQuest::ID_QUEST_CATCH_MONSTER_MARLIN_USING_SUPER_ROD);
  if (fishId == FISH_COELACANTH) {
    // Sent without a count, because one monster Coelacanth is enough for this quest and for the
    // achievement after it.
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH);
    reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH);
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_COELACANTH_USING_RATTLE_VIBRATION,
                state.getTotalMonsterFishCatchUsingCertainBait(3));
  }
  if (fishId == FISH_CHLAMYDOSELACHUS)
    reportQuest(DatabaseQuest::ID_QUEST_CATCH_2_MONSTER_CLAMYDOCELACUS_USING_METAL_JIG,
                state.getTotalMonsterFishCatchUsingCertainBait(4));
  // Two monsters of one species are needed to breed. The first leaves the count at 1 and does
  // nothing, the second makes it 2 and starts breeding, and later ones call startBreeding again.
  // The count read here already includes this catch, so an amount of 2 is enough at once.
  if (getNumberOfMonsterFoundFish(fishId) >= 2) BreedingManager::getInstance().startBreeding(fishId);
}
