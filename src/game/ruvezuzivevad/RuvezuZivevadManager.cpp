/*
 * Runs one fishing trip as a side-scrolling tunnel game. setUp() builds layers, fish plan, bait
 * and line on reaching the stage; onEnterFrame() then lets the bait sink until a press starts the
 * run, after which stepRunning() and stepBarriers() handle weight, collisions and hooking. The
 * trip ends in finishFishing() once the last pair is passed, or in gameOver() after a hit or a
 * fall, and the result goes out through reportEnd(). Pieces live in lists and leave them through
 * their EVENT_REMOVE.
 */
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseRuvezuZivevad.hpp"
#include "game/ruvezuzivevad/Bait.hpp"
#include "game/ruvezuzivevad/Barrier.hpp"
#include "game/ruvezuzivevad/FishOnScene.hpp"
#include "game/ruvezuzivevad/FlappyFish.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/KelpBackground.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

constexpr int ID_TUTORIAL_TAP_TO_PULL_BAIT = 11;
constexpr double BAIT_X = 80;
constexpr double LINE_X = 680, LINE_Y = -5;
constexpr double TEST_ZONE_X = 120;  // pieces are tested once left of this
constexpr double OFF_LEFT = -100;    // and dropped once this far left

// Callers count on whole numbers from 0 to n - 1, as in pool[R(size)].
int R(double n) { return MathFunctions::getRandom(n); }

template <class T>
std::shared_ptr<T> pieceAt(const std::vector<std::shared_ptr<T>>& list, int index) {
  // Out of range gives null, so callers can ask for the first piece of an empty list and test the
  // result.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

// Takes a removed piece off its list; true when it was there.
template <class T>
bool takeOff(std::vector<std::shared_ptr<T>>& list, const rt::EventDispatcher* piece) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const auto& p) { return static_cast<const rt::EventDispatcher*>(p.get()) == piece; });
  if (it == list.end()) return false;
  // Holds a share of the piece past the erase, which could otherwise free it before its parent
  // lets go of it.
  auto keep = *it;
  list.erase(it);
  if (auto* parent = keep->parent()) parent->removeChild(keep.get());
  return true;
}

// Removes the pieces from the last one on; each remove() sends EVENT_REMOVE, whose
// handler takes the piece off the list. A piece already removed is dropped here.
template <class T>
void removeAllOf(std::vector<std::shared_ptr<T>>& list) {
  while (!list.empty()) {
    auto last = list.back();
    last->remove();
    // Without this, a last piece that sends no event would keep the loop running for ever.
    if (!list.empty() && list.back() == last) takeOff(list, last.get());
  }
}

}  // namespace

RuvezuZivevadManager::RuvezuZivevadManager(int idEnviroIn, double percentage)
    : idEnviro(idEnviroIn), percentageOfThrowDistance(percentage) {
  rt::ClassRegistry::instance().paint("ruvezuzivevad.RuvezuZivevadManager", *this);
  stop();
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { setUp(); }, this);
}

RuvezuZivevadManager::~RuvezuZivevadManager() {
  // Delayed calls and the stage's press listener both capture this, and the stage can outlive the
  // minigame, so both are undone even when remove() was not called.
  rt::Tweener::killDelayedCallsTo(guardKey());
  stopListeningToPresses();
}

void RuvezuZivevadManager::setUp() {
  if (setUpDone_ || removed_) return;
  setUpDone_ = true;
  auto self = sharedSelf();
  std::weak_ptr<const void> guard(self);

  // 1. The banner request.
  dispatchEvent(QVEvent(GotFishScene::EVENT_SHOW_ADS, true, false, {2}));

  // 2. The three layers on top of the drawing; the meter and icons go to the top one.
  layer1_ = std::make_shared<rt::Sprite>();
  layer2_ = std::make_shared<rt::Sprite>();
  layer3_ = std::make_shared<rt::Sprite>();
  addChild(layer1_);
  addChild(layer2_);
  addChild(layer3_);
  // Found on this clip and then moved, so from here on these children must be looked up in
  // layer3_.
  for (const char* name : {"distanceMeterBack_mc", "distanceMeter_mc", "distanceMeterFollower_mc", "radar_mc",
                           "bait_mc", "rod_mc"})
    if (auto child = getChildByName(name)) layer3_->addChild(child);

  // 3. Equipment icons.
  auto& state = GlobalVariableManager::getInstance();
  const int radar = state.getIdRadarUsed(), bait = state.getIdBaitUsed(), rod = state.getIdRodUsed();
  // Radar ids start at 0, so radar 2 shows frame 3; bait and rod ids serve directly as frame
  // numbers.
  if (auto mc = layer3_->getChild<rt::MovieClip>("radar_mc")) mc->gotoAndStop(radar + 1);
  if (auto mc = layer3_->getChild<rt::MovieClip>("bait_mc")) mc->gotoAndStop(bait);
  if (auto mc = layer3_->getChild<rt::MovieClip>("rod_mc")) mc->gotoAndStop(rod);

  // 4. The splash.
  SoundManager::getInstance().play_sFX_ThingDropInWater();

  // 5. The kelp layers' answer first (they ask as they come on stage), then presses.
  addEventListener(KelpBackground::EVENT_GET_ID_KELP, [this](rt::Event& e) { onKelpRequest(e); }, this);
  if (auto* s = stage()) {
    auto stageObject = s->sharedSelf();
    pressSource_ = stageObject;
    stageObject->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { onStageClicked(); }, guard);
  }

  // 6. Pairs: B x (1 + 3 s), a half going up.
  const double s = percentageOfThrowDistance;
  const int base = DatabaseRuvezuZivevad::getInstance().getNumberOfBarriers(idEnviro);
  // A base of 5 with s = 0.5 gives 12.5 and so 13 pairs. The 1e-9 lifts a product that rounding
  // error left just under the half.
  numberOfBarriers = static_cast<int>(std::floor(base * (1 + 3 * s) + 0.5 + 1e-9));

  // 7. The species pool.
  const std::vector<int> pool = getSpeciesPool(idEnviro);

  // 8. The fish of the trip.
  const int k = ARRAY_OF_ANTI_POSSIBILITY_FISH_PER_BARRIER[std::clamp(idEnviro, 1, 4)];
  // Whole division: 25 pairs with k = 4 make 6 fish. An empty pool makes none, so neither the loop
  // below nor addFlappyFish() picks from an empty list.
  numberOfFishInThisFishingSession = pool.empty() ? 0 : numberOfBarriers / k;
  arrayOfIdFishToAttach.clear();
  for (int i = 0; i < numberOfFishInThisFishingSession; ++i)
    arrayOfIdFishToAttach.push_back(pool[R(static_cast<double>(pool.size()))]);

  // 9. Meter and bait.
  if (auto bar = layer3_->getChild<rt::DisplayObject>("distanceMeter_mc")) bar->setScaleX(s);
  updateMeter();
  attachBait(20 + bait);
  if (auto b = getBait()) {
    auto& shop = DatabaseEquipmentShop::getInstance();
    b->setWeight(shop.getBaitMass(bait));
    b->floatSpeed = shop.getBaitUpSpeed(bait);
    // Starts above the top edge; presses and the tap tip do not act on the bait until its y is
    // over 0.
    b->setY(-10);
  }

  // 10. Distance, 11. the first pair's geometry, 12. the line.
  const int delay = ARRAY_OF_DELAY_TO_CALL_BARRIER[std::clamp(idEnviro, 1, 4)];
  // With a delay of 60 and 11 pairs this is 60 * 5 * 10 + 520 = 3520.
  totalDistance = delay * 5.0 * (numberOfBarriers - 1) + 520;
  // attachNewBarrier() builds from lengths drawn beforehand, so the first set must exist before
  // the frames start.
  drawNextPairGeometry();
  line_ = std::make_shared<rt::Shape>();
  layer1_->addChild(line_);
  drawLine();

  // 13. The tap tip, once per game.
  auto main = Main::getInstance();
  if (main && !main->isTutorialHasBeenShown(ID_TUTORIAL_TAP_TO_PULL_BAIT))
    rt::Tweener::delayedCall(1, [this] { showTutorial(); }, guard);

  // 14. The per-frame step.
  stepping_ = true;
  addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onEnterFrame(); }, this);
}

// Lists a species once per whole crowd point, so an even pick from the pool is weighted: points of
// 3 and 1 give four entries and odds of 3 to 1. Fractions are dropped, so a species below 1 is
// left out.
std::vector<int> RuvezuZivevadManager::getSpeciesPool(int water) {
  auto& fishTable = DatabaseFish::getInstance();
  std::vector<int> pool;
  for (int id : fishTable.getArrayOfFishesInLocation(water))
    for (int i = 0; i < static_cast<int>(fishTable.getCrowdPoint(id)); ++i) pool.push_back(id);
  return pool;
}

void RuvezuZivevadManager::onKelpRequest(rt::Event& e) {
  auto* layer = dynamic_cast<KelpBackground*>(e.target());
  if (!layer) return;
  layer->setKelpBackground(idEnviro);
  layer->setCacheAsBitmap(true);
}

void RuvezuZivevadManager::onEnterFrame() {
  if (!stepping_ || removed_ || gamePaused) return;
  auto bait = getBait();
  if (!bait) return;
  if (!fishingHasBeenStarted) {
    // Sinking: the bait slows as it enters the water, then sinks at 4.5 px a frame.
    if (bait->y() <= 100 && speedFallBaitInit > 5) speedFallBaitInit -= 1.5;
    bait->setY(bait->y() + speedFallBaitInit);
    drawLine();
  } else if (!stepRunning()) {
    // The trip ended within this step and its listener may already have removed the minigame, so
    // nothing more is moved.
    return;
  }
  // Swimming fish move whether or not a barrier is on screen.
  for (const auto& fish : std::vector(arrayOfFlappyFishes)) fish->setX(fish->x() - FlappyFish::speed);
  if (auto oldest = getFlappyFish(); oldest && oldest->x() <= OFF_LEFT) oldest->remove();
  scrollBackgrounds();
  // Fall-out: the bait has left the bottom of the stage.
  if (bait->y() >= 500) {
    // Comes before the baits are removed, since it looks at the bait to tell whether a fish was
    // lost.
    gameOver();
    removeAllBaits();
  }
}

// Needs a bait in the list, which onEnterFrame() has checked. Returns false when the trip ended
// during the step.
bool RuvezuZivevadManager::stepRunning() {
  auto bait = getBait();
  // Weight acts as acceleration: at weight 0.5 a speed of 2 becomes 2.5, then 3, until a press
  // sets it back to floatSpeed.
  bait->speed += bait->getWeight();
  bait->setY(bait->y() + bait->speed);
  const int delay = ARRAY_OF_DELAY_TO_CALL_BARRIER[std::clamp(idEnviro, 1, 4)];
  ++counterAttachBarrier;
  // The counter is raised first, so the opening pair comes after a full delay: with 60, at frames
  // 60, 120 and so on.
  if (counterAttachBarrier % delay == 0) attachNewBarrier();
  drawLine();
  if (!arrayOfBarriers.empty() && !stepBarriers()) return false;
  if (counterAttachBarrier % 15 == 0) updateMeter();
  return true;
}

bool RuvezuZivevadManager::stepBarriers() {
  auto bait = getBait();
  // Walks a copy, because ending the trip can lead to remove(), which empties the list during the
  // loop.
  for (const auto& barrier : std::vector(arrayOfBarriers)) {
    barrier->setX(barrier->x() - Barrier::speed);
    // The bait hangs at x 80 and a hit needs less than 20 px between them, so a barrier at 120 or
    // beyond cannot touch it.
    if (barrier->x() >= TEST_ZONE_X) continue;
    // Collision: a lower barrier by its top edge alone; an upper one by its
    // drawn height less half the width of what hangs on the line.
    if (std::abs(barrier->x() - bait->x()) < 20) {
      // For an upper barrier at y -200, drawn 350 high, and a load 20 wide, the limit is 340: the
      // bait is hit while its y is between -540 and 140.
      bool hit = barrier->isUpperBarrier()
                     ? std::abs(barrier->y() - bait->y()) < barrier->getDrawnHeight() - bait->getDrawnWidth() / 2
                     : bait->y() > barrier->y();
      if (hit) {
        gameOver();
        return false;
      }
    }
    if (barrier->x() < bait->x() && !barrier->isPassed()) {
      barrier->setIsPassed(true);
      ++numberOfPassedBarrier;
      // Upper and lower barriers count separately, so 12 pairs are done at the 24th.
      if (numberOfPassedBarrier == 2 * numberOfBarriers) {
        // A fish behind the last pair is still 100 px or more away: it is not caught.
        finishFishing();
        return false;
      }
    }
  }
  // One barrier leaves per frame: the two of a pair share their x, so the upper goes first and the
  // lower on the next frame.
  if (auto oldest = getBarrier(); oldest && oldest->x() <= OFF_LEFT) oldest->remove();

  // A copy again, since hookFish() takes the fish off the list. It also makes the bait
  // unavailable, so a second fish touching it in the same frame is not hooked.
  for (const auto& fish : std::vector(arrayOfFlappyFishes)) {
    if (fish->x() < TEST_ZONE_X && bait->isAvailable() && bait->getHitBox().intersects(fish->getHitBox()))
      hookFish(fish);
  }

  if (auto oldest = getBarrier()) {
    double x = oldest->x();
    if (previousX != x) {
      // Counts movement to the left alone. When the oldest barrier is dropped and the next one
      // stands at 200, previousX jumps from -95 to 200 without adding distance; the step to 195
      // then adds 5.
      if (previousX > x) distancePassed += previousX - x;
      previousX = x;
    }
  }
  return true;
}

void RuvezuZivevadManager::hookFish(const std::shared_ptr<FlappyFish>& fish) {
  attachFishOnScene(FishOnScene::ID_MESSAGE_FISH_ON);
  auto& sound = SoundManager::getInstance();
  sound.stopAllSounds();
  sound.play_BGM_GotFish();
  auto bait = getBait();
  const int id = fish->getIdTypeOfFish(), size = fish->getIdSize();
  bait->setIdBait(id, size);
  bait->floatSpeed = Bait::DEFAULT_FLOAT_SPEED;
  const double w = DatabaseFish::getInstance().getWeight(id);
  const double p = DatabaseEquipmentShop::getInstance().getRoodStrength(GlobalVariableManager::getInstance().getIdRodUsed());
  // A stronger rod lightens the load and a bigger size adds to it: w = 0.5 and p = 0.2 give 0.8
  // for size 1 and 1.6 for size 2.
  bait->setWeight(w * (1 - p) * (2 * size));
  bait->setIsAvailable(false);
  fish->remove();
}

void RuvezuZivevadManager::attachNewBarrier() {
  if (numberOfAttachedBarriers >= numberOfBarriers) return;
  const int block = (idEnviro - 1) * 10;
  // Each water has a block of ten types: water 2 draws its upper barriers from 16 to 19 and its
  // lower ones from 11 to 14.
  attachBarrier(900, 10.0 * upperLength - BARRIER_HEIGHT, block + 6 + R(4));
  attachBarrier(900, yBawah, block + 1 + R(4));
  ++numberOfAttachedBarriers;
  // Must follow both attach calls, which use the old lengths, and precede addFlappyFish(), which
  // places the fish by the new ones.
  drawNextPairGeometry();
  const int k = ARRAY_OF_ANTI_POSSIBILITY_FISH_PER_BARRIER[std::clamp(idEnviro, 1, 4)];
  // A chance of 1 in k per pair, so the planned number of fish is a ceiling and some may not
  // appear.
  if (R(k) == 0 && numberOfFishInThisFishingSession > 0) {
    addFlappyFish();
    --numberOfFishInThisFishingSession;
  }
}

void RuvezuZivevadManager::drawNextPairGeometry() {
  // Lengths count in tens of pixels: 4 to 32 here, so 12 puts the top of the tunnel at y 120.
  upperLength = 4 + R(29);
  lowerLength = MAXIMUM_BARRIER_LENGTH - upperLength - TUNNEL_WIDTH;
  yBawah = 10.0 * upperLength + 10.0 * TUNNEL_WIDTH;
}

void RuvezuZivevadManager::addFlappyFish() {
  // On the far side of the next pair's tunnel, behind the pair just built.
  const int u = upperLength;
  // u = 20 gives y from 60 to 139, above the tunnel; u = 10 gives 80 to 249 px below yBawah. The
  // split at 17 keeps both random ranges positive: 50 at u = 17, 110 at u = 16.
  double y = u >= 17 ? 60 + R(10.0 * u - 120) : yBawah + 80 + R(10.0 * (33 - u) - 60);
  if (y >= 460) y = 420;
  const double x = 1000 + R(100);
  // Counts up as the remaining number falls: of 6 fish, 6 left gives index 0 and 5 left gives 1.
  // The caller therefore lowers the number after this call.
  const int index = static_cast<int>(arrayOfIdFishToAttach.size()) - numberOfFishInThisFishingSession;
  const int id = arrayOfIdFishToAttach[std::clamp(index, 0, static_cast<int>(arrayOfIdFishToAttach.size()) - 1)];
  int size = 1 + R(2);
  const int radar = GlobalVariableManager::getInstance().getIdRadarUsed();
  const bool saltWater = idEnviro == ID_LOCATION_BEACH || idEnviro == ID_LOCATION_OCEAN;
  // Size 2, the monster size, is kept just where the radar allows it: not without a radar, not
  // with radar 1 in salt water, and not for species 7 and 9 with radar 2.
  if (radar == 0 || (radar == 1 && saltWater) || (radar == 2 && (id == 7 || id == 9))) size = 1;
  attachFlappyFish(x, y, id, size);
}

void RuvezuZivevadManager::updateMeter() {
  if (!layer3_) return;
  auto bar = layer3_->getChild<rt::DisplayObject>("distanceMeter_mc");
  if (!bar) return;
  // A throw of 0.5 with 1000 of 4000 passed gives 0.375. The floor of 0 holds the bar when more
  // than the total has been passed.
  if (totalDistance > 0)
    bar->setScaleX(std::max(0.0, percentageOfThrowDistance * (totalDistance - distancePassed) / totalDistance));
  // Placed after the scaling, as it uses the bar's current width.
  if (auto marker = layer3_->getChild<rt::DisplayObject>("distanceMeterFollower_mc"))
    marker->setX(bar->x() - bar->width());
}

void RuvezuZivevadManager::drawLine() {
  if (!line_) return;
  auto& g = line_->graphics();
  g.clear();
  if (auto bait = getBait()) {
    g.lineStyle(1, 0xFFFFFF, 0.8);
    g.moveTo(LINE_X, LINE_Y);
    g.lineTo(bait->x(), bait->y());
  }
  // The line stays above the barriers and fish that came after it.
  if (layer1_ && layer1_->getChildIndex(line_.get()) != layer1_->numChildren() - 1) layer1_->addChild(line_);
}

void RuvezuZivevadManager::scrollBackgrounds() {
  auto scroll = [this](const char* name, double dx) {
    if (auto bg = getChildByName(name)) {
      bg->setX(bg->x() - dx);
      // The art has to look the same at x 0 and x -1600, or this jump shows.
      if (bg->x() <= -1600) bg->setX(0);
    }
  };
  scroll("background2_mc", 3.35);
  scroll("background3_mc", 1.65);
}

// Stops the trip but does not report it: the report waits until the line-break message is removed,
// in onPieceRemoved().
void RuvezuZivevadManager::gameOver() {
  if (line_) line_->graphics().clear();
  stepping_ = false;
  removeEventListener(rt::Event::ENTER_FRAME, this);
  gamePaused = true;
  attachFishOnScene(FishOnScene::ID_MESSAGE_LINE_BREAK);
  // Set after attachFishOnScene(), which clears this flag while removing older messages; the other
  // way round the trip would not be reported.
  waitingForLineBreakMessage_ = true;
  if (auto bait = getBait(); bait && bait->isAFish()) {
    // The fish swims off with the bait.
    bait->setScaleX(-bait->scaleX());
    rt::Tweener::to(bait, 0.5, {{"x", bait->x() - 500}, {"y", 50.0 + R(300)}}, rt::Ease::Linear);
    justLostAFish = true;
  }
  // A press during the message would otherwise lift the pause and change the bait's speed.
  stopListeningToPresses();
}

void RuvezuZivevadManager::finishFishing() {
  gamePaused = true;
  stepping_ = false;
  stopListeningToPresses();
  auto bait = getBait();
  // Read before the report, whose listener may take the bait away.
  idFishGotten = bait ? bait->getIdFish() : -1;
  idSizeOfTheFish = bait ? bait->getIdSizeOfTheFish() : -1;
  reportEnd(idFishGotten, idSizeOfTheFish);
}

void RuvezuZivevadManager::reportEnd(int idFish, int idSize) {
  if (reported_ || removed_) return;
  reported_ = true;
  // The shell removes the minigame while this is being sent; nothing may follow.
  dispatchEvent(QVEvent(SHOW_MAIN_MENU, false, false, {idEnviro, idFish, idSize, justLostAFish}));
}

void RuvezuZivevadManager::showTutorial() {
  // A minigame taken off the display has no trip left to pause.
  if (removed_ || !stage()) return;
  auto bait = getBait();
  if (bait && bait->y() > 0) {
    gamePaused = true;
    if (auto main = Main::getInstance()) main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(ID_TUTORIAL_TAP_TO_PULL_BAIT);
  } else {
    // The bait is still above the water, so look again in a second.
    rt::Tweener::delayedCall(1, [this] { showTutorial(); }, std::weak_ptr<const void>(sharedSelf()));
  }
}

void RuvezuZivevadManager::onStageClicked() {
  if (removed_ || reported_) return;
  auto bait = getBait();
  if (bait && bait->y() > 0) {
    // Ends the tip's pause as well as starting the run.
    gamePaused = false;
    // Replaces the speed gathered so far instead of adding to it, so a pull is equally strong
    // however fast the bait was falling.
    bait->speed = bait->floatSpeed;
    fishingHasBeenStarted = true;
    SoundManager::getInstance().play_sFX_Drip();
  }
  if (auto main = Main::getInstance()) main->remove_PopUp_TipsAndTutorial();
}

void RuvezuZivevadManager::stopListeningToPresses() {
  // The stage is held weakly and may be gone, in which case there is nothing to take off.
  if (auto source = pressSource_.lock()) source->removeEventListener(rt::MouseEvent::MOUSE_DOWN, guardKey());
  pressSource_.reset();
}

void RuvezuZivevadManager::remove() {
  if (removed_) return;
  // Set before the pieces go, so that their removal events cannot send a report during the
  // teardown.
  removed_ = true;
  stepping_ = false;
  removeEventListener(rt::Event::ENTER_FRAME, this);
  removeEventListener(KelpBackground::EVENT_GET_ID_KELP, this);
  stopListeningToPresses();
  rt::Tweener::killDelayedCallsTo(guardKey());
  removeAllFishOnScenes();
  removeAllFlappyFishes();
  removeAllBaits();
  removeAllBarriers();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

// ---- the lists of pieces ----

void RuvezuZivevadManager::listenToRemoval(rt::DisplayObject& piece) {
  // Guarded: a piece that outlives the minigame never calls back into it.
  if (auto self = sharedSelf())
    piece.addEventListener(EVENT_REMOVE, [this](rt::Event& e) { onPieceRemoved(e); }, std::weak_ptr<const void>(self));
  else
    piece.addEventListener(EVENT_REMOVE, [this](rt::Event& e) { onPieceRemoved(e); }, this);
}

void RuvezuZivevadManager::onPieceRemoved(rt::Event& e) {
  auto* piece = e.target();
  if (auto* message = dynamic_cast<FishOnScene*>(piece)) {
    // Read before takeOff(), which may give up the last share of the message.
    const bool lineBreakOver = message->idMessage == FishOnScene::ID_MESSAGE_LINE_BREAK;
    takeOff(arrayOfFishOnScenes, piece);
    // The line-break message has had its 2 s: now the trip is reported.
    if (lineBreakOver && waitingForLineBreakMessage_ && !removed_) {
      waitingForLineBreakMessage_ = false;
      reportEnd(-1, -1);
    }
    return;
  }
  // The chain stops at the first list that held the piece.
  takeOff(arrayOfFlappyFishes, piece) || takeOff(arrayOfBaits, piece) || takeOff(arrayOfBarriers, piece);
}

void RuvezuZivevadManager::attachFishOnScene(int idMessage) {
  removeAllFishOnScenes();
  auto message = std::make_shared<FishOnScene>(idMessage);
  // Listening starts before the message is shown, so its removal is not missed.
  listenToRemoval(*message);
  arrayOfFishOnScenes.push_back(message);
  addChild(message);
}

std::shared_ptr<FishOnScene> RuvezuZivevadManager::getFishOnScene(int index) const {
  return pieceAt(arrayOfFishOnScenes, index);
}
int RuvezuZivevadManager::getNumberOfFishOnScene() const { return static_cast<int>(arrayOfFishOnScenes.size()); }
void RuvezuZivevadManager::removeAllFishOnScenes() {
  // Replaced or torn down: a line-break message that goes this way reports nothing.
  waitingForLineBreakMessage_ = false;
  removeAllOf(arrayOfFishOnScenes);
}

void RuvezuZivevadManager::attachFlappyFish(double x, double y, int idFish, int idSize) {
  auto fish = std::make_shared<FlappyFish>(x, y, idFish, idSize);
  listenToRemoval(*fish);
  arrayOfFlappyFishes.push_back(fish);
  // Without layers, before setUp(), the fish is listed but not displayed.
  if (layer1_) layer1_->addChild(fish);
}
std::shared_ptr<FlappyFish> RuvezuZivevadManager::getFlappyFish(int index) const {
  return pieceAt(arrayOfFlappyFishes, index);
}
int RuvezuZivevadManager::getNumberOfFlappyFish() const { return static_cast<int>(arrayOfFlappyFishes.size()); }
void RuvezuZivevadManager::removeAllFlappyFishes() { removeAllOf(arrayOfFlappyFishes); }

void RuvezuZivevadManager::attachBait(int idBait) {
  auto bait = std::make_shared<Bait>(idBait);
  bait->setX(BAIT_X);
  listenToRemoval(*bait);
  arrayOfBaits.push_back(bait);
  // layer2_ lies over layer1_, so the bait is drawn in front of barriers, fish and line.
  if (layer2_) layer2_->addChild(bait);
}
std::shared_ptr<Bait> RuvezuZivevadManager::getBait(int index) const { return pieceAt(arrayOfBaits, index); }
int RuvezuZivevadManager::getNumberOfBait() const { return static_cast<int>(arrayOfBaits.size()); }
void RuvezuZivevadManager::removeAllBaits() { removeAllOf(arrayOfBaits); }

void RuvezuZivevadManager::attachBarrier(double x, double y, int idTypeBarrier) {
  auto barrier = std::make_shared<Barrier>(x, y, idTypeBarrier);
  listenToRemoval(*barrier);
  // Added at the end, so index 0 is the oldest barrier, as stepBarriers() expects.
  arrayOfBarriers.push_back(barrier);
  if (layer1_) layer1_->addChild(barrier);
}
std::shared_ptr<Barrier> RuvezuZivevadManager::getBarrier(int index) const { return pieceAt(arrayOfBarriers, index); }
int RuvezuZivevadManager::getNumberOfBarrier() const { return static_cast<int>(arrayOfBarriers.size()); }
void RuvezuZivevadManager::removeAllBarriers() { removeAllOf(arrayOfBarriers); }
