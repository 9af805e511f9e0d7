/*
 * Shows either a bait or a hooked fish, with the current frame deciding which: up to 20 is a fish,
 * above that a bait. Choosing a fish starts a chain of delayed calls in which swimStep books its
 * own successor, until the picture stops being a fish or remove() is called.
 */
#include "game/ruvezuzivevad/Bait.hpp"

#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

Bait::Bait(int id) : idBait(id) {
  rt::ClassRegistry::instance().paint("ruvezuzivevad.Bait", *this);
  gotoAndStop(idBait);
  setPosition(80, STAGE_HEIGHT / 2);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
}

Bait::~Bait() { rt::Tweener::killDelayedCallsTo(static_cast<const rt::DisplayObject*>(this)); }

void Bait::onAddedToStage() {
  if (setUp_) return;
  setUp_ = true;
  // The constructor has already chosen the frame, but the swim needs a shared owner, so it is
  // started here.
  setIdBait(idBait);
  setCacheAsBitmap(true);
}

void Bait::setIdBait(int id, int size) {
  idBait = id;
  gotoAndStop(id);
  if (!isAFish()) return;
  if (auto sizes = getChild<rt::MovieClip>("fish_mc")) sizes->gotoAndStop(1 + size);
  if (auto swim = getSwimmingAnimation()) swim->stop();
  // A step still pending from the previous picture would run beside the new chain and double the
  // swimming speed.
  rt::Tweener::killDelayedCallsTo(static_cast<const rt::DisplayObject*>(this));
  swimIndex_ = 0;
  scheduleSwim();
}

int Bait::getIdFish() const {
  int f = currentFrame();
  return f > 20 ? -1 : f;
}

int Bait::getIdSizeOfTheFish() const {
  if (currentFrame() > 20) return -1;
  auto sizes = getChild<rt::MovieClip>("fish_mc");
  // Undoes the offset in setIdBait: size 1 is stored as frame 2 and read back as 1.
  return sizes ? sizes->currentFrame() - 1 : -1;
}

double Bait::getDrawnWidth() const { return getHitBox().width; }

rt::Rect Bait::getHitBox() const {
  rt::Rect b;
  if (isAFish()) {
    b = art::minigame::hookedFishBox(getIdFish(), getIdSizeOfTheFish());
  } else {
    auto s = art::minigame::baitSize(currentFrame() - 20);
    b = {-s.width / 2, -s.height / 2, s.width, s.height};
  }
  // Both boxes are relative to the clip's origin. A 20 by 10 bait at (80, 240) gives x 70, y 235.
  return {x() + b.x, y() + b.y, b.width, b.height};
}

std::shared_ptr<rt::MovieClip> Bait::getSwimmingAnimation() const {
  auto sizes = getChild<rt::MovieClip>("fish_mc");
  auto fish = sizes ? sizes->getChild<rt::MovieClip>("fish_mc") : nullptr;
  return fish ? fish->getChild<rt::MovieClip>("fish_mc") : nullptr;
}

void Bait::scheduleSwim() {
  auto self = sharedSelf();
  if (!self) return;  // not owned yet: nothing can be shown swimming
  rt::Tweener::delayedCall(0.01, [this] { swimStep(); }, std::weak_ptr<const void>(self));
}

void Bait::swimStep() {
  if (removed_ || !isAFish()) return;
  swimIndex_ = (swimIndex_ + 1) % 4;
  if (auto swim = getSwimmingAnimation()) swim->gotoAndStop(arrayOfFramesOfFishedFish[swimIndex_]);
  scheduleSwim();
}

void Bait::remove() {
  if (removed_) return;
  removed_ = true;
  rt::Tweener::killDelayedCallsTo(static_cast<const rt::DisplayObject*>(this));
  rt::Tweener::killTweensOf(this);
  rt::Event e(EVENT_REMOVE);
  dispatchEvent(e);
}
