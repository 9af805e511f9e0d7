/*
 * Pairs a constant table of shop items with a changeable list of purchase statuses, both ordered
 * by item id. Names, prices and values come from the table through row(), while statuses are read
 * and written through the guarded numbers in the list. The constructor fills that list, so it
 * exists before the first status call. Bait and rod getters take their own numbering and convert
 * it to an item id first.
 */
#include "game/database/DatabaseEquipmentShop.hpp"

namespace {
using E = DatabaseEquipmentShop;
// name, price, UN1 rod strength, UN2 bait rise speed, UN3 bait mass, UN4, description, start status
constexpr E::Row ROWS[E::NUMBER_OF_EQUIPMENT] = {
    {"Sapphire Radar", 50, 0, 0, 0, 0, "Detect monster fish in fresh water", E::UNBOUGHT},
    {"Citrine Radar", 2000, 0, 0, 0, 0, "Detect monster fish in both fresh water and salt water", E::UNBOUGHT},
    {"Spinner Bait", 500, 0, -8, 0.75, 0, "Normal bait with heavier weight.", E::UNBOUGHT},
    {"Vibration", 300, 0, -15, 1.25, 0, "Really awesome to make an effective maneuver.", E::UNBOUGHT},
    {"Rattle Vibration", 200, 0, -22, 1.5, 0, "The fastest and most effective bait to make some maneuvers.",
     E::UNBOUGHT},
    {"Metal Jig", 1000, 0, -10, 2, 0, "Heavy Bait but effective to fight against strong fish.", E::UNBOUGHT},
    {"Grub", 0, 0, -10, 0.5, 0, "Normal bait and easy to use.", E::BOUGHT},
    {"Ancient Ruby Radar", 5000, 0, 0, 0, 0, "Detect all kinds of monster fish, even the ancient ones!", E::UNBOUGHT},
    {"Beverages", 250, 0, 0, 0, 0, "Adds beverages to the goods of your VidaDuriv stands.", E::BLOCKED},
    {"Lake Fish Doll", 4000, 0, 0, 0, 0, "Adds lake fish dolls to the goods of your VidaDuriv stands.", E::BLOCKED},
    {"River Fish Doll", 200, 0, 0, 0, 0, "Adds river fish dolls to the goods of your VidaDuriv stands.", E::BLOCKED},
    {"Meranti Rod", 250, 0.35, 0, 0, 0,
     "Medium Rod. Strong Enough to catch fresh water fish. Some monster of small type fish could be caught by "
     "this rod.",
     E::UNBOUGHT},
    {"Super Rod", 1000, 0.5, 0, 0, 0,
     "Strong Rod. Effective to catch sea and ocean fish. But still, not possible to beat the 'Ancients' Fish's "
     "power.",
     E::UNBOUGHT},
    {"Jarvis Rod", 3000, 0.7, 0, 0, 0,
     "Hyper Strong Rod. Effective to Fight Againts Super Monster Fish, but not really good to catch small fish.",
     E::UNBOUGHT},
    {"Merchandise", 2000, 0, 0, 0, 0, "Adds merchandise to the goods of your VidaDuriv stands.", E::BLOCKED},
    {"Sea Fish Doll", 5000, 0, 0, 0, 0, "Adds sea fish dolls to the goods of your VidaDuriv stands.", E::BLOCKED},
    {"Ocean Fish Doll", 7000, 0, 0, 0, 0, "Adds ocean fish dolls to the goods of your VidaDuriv stands.", E::BLOCKED},
};
}  // namespace

DatabaseEquipmentShop& DatabaseEquipmentShop::getInstance() {
  static DatabaseEquipmentShop instance;
  return instance;
}

DatabaseEquipmentShop::DatabaseEquipmentShop() { resetStatus(); }

const DatabaseEquipmentShop::Row* DatabaseEquipmentShop::row(int id) const {
  // Ids start at 1 and the array at 0: id 17 reads ROWS[16], while 0 and 18 give null.
  return id >= 1 && id <= NUMBER_OF_EQUIPMENT ? &ROWS[id - 1] : nullptr;
}

void DatabaseEquipmentShop::resetStatus() {
  // Builds a new list instead of rewriting the old one, so a pointer to the list taken before a
  // reset no longer follows the shop. Fetch arrayOfUnlockedStatus again afterwards.
  auto list = std::make_shared<QVArray>();
  for (const auto& r : ROWS) list->push(std::make_shared<GuardedNumber>(r.initialStatus));
  arrayOfUnlockedStatus = list;
}

void DatabaseEquipmentShop::setEquipmentStatus(int id, int status) {
  // The status is stored as given, with no check that it is one of the three constants. If the
  // list yields no number for the id, the write is dropped.
  if (auto g = arrayOfUnlockedStatus->getGuardedNumber(id - 1)) g->setValue(status);
}

int DatabaseEquipmentShop::getIdEquipmentStatus(int id) const {
  auto g = arrayOfUnlockedStatus->getGuardedNumber(id - 1);
  // An item without an entry reads as BLOCKED, not as UNBOUGHT, so it is not taken for one on
  // sale.
  return g ? static_cast<int>(g->value()) : BLOCKED;
}

std::string DatabaseEquipmentShop::getName(int id) const { return row(id) ? row(id)->name : ""; }
double DatabaseEquipmentShop::getPrice(int id) const { return row(id) ? row(id)->price : 0; }
std::string DatabaseEquipmentShop::getDescription(int id) const { return row(id) ? row(id)->description : ""; }
// Baits are items 3 to 7; any other id reads 0.
double DatabaseEquipmentShop::getBaitUpSpeed(int baitId) const {
  // The range check also protects the pointer, since row() may return null. Bait 1 becomes item 3
  // (Spinner Bait, -8) and bait 5 becomes item 7 (Grub, -10). Moving the bait rows would break
  // this sum.
  return baitId >= 1 && baitId <= 5 ? row(baitId + 2)->un2 : 0;
}
double DatabaseEquipmentShop::getBaitMass(int baitId) const {
  return baitId >= 1 && baitId <= 5 ? row(baitId + 2)->un3 : 0;
}

double DatabaseEquipmentShop::getRoodStrength(int rodId) const {
  if (rodId <= 1 || rodId > 4) return 0;  // the regular rod has no item
  // Rod 2 becomes item 12 (Meranti Rod, 0.35) and rod 4 becomes item 14 (Jarvis Rod, 0.7), so
  // these three rows must stay together and in this order.
  return row(rodId + 10)->un1;
}
