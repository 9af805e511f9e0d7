/*
 * Builds the art of a fish from its species and size once it reaches the stage, places its hit
 * box, and announces its removal once; taking it off the display is left to the listener.
 */
#include "game/ruvezuzivevad/FlappyFish.hpp"

#include <string>

#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"

FlappyFish::FlappyFish(double x, double y, int idFish, int size) : idTypeOfFish(idFish), idSize(size) {
  setPosition(x, y);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
}

rt::Rect FlappyFish::getHitBox() const {
  rt::Rect b = art::minigame::swimmingFishBox(idTypeOfFish, getIdSize());
  return {x() + b.x, y() + b.y, b.width, b.height};
}

std::string FlappyFish::getHolderName() const {
  // Size ids start at 0 but art names at 1: species 7 with size 1 gives "FlappyFish7_2".
  return "ruvezuzivevad.flappyfish.FlappyFish" + std::to_string(idTypeOfFish) + "_" + std::to_string(getIdSize() + 1);
}

void FlappyFish::onAddedToStage() {
  setCacheAsBitmap(true);
  if (ruvezuZivevad_mc) return;
  ruvezuZivevad_mc = rt::ClassRegistry::instance().create(getHolderName());
  if (ruvezuZivevad_mc) addChild(ruvezuZivevad_mc);
}

void FlappyFish::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Event e(EVENT_REMOVE);
  dispatchEvent(e);
}
