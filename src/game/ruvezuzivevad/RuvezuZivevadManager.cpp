#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"

#include "runtime/art/ClassRegistry.hpp"

RuvezuZivevadManager::RuvezuZivevadManager(int idEnviroIn, double percentage)
    : idEnviro(idEnviroIn), percentageOfThrowDistance(percentage) {
  rt::ClassRegistry::instance().paint("ruvezuzivevad.RuvezuZivevadManager", *this);
}

RuvezuZivevadManager::~RuvezuZivevadManager() = default;

void RuvezuZivevadManager::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Event e(EVENT_REMOVE);
  dispatchEvent(e);
}

void RuvezuZivevadManager::onStageClicked() {}
void RuvezuZivevadManager::attachFishOnScene(int) {}
std::shared_ptr<FishOnScene> RuvezuZivevadManager::getFishOnScene(int) const { return nullptr; }
int RuvezuZivevadManager::getNumberOfFishOnScene() const { return 0; }
void RuvezuZivevadManager::removeAllFishOnScenes() {}
void RuvezuZivevadManager::attachFlappyFish(double, double, int, int) {}
std::shared_ptr<FlappyFish> RuvezuZivevadManager::getFlappyFish(int) const { return nullptr; }
int RuvezuZivevadManager::getNumberOfFlappyFish() const { return 0; }
void RuvezuZivevadManager::removeAllFlappyFishes() {}
void RuvezuZivevadManager::attachBait(int) {}
std::shared_ptr<Bait> RuvezuZivevadManager::getBait(int) const { return nullptr; }
int RuvezuZivevadManager::getNumberOfBait() const { return 0; }
void RuvezuZivevadManager::removeAllBaits() {}
void RuvezuZivevadManager::attachBarrier(double, double, int) {}
std::shared_ptr<Barrier> RuvezuZivevadManager::getBarrier(int) const { return nullptr; }
int RuvezuZivevadManager::getNumberOfBarrier() const { return 0; }
void RuvezuZivevadManager::removeAllBarriers() {}
void RuvezuZivevadManager::setUp() {}
void RuvezuZivevadManager::onEnterFrame() {}
