#include "game/mainmenu/KAVMap.hpp"

#include "game/mainmenu/PopUp_PlayerStatus.hpp"

namespace {
KAVMap* lastMap = nullptr;
}

KAVMap::KAVMap() { lastMap = this; }
KAVMap::~KAVMap() {
  if (lastMap == this) lastMap = nullptr;
}
KAVMap* KAVMap::getInstance() { return lastMap; }

const char* KAVMap::placeEvent(int place) {
  static const char* events[] = {"", GO_TO_BEACH, GO_TO_EQUIPMENTSHOP, GO_TO_LAKE, GO_TO_MARKET,
                                 GO_TO_RIVER, GO_TO_LIVEWELL, GO_TO_SHIP};
  return place >= 1 && place <= 7 ? events[place] : "";
}

void KAVMap::initKAVMap() {}
void KAVMap::updateAppearance() {}
void KAVMap::setOrigin(int place, bool) {
  if (place >= 1 && place <= 7) origin_ = place;
}
bool KAVMap::isThePlayerWalking() const { return false; }
void KAVMap::showAlphaBlocker() { blockerShown_ = true; }
void KAVMap::hideAlphaBlocker() { blockerShown_ = false; }
bool KAVMap::isAlphaBlockerShown() const { return blockerShown_; }
void KAVMap::hide() { setVisible(false); }
void KAVMap::show() { setVisible(true); }
void KAVMap::attachPopUp_QuestManager() {}
int KAVMap::getNumberOfPopUp_PlayerStatus() const { return static_cast<int>(arrayOfPopUp_PlayerStatuss.size()); }
std::shared_ptr<PopUp_PlayerStatus> KAVMap::getPopUp_PlayerStatus(int index) const {
  if (index < 0 || index >= getNumberOfPopUp_PlayerStatus()) return nullptr;
  return arrayOfPopUp_PlayerStatuss[index];
}
void KAVMap::onClickBeach_btn() {}
void KAVMap::onClickEquipmentShop_btn() {}
void KAVMap::onClickLake_btn() {}
void KAVMap::onClickMarket_btn() {}
void KAVMap::onClickRiver_btn() {}
void KAVMap::onClickLivewell_btn() {}
void KAVMap::onClickShip_btn() {}
