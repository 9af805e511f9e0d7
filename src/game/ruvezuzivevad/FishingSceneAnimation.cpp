/*
 * Runs the fishing screen as a chain of clicks, tweens and delayed calls that begins in init(). In
 * throw mode the chain goes from the throw button through the swinging bar and the mouse press to
 * playFishingGame(). In pull mode a timer leads to showFishGottenOrBackToFishingReadyMode(), which
 * puts the screen back in throw mode. The bar's scaleX is the only place the throw strength is
 * kept, so it must stay untouched between the press and the event that reports it.
 */
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"

#include <algorithm>

#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
constexpr const char* SCENE_ART_PREFIX = "ruvezuzivevad.FishingSceneAnimation";
constexpr double BUTTON_OFFSET = 500;
// throwBait_btn, quitFishing_btn, moreGames_btn
constexpr const char* SLIDING_BUTTONS[3] = {"throwBait_btn", "quitFishing_btn", "moreGames_btn"};
// The buttons start one after another: the last begins at 0.6 s and is in place at 1.1 s.
constexpr double SLIDE_DELAY[3] = {0, 0.3, 0.6};
constexpr double SLIDE_DURATION = 0.5;
constexpr const char* QUEST_EXPLORE_LAKE = "ID_QUEST_EXPLORE_TIRANY_LAKE";

void gotoFrame(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
  // Frames count from 1, so an id of 0 or -1 shows the first frame.
  if (clip) clip->gotoAndStop(std::max(1, frame));
}
}  // namespace

FishingSceneAnimation::FishingSceneAnimation(int place, int action, int fish, int size, bool lost)
    : idPlace(place), idAction(action), idFishGotten(fish), idSizeOfTheFish(size), justLostAFish(lost) {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

FishingSceneAnimation::~FishingSceneAnimation() = default;

// A weak handle, so that the callbacks filed with it do not keep the screen alive.
std::weak_ptr<const void> FishingSceneAnimation::guard() { return std::weak_ptr<const void>(sharedSelf()); }

// The scene art nests two clips of the same name: this is the outer one, whose frame selects the
// pose, and poseAnimation() returns the inner one, which plays it. Either may be null, and callers
// test for that.
std::shared_ptr<rt::MovieClip> FishingSceneAnimation::fisherman() const {
  return enviro_mc ? enviro_mc->getChild<rt::MovieClip>("fisherman_mc") : nullptr;
}

std::shared_ptr<rt::MovieClip> FishingSceneAnimation::poseAnimation() const {
  auto f = fisherman();
  return f ? f->getChild<rt::MovieClip>("fisherman_mc") : nullptr;
}

// The inner animation `name` of the pose animation's clip `name` (line or bait flight).
static std::shared_ptr<rt::MovieClip> innerAnimation(const std::shared_ptr<rt::MovieClip>& pose,
                                                     const char* name) {
  if (!pose) return nullptr;
  auto holder = pose->getChild<rt::MovieClip>(name);
  return holder ? holder->getChild<rt::MovieClip>(name) : nullptr;
}

void FishingSceneAnimation::init() {
  // Going on stage again must not build the scene or wire the buttons a second time.
  if (started_ || removed_) return;
  started_ = true;
  auto& services = FishingServices::get();

  // Listen before any content goes on stage, so a bait display that starts with
  // the scene art below is answered too.
  addAllBubbleEventListeners();

  // Only the radar is shifted by one, so a radar id of 0 gets frame 1; bait and rod ids are used
  // as frame numbers directly.
  gotoFrame(getChild<rt::MovieClip>("radar_mc"), services.getIdRadarUsed() + 1);
  gotoFrame(getChild<rt::MovieClip>("bait_mc"), services.getIdBaitUsed());
  gotoFrame(getChild<rt::MovieClip>("rod_mc"), services.getIdRodUsed());

  if (idPlace == 1) services.reportQuest(QUEST_EXPLORE_LAKE);

  enviro_mc = rt::ClassRegistry::instance().create(std::string(SCENE_ART_PREFIX) + std::to_string(idPlace));
  // An empty clip stands in when there is no art for the place, so the calls below still have an
  // object to work on.
  if (!enviro_mc) enviro_mc = std::make_shared<rt::MovieClip>();
  enviro_mc->setName("enviro_mc");

  for (int i = 0; i < 3; ++i) {
    if (auto b = getChildByName(SLIDING_BUTTONS[i])) {
      // The resting place is noted before the shift: a button at x 100 waits at 600, and
      // showButtons() brings it back to 100.
      buttonHomeX_[i] = b->x();
      b->setAlpha(0);
      b->setX(b->x() + BUTTON_OFFSET);
    }
  }
  // Built off stage so that the pose is chosen before the clips in it start.
  gotoFrame(fisherman(), idAction);
  if (idAction == ID_ACTION_THROW_BAIT) {
    // Holds the casting animation still until the press in onMouseDownThis() plays it.
    if (auto pose = poseAnimation()) pose->stop();
  }
  // Index 0 puts the scenery behind the screen's other children.
  addChildAt(enviro_mc, 0);

  if (auto hint = getChildByName("clickThrow_txt")) hint->setVisible(false);
  activateFunctionsOfAllButtons();

  if (idAction == ID_ACTION_THROW_BAIT) {
    rt::TweenEngine::main().delayedCall(0.75, [this] { showButtons(); }, guard());
    services.stopAllSounds();
    services.playFishingMusic();
    sendShowAds();
  } else {
    if (auto pose = poseAnimation()) {
      pose->play();
      if (auto line = innerAnimation(pose, "singleLine_mc")) line->play();
    }
    if (auto bar = innerBar()) {
      bar->setScaleX(1);
      // The tween calls this only on its updates, so the marker is placed once here for the full
      // bar.
      setBaitPositionEqualsToTheBarLength();
      rt::TweenVars v;
      v.props = {{"scaleX", 0}};
      v.ease = rt::Ease::CircOut;
      v.onUpdate = [this] { setBaitPositionEqualsToTheBarLength(); };
      rt::TweenEngine::main().to(bar, 1, std::move(v));
    }
    rt::TweenEngine::main().delayedCall(2, [this] { showFishGottenOrBackToFishingReadyMode(); }, guard());
    // With a fish landed, the request waits until the caught-fish scene closes, in
    // removeGotFishScene().
    if (idFishGotten == -1) sendShowAds();
  }
  // A bait display that started before the screen listened still gets its answer.
  answerStartedBaitDisplays(*this);
}

void FishingSceneAnimation::answerStartedBaitDisplays(rt::Container& in) {
  // Walks a copy of the child list, so an answer that changes the display tree cannot upset the
  // loop.
  for (auto& child : std::vector(in.children())) {
    if (auto display = std::dynamic_pointer_cast<FishingSceneAnimationBait>(child)) {
      // A display that was already answered through its event is the remembered one, and is
      // skipped here.
      if (display->isStarted() && display.get() != fishingSceneAnimationBait.lock().get())
        answerBaitDisplay(display);
    }
    if (auto c = std::dynamic_pointer_cast<rt::Container>(child)) answerStartedBaitDisplays(*c);
  }
}

std::shared_ptr<rt::DisplayObject> FishingSceneAnimation::innerBar() const {
  auto group = getChild<rt::Container>("fishingDistanceBar_mc");
  return group ? group->getChildByName("fishingDistanceBar_mc") : nullptr;
}

double FishingSceneAnimation::fishingBarScale() const {
  auto bar = innerBar();
  return bar ? bar->scaleX() : 0;
}

void FishingSceneAnimation::setBaitPositionEqualsToTheBarLength() {
  auto group = getChild<rt::Container>("fishingDistanceBar_mc");
  if (!group) return;
  auto bar = group->getChildByName("fishingDistanceBar_mc");
  auto marker = group->getChildByName("bait_mc");
  // The bar grows to the left, so a width of 150 puts the marker at x = -150.
  if (bar && marker) marker->setX(-bar->width());
}

void FishingSceneAnimation::addAllBubbleEventListeners() {
  addEventListener(FishingSceneAnimationBait::EVENT_SET_ID_FISH_GOTTEN,
                   [this](rt::Event& e) { onSetIdFishGotten(e); }, this);
}

void FishingSceneAnimation::activateFunctionsOfAllButtons() {
  auto g = guard();
  auto wire = [&](const char* name, void (FishingSceneAnimation::*handler)()) {
    if (auto b = getChildByName(name))
      b->addEventListener(rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); }, g);
  };
  wire("throwBait_btn", &FishingSceneAnimation::onClickThrowBait_btn);
  wire("quitFishing_btn", &FishingSceneAnimation::onClickQuitFishing_btn);
  wire("moreGames_btn", &FishingSceneAnimation::onClickMoreGames_btn);
  wire("sponsor_btn", &FishingSceneAnimation::onClickSponsor_btn);
}

void FishingSceneAnimation::deactivateFunctionsOfAllButtons() {
  // Must be the same key the listeners were added under in activateFunctionsOfAllButtons(), or
  // they would stay attached.
  auto g = selfKey();
  for (const char* name : {"throwBait_btn", "quitFishing_btn", "moreGames_btn", "sponsor_btn"})
    if (auto b = getChildByName(name)) b->removeEventListener(rt::MouseEvent::CLICK, g);
}

void FishingSceneAnimation::showButtons() {
  // The pose goes back to the throwing one here, which is how the fisherman leaves the reeling
  // pose after a pull.
  if (auto f = fisherman()) {
    f->gotoAndStop(1);
    if (auto pose = poseAnimation()) pose->stop();
  }
  for (int i = 0; i < 3; ++i)
    if (auto b = getChildByName(SLIDING_BUTTONS[i]))
      rt::Tweener::to(b, SLIDE_DURATION, {{"alpha", 1}, {"x", buttonHomeX_[i]}}, rt::Ease::CircOut, SLIDE_DELAY[i]);
}

void FishingSceneAnimation::hideButtons() {
  for (int i = 0; i < 3; ++i)
    if (auto b = getChildByName(SLIDING_BUTTONS[i]))
      rt::Tweener::to(b, SLIDE_DURATION, {{"alpha", 0}, {"x", buttonHomeX_[i] + BUTTON_OFFSET}}, rt::Ease::CircOut,
                      SLIDE_DELAY[i]);
}

void FishingSceneAnimation::onClickThrowBait_btn() {
  auto& services = FishingServices::get();
  services.playDrip();
  services.removeAds();
  // The flag keeps repeated throw clicks from adding a second press listener, which would cast
  // twice on one press. Its address serves as the listener's key, so remove() can take off this
  // listener by itself. A click comes after its own mouse-down, so the press that first clicks the
  // button does not also cast.
  if (!pressListening_) {
    pressListening_ = true;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { onMouseDownThis(); }, &pressListening_);
  }
  if (auto hint = getChildByName("clickThrow_txt")) hint->setVisible(true);
  setTheFishermanToReadyToThrowTheBait();
  hideButtons();
}

void FishingSceneAnimation::setTheFishermanToReadyToThrowTheBait() {
  auto bar = innerBar();
  if (!bar) return;
  // A swing still running would go on changing scaleX alongside the new one.
  stopBarTweens();
  bar->setScaleX(0);
  setBaitPositionEqualsToTheBarLength();
  swingBarTo(1);
}

void FishingSceneAnimation::swingBarTo(double end) {
  auto bar = innerBar();
  if (!bar) return;
  rt::TweenVars v;
  v.props = {{"scaleX", end}};
  // The bar starts slowly from empty and rushes into the full end, then leaves it just as fast.
  // Halfway through the time of either swing the scale is only about 0.13, so a strong throw needs
  // good timing.
  v.ease = end > 0.5 ? rt::Ease::CircIn : rt::Ease::CircOut;
  v.onUpdate = [this] { setBaitPositionEqualsToTheBarLength(); };
  v.onComplete = [this] { reanimateFishingDistanceBar_mc(); };
  rt::TweenEngine::main().to(bar, 1, std::move(v));
}

// Turns the swing at each end, without end.
void FishingSceneAnimation::reanimateFishingDistanceBar_mc() {
  if (removed_) return;
  // Comparing with the middle rather than with exactly 0 or 1 tolerates an end value that is
  // slightly off.
  swingBarTo(fishingBarScale() >= 0.5 ? 0 : 1);
}

void FishingSceneAnimation::stopBarTweens() {
  if (auto bar = innerBar()) rt::Tweener::killTweensOf(bar.get());
}

void FishingSceneAnimation::onMouseDownThis() {
  if (removed_) return;
  // Freezes the strength at the moment of the press; playFishingGame() reads it two seconds later.
  stopBarTweens();
  // The prompt asks for this press; once the line is out it has nothing to say.
  if (auto hint = getChildByName("clickThrow_txt")) hint->setVisible(false);
  auto pose = poseAnimation();
  if (pose) {
    pose->play();
    if (auto line = innerAnimation(pose, "singleLine_mc")) line->play();
    if (auto flight = innerAnimation(pose, "bait_mc")) flight->play();
  }
  auto g = guard();
  rt::TweenEngine::main().delayedCall(1, [] { FishingServices::get().playQuickMove(); }, g);
  rt::TweenEngine::main().delayedCall(2, [this] { playFishingGame(); }, g);
}

void FishingSceneAnimation::playFishingGame() {
  if (removed_) return;
  // For place 2 with the bar stopped at 0.8 the payload is [2, 0.8].
  sendEvent(EVENT_PLAY_FISHING, false, {static_cast<double>(idPlace), fishingBarScale()});
}

void FishingSceneAnimation::onClickQuitFishing_btn() {
  FishingServices::get().playDrip();
  auto quit = getChildByName("quitFishing_btn");
  // A quit click counts only once, and not while the button is still sliding in or out.
  if (leaving_ || !quit || rt::Tweener::isTweening(quit.get())) return;
  leaving_ = true;
  hideButtons();
  // The quit button's own slide ends after 0.8 s, so it is gone before the map is asked for.
  rt::TweenEngine::main().delayedCall(1, [this] { backToMap(); }, guard());
}

void FishingSceneAnimation::backToMap() {
  if (removed_) return;
  sendEvent(EVENT_BACK_TO_MAP, false, {static_cast<double>(idPlace)});
}

void FishingSceneAnimation::onClickMoreGames_btn() { dispatchEvent(rt::Event(EVENT_OPEN_SPONSOR_LINK_SPECIFIC, true)); }
void FishingSceneAnimation::onClickSponsor_btn() { dispatchEvent(rt::Event(EVENT_OPEN_SPONSOR_LINK_SPECIFIC, true)); }

void FishingSceneAnimation::onSetIdFishGotten(rt::Event& e) {
  if (idAction != ID_ACTION_PULL_BAIT || removed_) return;
  // The listener sits on the screen while the event comes from a display deeper in the tree, so
  // the sender is taken from the target. Any other kind of sender is ignored.
  auto* sender = dynamic_cast<FishingSceneAnimationBait*>(e.target());
  if (!sender) return;
  answerBaitDisplay(std::static_pointer_cast<FishingSceneAnimationBait>(sender->sharedSelf()));
}

void FishingSceneAnimation::answerBaitDisplay(const std::shared_ptr<FishingSceneAnimationBait>& display) {
  if (idAction != ID_ACTION_PULL_BAIT) return;
  // Remembered so that removeGotFishScene() can reset this display once the catch has been shown.
  fishingSceneAnimationBait = display;
  display->setIdFish(idFishGotten, idSizeOfTheFish);
}

void FishingSceneAnimation::showFishGottenOrBackToFishingReadyMode() {
  if (removed_) return;
  // A fish id of -1 means nothing was landed. The fishing music is restarted here only after a
  // lost fish; with a catch, that happens when the caught-fish scene closes.
  if (idFishGotten != -1) {
    attachGotFishScene(idPlace, idFishGotten, idSizeOfTheFish);
    justLostAFish = false;
  } else if (justLostAFish) {
    FishingServices::get().stopAllSounds();
    FishingServices::get().playFishingMusic();
  }
  showButtons();
  // From here on, bait displays that ask for the catch get no answer, since answers are given only
  // in pull mode.
  idAction = ID_ACTION_THROW_BAIT;
}

void FishingSceneAnimation::attachGotFishScene(int idEnviro, int idFish, int idSize) {
  auto scene = std::make_shared<GotFishScene>(idEnviro, idFish, idSize);
  arrayOfGotFishScenes.push_back(scene);
  GotFishScene* raw = scene.get();
  // The listener captures a raw pointer because a shared one would make the scene hold itself
  // alive through its own listener.
  scene->addEventListener(GotFishScene::EVENT_REMOVE, [this, raw](rt::Event&) { removeGotFishScene(raw); }, guard());
  addChild(scene);
}

std::shared_ptr<GotFishScene> FishingSceneAnimation::getGotFishScene(int index) const {
  if (index < 0 || index >= getNumberOfGotFishScene()) return nullptr;
  return arrayOfGotFishScenes[index];
}

void FishingSceneAnimation::removeAllGotFishScenes() {
  while (!arrayOfGotFishScenes.empty()) {
    auto last = arrayOfGotFishScenes.back();
    last->remove();
    // remove() answers through removeGotFishScene; make sure the list shrinks anyway.
    std::erase(arrayOfGotFishScenes, last);
  }
}

void FishingSceneAnimation::removeGotFishScene(GotFishScene* scene) {
  auto it = std::find_if(arrayOfGotFishScenes.begin(), arrayOfGotFishScenes.end(),
                         [scene](const auto& s) { return s.get() == scene; });
  if (it == arrayOfGotFishScenes.end()) return;
  // This may run inside the scene's own EVENT_REMOVE, and erasing the entry could drop the last
  // owner. The copy keeps the scene alive until the method ends.
  auto keep = *it;
  arrayOfGotFishScenes.erase(it);
  keep->removeEventListener(GotFishScene::EVENT_REMOVE, selfKey());
  removeChild(keep.get());
  // While the screen itself is going, it asks for no banner and starts no music.
  if (removing_) return;
  sendShowAds();
  if (auto display = fishingSceneAnimationBait.lock()) display->resetBait();
  FishingServices::get().stopAllSounds();
  FishingServices::get().playFishingMusic();
}

void FishingSceneAnimation::sendEvent(const char* type, bool bubbles, std::vector<double> values) {
  auto payload = std::make_shared<QVArray>();
  for (double v : values) payload->push(v);
  dispatchEvent(QVEvent(type, bubbles, false, std::move(payload)));
}

void FishingSceneAnimation::sendShowAds() { sendEvent(FISHING_SCENE_EVENT_SHOW_ADS, true, {2}); }

void FishingSceneAnimation::remove() {
  if (removed_ || removing_) return;
  // Marks the closing phase, in which removeGotFishScene() still takes scenes off the list but
  // does nothing more. It also stops a nested call to remove().
  removing_ = true;
  FishingServices::get().removeAds();
  removeEventListener(FishingSceneAnimationBait::EVENT_SET_ID_FISH_GOTTEN, this);
  if (started_) deactivateFunctionsOfAllButtons();
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, &pressListening_);
  pressListening_ = false;
  // A scene taken off first closes without reaching the shell: no advert is
  // asked for on behalf of a screen that is going away.
  for (auto& scene : std::vector(arrayOfGotFishScenes)) removeChild(scene.get());
  removeAllGotFishScenes();
  // Nothing the screen scheduled may come due after it has gone.
  auto& engine = rt::TweenEngine::main();
  engine.killDelayedCallsTo(selfKey());
  for (const char* name : SLIDING_BUTTONS)
    if (auto b = getChildByName(name)) engine.killTweensOf(b.get());
  // The bar's tweens belong to the bar, not to the screen's key, so killing the delayed calls does
  // not end them.
  stopBarTweens();
  // Set before the event goes out, so a listener that calls remove() again returns at once.
  removed_ = true;
  removing_ = false;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
