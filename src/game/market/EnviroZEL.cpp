#include "game/market/EnviroZEL.hpp"

namespace {
EnviroZEL* pendingInstance = nullptr;
std::shared_ptr<EnviroZEL>& instanceRecord() {
  static std::shared_ptr<EnviroZEL> record;
  return record;
}
}  // namespace

EnviroZEL::EnviroZEL(int) {
  // A new park replaces the record at once, even before anyone asks for it.
  instanceRecord().reset();
  pendingInstance = this;
}

EnviroZEL::~EnviroZEL() {
  if (pendingInstance == this) pendingInstance = nullptr;
}

std::shared_ptr<EnviroZEL> EnviroZEL::getInstance() {
  if (pendingInstance) {
    // The constructor cannot hold itself; the record is taken on first use.
    if (auto self = std::dynamic_pointer_cast<EnviroZEL>(pendingInstance->weak_from_this().lock()))
      instanceRecord() = self;
    pendingInstance = nullptr;
  }
  auto park = instanceRecord();
  if (park) park->updateTicketPrice_txt();
  return park;
}

void EnviroZEL::resetInstance() {
  pendingInstance = nullptr;
  instanceRecord().reset();
}

void EnviroZEL::init() {}
void EnviroZEL::show() { hidden_ = false; setVisible(true); }
void EnviroZEL::hide() { hidden_ = true; setVisible(false); }
bool EnviroZEL::isHidden() const { return hidden_; }
void EnviroZEL::updatePopularityStar() {}
void EnviroZEL::updateUserMoney_txt() {}
void EnviroZEL::updateTicketPrice_txt() {}
void EnviroZEL::attachStandFromPanel(int, int, int, int) {}
void EnviroZEL::attachStandFromSavedData(int, int, int, int, int, int, bool, int, int) {}
std::shared_ptr<Stand> EnviroZEL::getStand(int) const { return nullptr; }
int EnviroZEL::getNumberOfStand() const { return static_cast<int>(arrayOfStands.size()); }
void EnviroZEL::removeAllStands() {}
std::string EnviroZEL::getAllStandsOnSingleString() const { return ""; }
void EnviroZEL::setAllStandsFromSingleString(const std::string&) {}
void EnviroZEL::removeAllAquariumFishs() {}
std::shared_ptr<PopUp_TicketPrice> EnviroZEL::getPopUp_TicketPrice(int) const { return nullptr; }
void EnviroZEL::attachCustomer(double, double, int) {}
std::shared_ptr<NPCZEL> EnviroZEL::getCustomer(int) const { return nullptr; }
int EnviroZEL::getNumberOfCustomer() const { return static_cast<int>(arrayOfCustomers.size()); }
void EnviroZEL::removeAllCustomers() {}
std::shared_ptr<NPCZEL> EnviroZEL::getCustomerWithIdPositionStandBuyGoods(int) const { return nullptr; }
void EnviroZEL::attachFlyingCoin(double, double) {}
int EnviroZEL::getNumberOfFlyingCoin() const { return static_cast<int>(arrayOfFlyingCoins.size()); }
void EnviroZEL::removeAllFlyingCoins() {}
int EnviroZEL::getTotalFishSoldOnSelectedEnviro(const std::vector<int>&) { return 0; }
void EnviroZEL::remove() {
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
