#include "game/ruvezuzivevad/GotFishScene.hpp"

#include "runtime/events/Event.hpp"

GotFishScene::GotFishScene(int enviro, int fish, int size) : idEnviro(enviro), idFish(fish), idSizeOfTheFish(size) {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

GotFishScene::~GotFishScene() = default;

void GotFishScene::init() {
  if (started_ || removed_) return;
  started_ = true;
}

void GotFishScene::remove() {
  if (removed_) return;
  removed_ = true;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
