#pragma once
// The seventeen equipment items (EquipmentId 1..17): three radars, five baits,
// three rods and six stand-goods items that stay blocked. Holds their names,
// prices, descriptions, bait and rod values, and the purchase status of each
// (saved as entry 0).
//
// Easy to get wrong: the equipment in use is numbered apart from the items.
// BaitId b is item b + 2; RodId r >= 2 is item r + 10; RodId 1 (the regular
// rod) has no item and strength 0; RadarId 1, 2, 3 are items 1, 2, 8.
#include <memory>
#include <string>

#include "game/core/QVArray.hpp"

class DatabaseEquipmentShop {
 public:
  static constexpr int BLOCKED = -1, UNBOUGHT = 0, BOUGHT = 1;
  static constexpr int ID_RADAR_SAPPHIRE = 1, ID_RADAR_CITRINE = 2, ID_RADAR_ANCIENT_RUBY = 3;
  static constexpr int NUMBER_OF_EQUIPMENT = 17;

  struct Row {
    const char* name;   // "NAM"
    double price;       // "PRC"
    double un1;         // rod strength
    double un2;         // bait rise speed (negative is up)
    double un3;         // bait mass
    double un4;         // always 0
    const char* description;  // "DES"
    int initialStatus;
  };

  static DatabaseEquipmentShop& getInstance();

  // The status list becomes the 17 start statuses.
  void resetStatus();
  void setEquipmentStatus(int equipmentId = 1, int status = BLOCKED);
  int getIdEquipmentStatus(int equipmentId = 1) const;
  // An id outside 1..17 gives "" and 0.
  std::string getName(int equipmentId = 1) const;
  double getPrice(int equipmentId = 1) const;
  std::string getDescription(int equipmentId = 1) const;
  double getBaitUpSpeed(int baitId = 1) const;
  double getBaitMass(int baitId = 1) const;
  double getRoodStrength(int rodId = 1) const;

  // Element EquipmentId - 1 holds the item's status.
  std::shared_ptr<QVArray> arrayOfUnlockedStatus;

  const Row* row(int equipmentId) const;

 private:
  DatabaseEquipmentShop();
};
