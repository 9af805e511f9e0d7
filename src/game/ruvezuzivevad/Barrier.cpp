/*
 * Places one barrier and builds its art on stage entry, with the type number choosing both the art
 * holder and the side it belongs to.
 */
#include "game/ruvezuzivevad/Barrier.hpp"

#include <string>

#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

Barrier::Barrier(double x, double y, int idType) : idTypeBarrier(idType) {
  setPosition(x, y);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
}

bool Barrier::isUpperBarrier(int idType) {
  // The second modulo keeps negative numbers in 0..9: -3 becomes 7, an upper barrier, while 14
  // becomes 4, a lower one.
  int n = ((idType % 10) + 10) % 10;
  return n == 0 || n >= 6;
}

bool Barrier::isUpperBarrier() const { return isUpperBarrier(idTypeBarrier); }

double Barrier::getDrawnHeight() const {
  return isUpperBarrier() ? art::minigame::UPPER_BARRIER_HEIGHT : art::minigame::LOWER_BARRIER_HEIGHT;
}

std::string Barrier::getHolderName() const {
  return "ruvezuzivevad.barrier.Barrier" + std::to_string(idTypeBarrier);
}

void Barrier::onAddedToStage() {
  setCacheAsBitmap(true);
  if (barrier_mc) return;  // one holder for the piece's whole life
  barrier_mc = rt::ClassRegistry::instance().create(getHolderName());
  if (barrier_mc) addChild(barrier_mc);
}

void Barrier::remove() {
  if (removed_) return;
  // Set before dispatching, so a listener that calls remove() again gets no second event.
  removed_ = true;
  rt::Event e(EVENT_REMOVE);
  dispatchEvent(e);
}
