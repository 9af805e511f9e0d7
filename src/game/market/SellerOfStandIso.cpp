/*
 * Sets each part of a drawn seller to its own frame, in one static routine that both this class
 * and SellerOfStand use.
 */
#include "game/market/SellerOfStandIso.hpp"

#include "runtime/art/ClassRegistry.hpp"

SellerOfStandIso::SellerOfStandIso() {
  rt::ClassRegistry::instance().paint("market.SellerOfStandIso", *this);
  gotoAndStop(1);
}

void SellerOfStandIso::showAppearanceOf(rt::MovieClip& figure, int head, int shirt, int apron) {
  const std::pair<const char*, int> parts[] = {{"head_mc", head}, {"shirt_mc", shirt}, {"apron_mc", apron}};
  // A part that is not found is skipped, and the others are still set.
  for (const auto& [name, frame] : parts)
    if (auto part = figure.find<rt::MovieClip>(name)) part->gotoAndStop(frame);
}

void SellerOfStandIso::showAppearance(int head, int shirt, int apron) {
  showAppearanceOf(*this, head, shirt, apron);
}

void SellerOfStandIso::remove() { dispatchEvent(rt::Event(EVENT_REMOVE)); }
