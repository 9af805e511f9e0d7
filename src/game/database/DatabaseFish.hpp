#pragma once
// The twenty species (FishId 1..20) and the two per-species catch counters the
// saved game keeps. addFishFound / addMonsterFishFound are the one place a
// landed fish is filed: they update the counters and the game state's catch
// statistics and report to the quest and achievement engines, breeding and
// the tips, in a fixed order.
//
// Easy to get wrong: a monster is filed only through addMonsterFishFound (it
// adds to both counters); never also call addFishFound for it.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/QVArray.hpp"

class DatabaseFish {
 public:
  static constexpr int FISH_AROWANA = 1, FISH_BARACUDA = 2, FISH_BLUE_GILL = 3, FISH_CAKALANG = 4, FISH_CATFISH = 5,
                       FISH_CLOWNFISH = 6, FISH_COELACANTH = 7, FISH_GOLDFISH = 8, FISH_CHLAMYDOSELACHUS = 9,
                       FISH_HARUAN = 10, FISH_LIONFISH = 11, FISH_MACKEREL = 12, FISH_MARLIN = 13, FISH_MUJAIR = 14,
                       FISH_PEACOCK_BASS = 15, FISH_PIRARUCU = 16, FISH_PUFFER_FISH = 17, FISH_RAINBOW_TROUT = 18,
                       FISH_SAWFISH = 19, FISH_STINGRAY = 20;
  static constexpr int NUMBER_OF_FISH = 20;
  static constexpr int ID_CONVERSATION_STATUS_LEAST_CONCERN = 1, ID_CONVERSATION_STATUS_VULNERABLE = 2,
                       ID_CONVERSATION_STATUS_CRITICALLY_ENDANGERED = 3;
  static constexpr int ID_ENVIRONMENT_LIVING_LAKE = 1, ID_ENVIRONMENT_LIVING_RIVER = 2,
                       ID_ENVIRONMENT_LIVING_BEACH = 3, ID_ENVIRONMENT_LIVING_OCEAN = 4;
  static constexpr int ID_SIZE_BABY = 0, ID_SIZE_NORMAL = 1, ID_SIZE_MONSTER = 2;
  static constexpr double NO_VALUE = std::numeric_limits<double>::max();

  // The species of each water (index water - 1), ascending FishId.
  static constexpr std::array<std::array<int, 5>, 4> ARRAY_OF_FISH_IN_ENVIRONMENT = {{
      {3, 10, 14, 15, 18}, {1, 5, 8, 16, 17}, {6, 11, 12, 13, 20}, {2, 4, 7, 9, 19}}};

  struct Row {
    const char* name;        // "NAM"
    int conservationStatus;  // "IDC"
    int environment;         // "IEN"
    double weight;           // "WEG"
    double breedingDelay;    // "BRD"
    double offspring;        // "OFS"
    double popularity;       // "POP"
    const char* description; // "DES"
  };

  static DatabaseFish& getInstance();

  // Both counter lists become 20 zeros.
  void resetStatus();

  // Row lookups (a FishId outside 1..20 gives "", 0).
  std::string getName(int fishId = 1) const;
  int getIdConversationStatus(int fishId = 1) const;
  int getIdEnvironmentLiving(int fishId = 1) const;
  double getWeight(int fishId = 1) const;
  double getBreedingDelay(int fishId = 1) const;
  double getOffspringAmount(int fishId = 1) const;
  double getAdditionValueForVidadurivPopularity(int fishId = 1) const;
  std::string getDescription(int fishId = 1) const;
  // Spawn weight from the conservation status: 6, 3, 1 (0 otherwise).
  double getCrowdPoint(int fishId = 1) const;

  std::vector<int> getArrayOfFishesInLocation(int environment) const;
  // The n-th species (from 1) of the water, or -1.
  int getIdFish(int environment, int n) const;

  int getNumberOfFoundFish(int fishId = 1) const;
  bool isFishFound(int fishId = 1) const;
  int getNumberOfMonsterFoundFish(int fishId = 1) const;
  bool isMonsterFishFound(int fishId = 1) const;
  int getTotalNumberOfCatchedFish() const;
  int getTotalNumberOfCatchedFishInEnviro(int environment) const;
  bool isAllFishCatched(int environment) const;
  bool checkIsAllMonsterInRiverAndLakeCatched() const;

  // Files a catch of a normal-sized fish, then its reports.
  void addFishFound(int fishId = 1, int amount = 1);
  // Files a monster: its counter, the full addFishFound, the monster reports.
  void addMonsterFishFound(int fishId = 1, int amount = 1);

  // Saved counters, element FishId - 1 (entries 1 and 2 of the saved game).
  std::shared_ptr<QVArray> arrayOfNumberOfFishCatched;
  std::shared_ptr<QVArray> arrayOfNumberOfMonsterFishCatched;

  const Row* row(int fishId) const;

 private:
  DatabaseFish();
  // True when the report met an open quest (no engine: false).
  bool reportQuest(std::string_view id, double value = NO_VALUE);
  void reportAchievement(std::string_view id, double value = NO_VALUE);
};
