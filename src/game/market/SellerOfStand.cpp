/*
 * Draws the large seller by handing its head, shirt and apron frames to the routine in
 * SellerOfStandIso, and announces its removal with EVENT_REMOVE.
 */
#include "game/market/SellerOfStand.hpp"

#include "game/market/SellerOfStandIso.hpp"
#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS("market.SellerOfStand", SellerOfStand);

SellerOfStand::SellerOfStand() {
  rt::ClassRegistry::instance().paint("market.SellerOfStand", *this);
  gotoAndStop(1);
}

void SellerOfStand::showAppearance(int head, int shirt, int apron) {
  SellerOfStandIso::showAppearanceOf(*this, head, shirt, apron);
}

void SellerOfStand::remove() { dispatchEvent(rt::Event(EVENT_REMOVE)); }
