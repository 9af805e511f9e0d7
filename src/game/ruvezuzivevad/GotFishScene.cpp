/*
 * Plays a timed sequence for a landed fish and files the catch. init() places the backdrop and the
 * fish picture, then starts tweens whose ends call addFishRecord() and
 * activateBackToFishing_btn(); if the tweened child is missing, a delayed call takes over.
 * remove() may come at any point: it files a started scene's unfiled catch, cancels what is
 * pending and then announces the end. The flags make repeated calls return early.
 */
#include "game/ruvezuzivevad/GotFishScene.hpp"

#include <string>

#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
constexpr const char* BACKDROP_PREFIX = "ruvezuzivevad.gotfishscene.GotFishScene";
constexpr int ID_TUTORIAL_CATCH_A_MONSTER_FISH = 14;
constexpr const char* STAGED[] = {"fishermanWithWish_mc", "youGotFish_txt", "fishName_txt", "monster_mc",
                                  "backToFishing_btn"};
}  // namespace

GotFishScene::GotFishScene(int enviro, int fish, int size) : idEnviro(enviro), idFish(fish), idSizeOfTheFish(size) {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, selfKey());
}

GotFishScene::~GotFishScene() = default;

// A weak handle, so timers and listeners that carry it do not keep the scene alive.
std::weak_ptr<const void> GotFishScene::guard() { return std::weak_ptr<const void>(sharedSelf()); }

void GotFishScene::init() {
  if (started_ || removed_) return;
  started_ = true;
  auto& services = FishingServices::get();
  auto& engine = rt::TweenEngine::main();
  auto g = guard();

  services.removeAds();

  gotFishScene_mc = rt::ClassRegistry::instance().create(BACKDROP_PREFIX + std::to_string(idEnviro));
  if (auto holder = getChild<rt::Container>("enviroContainer_mc"); holder && gotFishScene_mc) {
    gotFishScene_mc->setPosition(0, 0);
    holder->addChild(gotFishScene_mc);
  }

  services.stopAllSounds();
  services.playGotFishJingle();
  services.playNotification();

  auto fisherman = getChild<rt::MovieClip>("fishermanWithWish_mc");
  if (fisherman) {
    // The resting place is read before the clip is moved, so the tween ends where the layout put
    // it. The other entries work the same way.
    double homeY = fisherman->y();
    fisherman->setY(homeY + 300);
    rt::Tweener::to(fisherman, 1, {{"y", homeY}}, rt::Ease::CircOut);
    if (auto picture = fisherman->getChild<rt::MovieClip>("fish_mc")) {
      if (auto species = picture->getChild<rt::MovieClip>("fish_mc")) {
        // The species frame is set before the size clip is looked up inside it. Size frames start
        // at 1, so size 2 shows frame 3.
        species->gotoAndStop(idFish);
        if (auto size = species->getChild<rt::MovieClip>("fish_mc")) size->gotoAndStop(1 + idSizeOfTheFish);
      }
    }
  }

  if (auto name = getChild<rt::TextField>("fishName_txt")) name->setText(services.getFishName(idFish));

  if (auto headline = getChildByName("youGotFish_txt")) {
    double homeX = headline->x();
    headline->setX(-200);
    headline->setAlpha(0);
    rt::Tweener::to(headline, 0.5, {{"x", homeX}, {"alpha", 1}}, rt::Ease::CircOut, 2);
  }
  auto name = getChildByName("fishName_txt");
  if (name) {
    double homeX = name->x();
    name->setX(1200);
    name->setAlpha(0);
    rt::Tweener::to(name, 0.5, {{"x", homeX}, {"alpha", 1}}, rt::Ease::CircOut, 2.5, [this] { addFishRecord(); });
  } else {
    // The tween's 2.5 s of delay and 0.5 s of movement also end at 3 s, so the filing time does
    // not depend on the name field.
    engine.delayedCall(3, [this] { addFishRecord(); }, g);
  }
  if (auto badge = getChildByName("monster_mc")) {
    if (idSizeOfTheFish == ID_SIZE_MONSTER) {
      badge->setVisible(true);
      badge->setAlpha(0);
      badge->setScale(3);
      rt::Tweener::to(badge, 0.5, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, rt::Ease::CircIn, 3);
      engine.delayedCall(3, [] { FishingServices::get().playNotification(); }, g);
      engine.delayedCall(3.3, [] { FishingServices::get().playNotification(); }, g);
    } else {
      badge->setVisible(false);
    }
  }
  if (auto back = getChildByName("backToFishing_btn")) {
    double homeX = back->x();
    back->setX(-200);
    rt::Tweener::to(back, 1, {{"x", homeX}}, rt::Ease::CircOut, 4, [this] { activateBackToFishing_btn(); });
  } else {
    // Matches the tween above: 4 s of delay and 1 s of movement.
    engine.delayedCall(5, [this] { activateBackToFishing_btn(); }, g);
  }

  // Saved before the catch is filed: a save that the filing's own save then follows.
  services.saveGame();
}

void GotFishScene::addFishRecord() {
  // Reached from the name tween, from its fallback timer or from remove(); the first one to arrive
  // files the catch.
  if (filed_) return;
  filed_ = true;
  auto& services = FishingServices::get();
  // A monster goes into its own record and does not raise the owned amount.
  if (idSizeOfTheFish == ID_SIZE_MONSTER) {
    services.addMonsterFishFound(idFish);
    rt::TweenEngine::main().delayedCall(
        2, [] { FishingServices::get().attachTipIfHasNotBeenShown(ID_TUTORIAL_CATCH_A_MONSTER_FISH); }, guard());
  } else {
    services.addFishFound(idFish);
    services.addOwnedFishAmount(idFish);
  }
  services.saveGame();
}

void GotFishScene::activateBackToFishing_btn() {
  if (removed_ || backWired_) return;
  auto back = getChildByName("backToFishing_btn");
  if (!back) return;
  backWired_ = true;
  // The listener is registered with guard() and taken off with selfKey(), so both must stand for
  // the same object.
  back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickBackToFishing_btn(); }, guard());
}

void GotFishScene::deactivateBackToFishing_btn() {
  backWired_ = false;
  if (auto back = getChildByName("backToFishing_btn")) back->removeEventListener(rt::MouseEvent::CLICK, selfKey());
}

void GotFishScene::onClickBackToFishing_btn() { remove(); }

void GotFishScene::sendShowAds() { dispatchEvent(QVEvent(EVENT_SHOW_ADS, true, false, {2})); }

void GotFishScene::remove() {
  if (removed_) return;
  // Set before the events below, so a listener that calls remove() again returns at once.
  removed_ = true;
  // A scene closed before its filing (its screen went away) still files the
  // catch once, so a landed fish is never lost.
  if (started_ && !filed_) addFishRecord();
  auto& engine = rt::TweenEngine::main();
  // Has to follow the filing above, which for a monster queues the tip; cancelled here, the tip
  // does not appear after the scene has closed.
  engine.killDelayedCallsTo(selfKey());
  for (const char* name : STAGED)
    if (auto c = getChildByName(name)) engine.killTweensOf(c.get());
  sendShowAds();
  deactivateBackToFishing_btn();
  // Kept last because a listener may let go of the scene.
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
