/*
 * Keeps one list of lanes for the whole program, empty until the setter replaces it whole.
 */
#include "assets/market/ParkLanes.hpp"

namespace art::market {
namespace {
std::vector<Lane>& store() {
  static std::vector<Lane> lanes;
  return lanes;
}
}  // namespace

void setParkLanes(std::vector<Lane> lanes) { store() = std::move(lanes); }
const std::vector<Lane>& parkLanes() { return store(); }

}  // namespace art::market
