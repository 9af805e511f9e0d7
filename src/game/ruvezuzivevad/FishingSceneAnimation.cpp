#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"

#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "runtime/events/Event.hpp"

FishingSceneAnimation::FishingSceneAnimation(int place, int action, int fish, int size, bool lost)
    : idPlace(place), idAction(action), idFishGotten(fish), idSizeOfTheFish(size), justLostAFish(lost) {
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

FishingSceneAnimation::~FishingSceneAnimation() = default;

void FishingSceneAnimation::init() {
  if (started_ || removed_) return;
  started_ = true;
}

void FishingSceneAnimation::remove() {
  if (removed_) return;
  removed_ = true;
  removeAllGotFishScenes();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

void FishingSceneAnimation::attachGotFishScene(int idEnviro, int idFish, int idSize) {
  auto scene = std::make_shared<GotFishScene>(idEnviro, idFish, idSize);
  arrayOfGotFishScenes.push_back(scene);
  addChild(scene);
}

std::shared_ptr<GotFishScene> FishingSceneAnimation::getGotFishScene(int index) const {
  if (index < 0 || index >= getNumberOfGotFishScene()) return nullptr;
  return arrayOfGotFishScenes[index];
}

void FishingSceneAnimation::removeAllGotFishScenes() {
  while (!arrayOfGotFishScenes.empty()) {
    auto last = arrayOfGotFishScenes.back();
    arrayOfGotFishScenes.pop_back();
    removeChild(last.get());
  }
}

void FishingSceneAnimation::setBaitPositionEqualsToTheBarLength() {}
double FishingSceneAnimation::fishingBarScale() const { return 0; }
void FishingSceneAnimation::showButtons() {}
void FishingSceneAnimation::hideButtons() {}
