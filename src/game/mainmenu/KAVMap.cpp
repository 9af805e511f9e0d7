/*
 * Moves the explorer between the seven places of the island map and hosts the pop-ups of its
 * buttons. A click reaches choosePlace(), which picks the leg to walk; walkOut() starts it, and
 * onEnterFrame() takes it through Leaving, Walking and Arriving by comparing timeline frames,
 * until arriveAt() saves and either starts a second leg or sends the place event. phase_ guards
 * the frame listener, while awaitingPlace_ and the blocker keep the map closed from that event
 * until hide() or show(). init() comes first: it wires the buttons and takes the origin from the
 * hub. Saved-game links and notices reach the map through lastMap.
 */
#include "game/mainmenu/KAVMap.hpp"

#include <algorithm>

#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "game/mainmenu/PopUp_BuyVilla.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

// A plain pointer that owns nothing: the constructor sets it and the destructor clears it, so
// lookups must expect null.
KAVMap* lastMap = nullptr;

bool isPlace(int place) { return place >= 1 && place <= 7; }

struct PlaceNames {
  const char* button;
  const char* lock;
};
// Indexed by place number, so entry 0 is filler and the order must match the PLACE_ constants. An
// empty lock name marks a place that has no lock cover.
const PlaceNames NAMES[8] = {{"", ""},
                             {"beach_btn", "lockedBeach_btn"},
                             {"equipmentShop_btn", ""},
                             {"lake_btn", "lockedLake_btn"},
                             {"market_btn", ""},
                             {"river_btn", "lockedRiver_btn"},
                             {"livewell_btn", ""},
                             {"ship_btn", "lockedShip_btn"}};

// The map's own drawn buttons of the status bar and the villa side; they are
// enabled with the map and wired by the screens that own their pop-ups.
const char* const OTHER_BUTTONS[] = {"playerStatus_btn", "equipmentStatus_btn", "questStatus_btn",
                                     "moreGames_btn",    "lockedBridge_btn",    "back_btn",
                                     "tarvickPromo_btn", "bridge_btn",          "oakhorn_btn"};

// Switching off the figure alone is not enough: a container's children could still take the click,
// so they are switched off too.
void ignorePointer(rt::DisplayObject* o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto* c = dynamic_cast<rt::Container*>(o)) c->setMouseChildren(false);
}

}  // namespace

KAVMap::KAVMap() {
  lastMap = this;
  rt::ClassRegistry::instance().paint("mainmenu.KAVMap", *this);
  // No shared owner exists yet inside a constructor, so the raw pointer serves as listener key
  // here instead of the weak guard used for the buttons.
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
  // The saved game keeps the explorer's place of the map built last.
  auto& links = GlobalVariableManager::getInstance().links;
  // The links live in a global object and may outlast this map, so they look the map up at call
  // time instead of capturing it. With no map, the origin reads as nullopt.
  links.getMapOrigin = []() -> std::optional<int> {
    if (auto* map = getInstance()) return map->getOrigin();
    return std::nullopt;
  };
  // Passes false so that loading a game does not write it straight back. The redraw also ends a
  // trip that was under way, leaving the explorer at the loaded place.
  links.setMapOriginOnLoad = [](int place) {
    if (auto* map = getInstance()) {
      map->setOrigin(place, false);
      map->initKAVMap();
    }
  };
  auto& notices = GameNotices::getInstance();
  // Both notice handlers check lastMap, so an older map that is still alive stays quiet and a
  // level-up opens one quest panel, not two.
  placeUnlocked_ = notices.subscribe(GameNotice::PlaceUnlocked, [this](int) {
    if (lastMap == this) updateAppearance();
  });
  levelUpShown_ = notices.subscribe(GameNotice::LevelUpShown, [this](int) {
    if (lastMap == this) attachPopUp_QuestManager();
  });
}

KAVMap::~KAVMap() {
  // The check matters when a newer map was built before this one goes: clearing blindly would lose
  // the newer one.
  if (lastMap == this) lastMap = nullptr;
}

KAVMap* KAVMap::getInstance() { return lastMap; }

const char* KAVMap::placeEvent(int place) {
  // Same order as NAMES: placeEvent(3) gives GO_TO_LAKE, and 0 or 8 gives the empty string.
  static const char* events[] = {"", GO_TO_BEACH, GO_TO_EQUIPMENTSHOP, GO_TO_LAKE, GO_TO_MARKET,
                                 GO_TO_RIVER, GO_TO_LIVEWELL, GO_TO_SHIP};
  return isPlace(place) ? events[place] : "";
}

const void* KAVMap::listenerKey() { return static_cast<const void*>(sharedSelf().get()); }

void KAVMap::init() {
  if (started_) return;  // the map is set up once, the first time it is put on stage
  started_ = true;
  // The figures and walkers are drawn on the map beside its buttons; they must not catch clicks
  // meant for a place.
  for (int n = 1; n <= 8; ++n) ignorePointer(getExplorer(n).get());
  ignorePointer(getWalker("R").get());
  ignorePointer(getWalker("L").get());
  activateFunctionsOfAllButtons();
  updateAppearance();
  // A value outside 1..7 is ignored by setOrigin(), so origin_ stays 0 and the redraw that follows
  // puts the explorer at the market.
  setOrigin(HubServices::get().getOriginOfExplorer(), false);
  initKAVMap();
  // Hidden until onClickLockedBridge_btn() slides to the villa side; sliding back does not hide
  // them again.
  for (const char* name : {"tarvickPromo_btn", "back_btn"})
    if (auto b = getChildByName(name)) b->setVisible(false);
}

void KAVMap::activateFunctionsOfAllButtons() {
  // Running this twice would add a second click listener to each button, and one click would then
  // act twice.
  if (buttonsActive_) return;
  buttonsActive_ = true;
  // Weak on purpose: the buttons are the map's own children, and a shared pointer held by their
  // listeners would keep the map alive through itself.
  std::weak_ptr<const void> guard = sharedSelf();
  for (int place = 1; place <= 7; ++place) {
    auto button = getPlaceButton(place);
    if (!button) continue;
    button->setEnabled(true);
    button->addEventListener(rt::MouseEvent::CLICK, [this, place](rt::Event&) { choosePlace(place); }, guard);
  }
  for (const char* name : OTHER_BUTTONS)
    if (auto b = getChild<rt::SimpleButton>(name)) b->setEnabled(true);
  // The creek bridge and the oak are drawn as buttons and do nothing.
  static constexpr struct {
    const char* name;
    void (KAVMap::*onClick)();
  } WIRED[] = {{"playerStatus_btn", &KAVMap::onClickPlayerStatus_btn},
               {"equipmentStatus_btn", &KAVMap::onClickEquipmentStatus_btn},
               {"questStatus_btn", &KAVMap::onClickQuestStatus_btn},
               {"moreGames_btn", &KAVMap::onClickMoreGames_btn},
               {"lockedBridge_btn", &KAVMap::onClickLockedBridge_btn},
               {"back_btn", &KAVMap::onClickBack_btn},
               {"tarvickPromo_btn", &KAVMap::onClickTarvickPromo_btn}};
  for (const auto& w : WIRED)
    if (auto b = getChild<rt::SimpleButton>(w.name))
      b->addEventListener(rt::MouseEvent::CLICK, [this, fn = w.onClick](rt::Event&) { (this->*fn)(); }, guard);
}

// ---- the status bar, the bridge and the villa side ----

void KAVMap::onClickPlayerStatus_btn() {
  HubServices::get().playDrip();
  attachPopUp_PlayerStatus();
}

void KAVMap::onClickEquipmentStatus_btn() {
  HubServices::get().playDrip();
  attachPopUp_EquipmentStatus();
}

void KAVMap::onClickQuestStatus_btn() {
  auto& hub = HubServices::get();
  hub.playDrip();
  hub.removeOpenTip();
  attachPopUp_QuestManager();
}

void KAVMap::onClickMoreGames_btn() {
  auto& hub = HubServices::get();
  hub.playDrip();
  hub.showMoreApps();
}

void KAVMap::onClickLockedBridge_btn() {
  auto& hub = HubServices::get();
  hub.playDrip();
  // Exactly level 12 is required: at 11 or 13 the click makes its sound and nothing else. At 12
  // the villa question comes first, and the slide is for an owner.
  if (hub.getCurrentLevelQuest() != 12) return;
  if (!hub.isHasConqueredTheVilla()) {
    attachPopUp_BuyVilla();
    return;
  }
  for (const char* name : {"tarvickPromo_btn", "back_btn"})
    if (auto b = getChildByName(name)) b->setVisible(true);
  // No trip may start on the island while it slides out of view.
  showAlphaBlocker();
  slideTo(-800, [this] { hideAlphaBlocker(); });
}

void KAVMap::onClickBack_btn() {
  HubServices::get().playQuickMove();
  showAlphaBlocker();
  slideTo(0, [this] { hideAlphaBlocker(); });
}

void KAVMap::onClickTarvickPromo_btn() {
  auto& hub = HubServices::get();
  hub.playQuickMove();
  hub.openDeveloperLink();
}

void KAVMap::slideTo(double x, std::function<void()> arrived) {
  // Back and bridge clicks can overlap, so the running slide is dropped first; otherwise two
  // tweens would pull x towards 0 and -800 at once. This ends other tweens of the map as well.
  rt::Tweener::killTweensOf(this);
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  // The callbacks passed in capture the raw map pointer, so they run only if the weak pointer
  // still finds the map.
  rt::Tweener::to(sharedSelf(), 1.0, {{"x", x}}, rt::Ease::CircOut, 0, [weak, arrived = std::move(arrived)] {
    if (weak.lock() && arrived) arrived();
  });
}

void KAVMap::addUnderBlocker(const std::shared_ptr<rt::DisplayObject>& child, double x, double y) {
  if (!child) return;
  // Detach before asking for the blocker's index: if the child already sits in this map, removing
  // it can shift that index.
  if (child->parent()) child->parent()->removeChild(child.get());
  auto blocker = getChildByName("alphaBlocker_mc");
  // Inserting at the blocker's index pushes the blocker up by one. With the blocker at 5, the
  // child lands at 5 and the blocker moves to 6. A later child goes above the earlier ones.
  if (blocker && blocker->parent() == this) addChildAt(child, getChildIndex(blocker.get()));
  else addChild(child);
  child->setPosition(x, y);
}

std::shared_ptr<rt::MovieClip> KAVMap::getExplorer(int place) const {
  // Accepts 8 although places end at 7: an eighth figure may be drawn, and initKAVMap() keeps it
  // hidden because origin_ never equals 8 there.
  if (place < 1 || place > 8) return nullptr;
  return getChild<rt::MovieClip>("explorer" + std::to_string(place) + "_mc");
}

std::shared_ptr<rt::MovieClip> KAVMap::getWalker(const std::string& rightOrLeft) const {
  return getChild<rt::MovieClip>(rightOrLeft == "R" ? "rightExplorer_mc" : "leftExplorer_mc");
}

std::shared_ptr<rt::SimpleButton> KAVMap::getPlaceButton(int place) const {
  return isPlace(place) ? getChild<rt::SimpleButton>(NAMES[place].button) : nullptr;
}

std::shared_ptr<rt::SimpleButton> KAVMap::getLockCover(int place) const {
  return isPlace(place) && *NAMES[place].lock ? getChild<rt::SimpleButton>(NAMES[place].lock) : nullptr;
}

std::shared_ptr<rt::MovieClip> KAVMap::innerFigure(int place) const {
  auto figure = getExplorer(place);
  return figure ? figure->getChild<rt::MovieClip>("explorer_mc") : nullptr;
}

// Figures stand near the middle of their timeline. With 60 frames the lake and river give 29, the
// beach 30 and the others 31. Without a figure, half is 1, so the lake would give 0; the final max
// lifts that to frame 1.
int KAVMap::getStandingFrame(int place) const {
  auto figure = getExplorer(place);
  const int half = figure ? figure->totalFrames() / 2 : 1;
  int frame = half;
  switch (place) {
    case PLACE_LAKE:
    case PLACE_RIVER: frame = half - 1; break;
    case PLACE_BEACH: frame = half; break;
    default: frame = half + 1; break;
  }
  return std::max(1, frame);
}

void KAVMap::initKAVMap() {
  endTrip();  // a redraw always leaves the explorer standing
  // Covers the first redraw, when no valid origin has been set yet.
  if (!isPlace(origin_)) origin_ = PLACE_MARKET;
  awaitingPlace_ = false;
  hideAlphaBlocker();
  auto right = getWalker("R");
  auto left = getWalker("L");
  if (right) right->setVisible(false);
  if (left) left->setVisible(false);
  // A redraw uses the half + 1 frame for whichever place it is, while an arrival takes its frame
  // from getStandingFrame().
  if (auto figure = getExplorer(origin_)) figure->gotoAndStop(figure->totalFrames() / 2 + 1);
  if (auto ship = getPlaceButton(PLACE_SHIP)) ship->setVisible(origin_ != PLACE_SHIP);
  if (auto inner = innerFigure(origin_)) inner->gotoAndStop(1);
  auto& table = DatabaseKAVMap::getInstance();
  // Parks the hidden walkers at the origin's frame on their own timelines, so neither keeps
  // playing after a trip was cut short.
  if (right) right->gotoAndStop(table.getPlaceFrame(origin_, DatabaseKAVMap::RIGHT));
  if (left) left->gotoAndStop(table.getPlaceFrame(origin_, DatabaseKAVMap::LEFT));
  for (int n = 1; n <= 8; ++n) {
    auto figure = getExplorer(n);
    if (!figure) continue;
    figure->setVisible(n == origin_);
    if (n != origin_)
      if (auto inner = innerFigure(n)) inner->gotoAndStop(1);
  }
}

void KAVMap::updateAppearance() {
  // Opening a place refreshes the map again; that inner refresh only redraws the locks.
  if (!unlocking_) {
    unlocking_ = true;
    HubServices::get().updateToUnlockPlaces();
    unlocking_ = false;
  }
  auto& table = DatabaseKAVMap::getInstance();
  // These four are the places with a lock name in NAMES. The covers are what shows a place as
  // closed; choosePlace() itself looks at the place number and the trip state.
  for (int place : {PLACE_BEACH, PLACE_LAKE, PLACE_RIVER, PLACE_SHIP})
    if (auto lock = getLockCover(place)) lock->setVisible(!table.isPlaceUnlocked(place));
}

void KAVMap::setOrigin(int place, bool save) {
  // Leaves before the save as well, so a rejected place writes nothing.
  if (!isPlace(place)) return;  // only a real place may stand in the saved game
  origin_ = place;
  if (save) HubServices::get().saveGame();
}

// Covers leaving and arriving too, not just the walk itself. The wait after the arrival is a
// separate state, held in awaitingPlace_.
bool KAVMap::isThePlayerWalking() const { return phase_ != Phase::Idle; }

void KAVMap::showAlphaBlocker() {
  if (auto b = getChildByName("alphaBlocker_mc")) b->setVisible(true);
}

void KAVMap::hideAlphaBlocker() {
  if (auto b = getChildByName("alphaBlocker_mc")) b->setVisible(false);
}

bool KAVMap::isAlphaBlockerShown() const {
  auto b = getChildByName("alphaBlocker_mc");
  return b && b->visible();
}

void KAVMap::hide() {
  // Releases the blocker only after an arrival. If the map is hidden in the middle of a trip, the
  // trip and its blocker go on.
  setVisible(false);
  // The shell is opening the place the explorer arrived at: the map is free again.
  if (awaitingPlace_) {
    awaitingPlace_ = false;
    hideAlphaBlocker();
  }
}

void KAVMap::show() {
  setVisible(true);
  // Also frees a map that is shown again without having been hidden after the arrival, which would
  // otherwise stay blocked.
  if (awaitingPlace_) {
    awaitingPlace_ = false;
    hideAlphaBlocker();
  }
}

// ---- choosing a place ----

void KAVMap::onClickBeach_btn() { choosePlace(PLACE_BEACH); }
// The drawn buttons call choosePlace() directly; these named entries take the same path, so its
// checks apply to them too.
void KAVMap::onClickEquipmentShop_btn() { choosePlace(PLACE_EQUISHOP); }
void KAVMap::onClickLake_btn() { choosePlace(PLACE_LAKE); }
void KAVMap::onClickMarket_btn() { choosePlace(PLACE_MARKET); }
void KAVMap::onClickRiver_btn() { choosePlace(PLACE_RIVER); }
void KAVMap::onClickLivewell_btn() { choosePlace(PLACE_LIVEWELL); }
void KAVMap::onClickShip_btn() { choosePlace(PLACE_SHIP); }

// Splits ship trips into two legs. From the ship (7) to the market (4), destination_ becomes 1 and
// nextDestination_ 4: arriveAt() saves the beach, walks on from 1 to 4, and then sends
// GO_TO_MARKET.
void KAVMap::choosePlace(int place) {
  // The blocker normally stops these clicks; a call from code must not start a second trip either.
  if (isThePlayerWalking() || awaitingPlace_ || !isPlace(place)) return;
  HubServices::get().playDrip();
  if (place == PLACE_BEACH) {
    destination_ = PLACE_BEACH;
    nextDestination_ = 0;
  } else if (place == PLACE_SHIP) {
    if (origin_ == PLACE_SHIP) return;  // its button is hidden while he stands there
    if (origin_ != PLACE_BEACH) {
      destination_ = PLACE_BEACH;
      nextDestination_ = PLACE_SHIP;
    } else {
      destination_ = PLACE_SHIP;
      // goToPlace() does not hide the beach figure on the way to the ship, so it has to be hidden
      // before walkOut().
      if (auto beach = getExplorer(PLACE_BEACH)) beach->setVisible(false);
    }
  } else if (origin_ == PLACE_SHIP) {
    destination_ = PLACE_BEACH;
    nextDestination_ = place;
  } else {
    destination_ = place;
  }
  // Choosing the place where he already stands skips the walk: it saves and sends the place event
  // at once.
  if (destination_ != origin_) walkOut();
  else arriveAt(destination_);
  if (place == PLACE_LAKE) HubServices::get().removeOpenTip();
}

// ---- the trip ----

void KAVMap::startTrip() {
  // Adds the frame listener only from Idle and leaves phase_ alone. The caller must set a running
  // phase right after, or endTrip() would not remove the listener.
  if (phase_ == Phase::Idle) addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onEnterFrame(); }, this);
}

void KAVMap::endTrip() {
  if (phase_ != Phase::Idle) removeEventListener(rt::Event::ENTER_FRAME, this);
  phase_ = Phase::Idle;
}

void KAVMap::walkOut() {
  showAlphaBlocker();
  // The leg to the ship has no Leaving phase: it goes straight to goToPlace(), which sets Walking.
  if (destination_ == PLACE_SHIP) {
    startTrip();
    goToPlace();
    return;
  }
  auto figure = getExplorer(origin_);
  if (!figure) return;
  // The second half of a figure's timeline is the departure. A figure of 60 frames plays from 30,
  // and Leaving ends when it reaches 60.
  explorerPosition_ = std::max(1, figure->totalFrames() / 2);
  figure->gotoAndPlay(explorerPosition_);
  if (auto inner = innerFigure(origin_)) inner->gotoAndPlay(1);
  startTrip();
  phase_ = Phase::Leaving;
}

void KAVMap::goToPlace() {
  auto& table = DatabaseKAVMap::getInstance();
  auto right = getWalker("R");
  auto left = getWalker("L");
  if (origin_ == PLACE_SHIP || destination_ == PLACE_SHIP) {
    for (auto& w : {right, left})
      if (w) w->setVisible(false);
    // No walker is shown on a ship leg. On the way to the ship, this parked frame is also the
    // target that Walking waits for, so the next frame event moves on to onReachANode().
    if (right) right->gotoAndStop(table.getPlaceFrame(PLACE_SHIP, DatabaseKAVMap::RIGHT));
    if (left) left->gotoAndStop(table.getPlaceFrame(PLACE_SHIP, DatabaseKAVMap::LEFT));
    auto shipButton = getPlaceButton(PLACE_SHIP);
    if (shipButton) shipButton->setVisible(false);
    if (origin_ == PLACE_SHIP) {
      if (auto ship = getExplorer(PLACE_SHIP)) ship->setVisible(false);
      if (shipButton) shipButton->setVisible(true);
    } else if (auto beach = getExplorer(PLACE_BEACH)) {
      beach->gotoAndStop(60);
    }
  } else {
    if (auto figure = getExplorer(origin_)) {
      figure->setVisible(false);
      figure->gotoAndStop(1);
    }
    // The table picks one of the two walkers for this pair of places. It starts at the origin's
    // frame on its own timeline and plays until it meets the destination's frame.
    const std::string walker = table.getExplorer(origin_, destination_);
    auto chosen = getWalker(walker);
    auto other = getWalker(walker == "R" ? "L" : "R");
    if (other) other->setVisible(false);
    if (chosen) {
      chosen->setVisible(true);
      chosen->gotoAndPlay(table.getPlaceFrame(origin_, walker == "R" ? DatabaseKAVMap::RIGHT : DatabaseKAVMap::LEFT));
    }
  }
  phase_ = Phase::Walking;
}

void KAVMap::onReachANode() {
  for (auto& w : {getWalker("R"), getWalker("L")})
    if (w) w->setVisible(false);
  if (auto figure = getExplorer(destination_)) {
    figure->setVisible(true);
    // A stopped figure does not advance, and Arriving waits for half of the frame count. Frame 60
    // must therefore be that half, as with 120 or 121 frames.
    if (destination_ == PLACE_BEACH && origin_ == PLACE_SHIP) figure->gotoAndStop(60);
    else figure->gotoAndPlay(1);
  }
  phase_ = Phase::Arriving;
}

// Makes at most one phase change per frame. Where a figure or walker is missing, the phase counts
// as finished, so the trip cannot hang on it.
void KAVMap::onEnterFrame() {
  auto& table = DatabaseKAVMap::getInstance();
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Leaving: {
      auto figure = getExplorer(origin_);
      if (!figure || figure->currentFrame() == figure->totalFrames()) goToPlace();
      return;
    }
    case Phase::Walking: {
      // Asks the table again instead of storing the walker. This agrees with goToPlace() as long
      // as origin_ and destination_ stay unchanged during the walk; origin_ moves on in
      // arriveAt().
      const std::string walker = table.getExplorer(origin_, destination_);
      auto w = getWalker(walker);
      int target = table.getPlaceFrame(destination_, walker == "R" ? DatabaseKAVMap::RIGHT : DatabaseKAVMap::LEFT);
      if (!w || w->currentFrame() == target) onReachANode();
      return;
    }
    case Phase::Arriving: {
      auto figure = getExplorer(destination_);
      // The first half of a timeline is the arrival, except at the river, where the whole timeline
      // plays. With 60 frames that means waiting for 30, or for 60 at the river.
      int until = !figure ? 0 : destination_ == PLACE_RIVER ? figure->totalFrames() : figure->totalFrames() / 2;
      if (!figure || figure->currentFrame() == until) {
        // Must come before arriveAt(): a second leg calls startTrip(), which adds the frame
        // listener only when the phase is Idle.
        endTrip();
        arriveAt(destination_);
      }
      return;
    }
  }
}

void KAVMap::arriveAt(int place) {
  auto figure = getExplorer(place);
  if (place == PLACE_BEACH && figure) figure->setVisible(true);
  explorerPosition_ = getStandingFrame(place);
  if (figure) figure->gotoAndStop(explorerPosition_);
  if (place != PLACE_RIVER)
    if (auto inner = innerFigure(place)) inner->gotoAndStop(1);
  // Saved before the next leg or the event, so a game left at the beach stop resumes at the beach.
  setOrigin(place, true);
  if (place == PLACE_BEACH && nextDestination_ != 0) {
    // Cleared before walking on; a leftover value would send him onward again at a later beach
    // arrival.
    destination_ = nextDestination_;
    nextDestination_ = 0;
    if (destination_ == PLACE_SHIP && figure) figure->setVisible(false);
    walkOut();
    return;
  }
  // The event first; the map then stays blocked until the shell hides it for the place.
  showAlphaBlocker();
  // Set before the event goes out: a listener may call hide() at once, which clears the flag and
  // the blocker. Set afterwards, they would stay on with that hide() already past.
  awaitingPlace_ = true;
  // Keeps the map alive until the dispatch returns, even if a listener drops the last other
  // reference to it.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(placeEvent(place), true));
}

// ---- pop-ups hosted by the map ----

void KAVMap::attachPopUp_QuestManager() {
  // Only one quest panel at a time: the open ones end at once, without their slide.
  auto open = arrayOfPopUp_QuestManagers;
  // Walks a copy, because a panel's EVENT_REMOVE handler erases it from the member list and would
  // upset a loop over that list.
  for (auto& panel : open) panel->remove();
  auto panel = std::make_shared<PopUp_QuestManager>();
  std::weak_ptr<const void> guard = sharedSelf();
  std::weak_ptr<PopUp_QuestManager> weakPanel = panel;
  // The panel's own listener holds it weakly; a shared pointer there would keep the panel alive
  // for good. The locked copy then holds it while it leaves the display and the list.
  panel->addEventListener(PopUp_QuestManager::EVENT_REMOVE, [this, weakPanel](rt::Event&) {
    auto p = weakPanel.lock();
    if (!p) return;
    p->removeEventListenersOf(listenerKey());
    removeChild(p.get());
    std::erase(arrayOfPopUp_QuestManagers, p);
    HubServices::get().attachTipIfHasNotBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_GOTO_TIRANY_LAKE);
  }, guard);
  arrayOfPopUp_QuestManagers.push_back(panel);
  addChild(panel);
}

// Each closes itself; the map only takes it off and out of its list.
template <class T>
static void hostPopUp(KAVMap& map, std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> popUp) {
  std::weak_ptr<T> weakPopUp = popUp;
  // The key must be the address of the DisplayObject base, as the guard's pointer is; a KAVMap
  // address cast to void need not be the same in C++.
  const void* key = static_cast<const void*>(static_cast<rt::DisplayObject*>(&map));
  // The list is captured by reference, so it has to be a member of this map and not a local of the
  // caller.
  popUp->addEventListener(T::EVENT_REMOVE, [&map, &list, weakPopUp, key](rt::Event&) {
    auto p = weakPopUp.lock();
    if (!p) return;
    p->removeEventListenersOf(key);
    map.removeChild(p.get());
    std::erase(list, p);
  }, std::weak_ptr<const void>(map.sharedSelf()));
  list.push_back(popUp);
  map.addChild(popUp);
}

void KAVMap::attachPopUp_PlayerStatus() {
  hostPopUp(*this, arrayOfPopUp_PlayerStatuss, std::make_shared<PopUp_PlayerStatus>());
}

void KAVMap::attachPopUp_BuyVilla() {
  hostPopUp(*this, arrayOfPopUp_BuyVillas, std::make_shared<PopUp_BuyVilla>());
}

void KAVMap::attachPopUp_EquipmentStatus() {
  hostPopUp(*this, arrayOfPopUp_EquipmentStatuss, std::make_shared<PopUp_EquipmentStatus>());
}

int KAVMap::getNumberOfPopUp_EquipmentStatus() const {
  return static_cast<int>(arrayOfPopUp_EquipmentStatuss.size());
}

// New pop-ups are appended, so index 0 is the one open longest.
std::shared_ptr<PopUp_EquipmentStatus> KAVMap::getPopUp_EquipmentStatus(int index) const {
  if (index < 0 || index >= getNumberOfPopUp_EquipmentStatus()) return nullptr;
  return arrayOfPopUp_EquipmentStatuss[index];
}

int KAVMap::getNumberOfPopUp_PlayerStatus() const { return static_cast<int>(arrayOfPopUp_PlayerStatuss.size()); }

std::shared_ptr<PopUp_PlayerStatus> KAVMap::getPopUp_PlayerStatus(int index) const {
  if (index < 0 || index >= getNumberOfPopUp_PlayerStatus()) return nullptr;
  return arrayOfPopUp_PlayerStatuss[index];
}
