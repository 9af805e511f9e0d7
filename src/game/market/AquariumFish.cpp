#include "game/market/AquariumFish.hpp"

#include "game/core/MathFunctions.hpp"
#include "runtime/art/ClassRegistry.hpp"

AquariumFish::AquariumFish(int id, double x, double y) : idFish(id) {
  rt::ClassRegistry::instance().paint("market.AquariumFish", *this);
  gotoAndStop(1);
  setPosition(x, y);
  setScaleX(FISH_SCALE * MathFunctions::getRandomPositiveOrNegative(1));
  setScaleY(FISH_SCALE);
  // Shown at once, so a tank filled while the park is hidden is ready when it shows.
  showPicture();
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { showPicture(); }, this);
}

void AquariumFish::showPicture() {
  auto species = getChild<rt::MovieClip>("fish_mc");
  if (!species) return;
  species->gotoAndStop(idFish);
  // The normal-sized picture, also for species that qualify by a monster catch.
  if (auto size = species->getChild<rt::MovieClip>("fish_mc")) size->gotoAndStop(2);
}

void AquariumFish::remove() {
  if (removed_) return;
  removed_ = true;
  removeEventListenersOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
