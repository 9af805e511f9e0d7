/*
 * Plays the real game on a headless host: an action finds a button by name, makes sure a click at
 * its middle would reach it, clicks, and runs frames until the expected screen shows. `boot` has
 * to come first, since it creates the host and shell that the actions use. Waiting is layered:
 * `tickOnce` runs one frame, `wait` also closes pop-ups as it goes, and `waitFor` and `clickUntil`
 * build on `wait`. Actions report failure through their return value, false or -1.
 */
#include "support/ScriptedPlayer.hpp"

#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/livewell/LiveWellManager.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/display/Container.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/MinigamePlayer.hpp"

namespace {

constexpr double FRAME = 1.0 / 30;

// An object's own flags say nothing about its parents, so the whole chain is checked. The last
// test rejects a tree that is visible but not attached to a stage.
bool showsOnStage(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return false;
  return o.stage() != nullptr;
}

// An object counts as within itself, and a null object is within nothing, so a hit test that finds
// no target fails here.
bool isWithin(const rt::DisplayObject* o, const rt::DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Depth first, topmost child first, so the first hit is what lies on top.
template <class F>
bool walkTopmostFirst(const std::shared_ptr<rt::DisplayObject>& o, F&& visit) {
  // A parent is tried before its children, and the first true result ends the whole walk.
  if (visit(o)) return true;
  auto c = std::dynamic_pointer_cast<rt::Container>(o);
  if (!c) return false;
  for (int i = c->numChildren() - 1; i >= 0; --i)
    if (walkTopmostFirst(c->getChildAt(i), visit)) return true;
  return false;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer() = default;

ScriptedPlayer::~ScriptedPlayer() {
  if (main_ && host_) host_->stage().removeChild(main_.get());
  main_.reset();
  host_.reset();
}

// These three give null before `boot`. The pointers belong to the shell, so they must not be kept
// across another `boot`.
MainMenuManager* ScriptedPlayer::menu() const { return main_ ? main_->getMainMenuManager().get() : nullptr; }
KAVMap* ScriptedPlayer::map() const { return menu() ? menu()->getKAVMap() : nullptr; }
EnviroZEL* ScriptedPlayer::park() const { return main_ ? main_->getEnviroZEL().get() : nullptr; }

void ScriptedPlayer::boot() {
  // Quit: the old program and everything it scheduled are gone.
  if (main_ && host_) host_->stage().removeChild(main_.get());
  main_.reset();
  host_.reset();
  // The overlay belongs to a singleton that outlives the host, so it would otherwise carry over
  // into the new run.
  rt::Interstitials::instance().closeOverlay();
  // Start again: the open places are not saved, the store is read from disk.
  DatabaseKAVMap::resetInstance();
  SaveLoadManager::getInstance().setIsGameInPlay(false);
  SaveLoadManager::getInstance().reopenStore();
  host_ = std::make_unique<rt::HeadlessHost>();
  main_ = std::make_shared<Main>();
  host_->stage().addChild(main_);
  waitFor([&] { return menu() && clickable("play_btn"); }, 15);
}

void ScriptedPlayer::tickOnce() {
  host_->tick();
  if (onTick) onTick();
}

void ScriptedPlayer::wait(double seconds) {
  for (double t = 0; t < seconds; t += FRAME) {
    tickOnce();
    // The countdown is a member so that it carries over between calls: `waitFor` waits one frame
    // at a time, and a local counter would never get to ten.
    if (--answerCountdown_ <= 0) {
      answerCountdown_ = 10;
      answerPopUps();
    }
  }
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more after the last frame.
bool ScriptedPlayer::waitFor(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += FRAME) {
    if (done()) return true;
    wait(FRAME);
  }
  return done();
}

// `within` tells apart buttons that share a name, such as the `close_btn` of several screens. A
// candidate that fails a test does not end the search; the walk goes on to others of that name.
std::shared_ptr<rt::DisplayObject> ScriptedPlayer::clickable(std::string_view name, const rt::DisplayObject* within) {
  auto& stage = host_->stage();
  std::shared_ptr<rt::DisplayObject> found;
  auto root = std::static_pointer_cast<rt::DisplayObject>(stage.shared_from_this());
  walkTopmostFirst(root, [&](const std::shared_ptr<rt::DisplayObject>& o) {
    if (o->name() != name || !showsOnStage(*o)) return false;
    if (within && !isWithin(o.get(), within)) return false;
    if (auto b = std::dynamic_pointer_cast<rt::SimpleButton>(o); b && !b->enabled()) return false;
    auto r = o->getBounds(nullptr);
    if (r.isEmpty()) return false;
    // The hit may be a child of the button, so the test is for being within it, not for equality.
    // A button at x 100 and 40 wide is probed at x 120.
    auto target = stage.targetAt(r.x + r.width / 2, r.y + r.height / 2);
    if (!isWithin(target.get(), o.get())) return false;  // covered, or off the stage
    found = o;
    return true;
  });
  return found;
}

bool ScriptedPlayer::click(std::string_view name, const rt::DisplayObject* within) {
  auto o = clickable(name, within);
  if (!o) return false;
  auto r = o->getBounds(nullptr);
  clickAt(r.x + r.width / 2, r.y + r.height / 2);
  return true;
}

// Makes the same visibility and cover tests as `clickable` for an object already in hand, but does
// not ask whether a button is enabled.
bool ScriptedPlayer::clickObject(const rt::DisplayObject& o) {
  if (!showsOnStage(o)) return false;
  auto r = o.getBounds(nullptr);
  if (r.isEmpty()) return false;
  const double x = r.x + r.width / 2, y = r.y + r.height / 2;
  if (!isWithin(host_->stage().targetAt(x, y).get(), &o)) return false;
  clickAt(x, y);
  return true;
}

void ScriptedPlayer::clickAt(double x, double y) {
  host_->pointerMove(x, y);
  host_->click(x, y);
}

// Presses again every `patience` seconds, for a click that had no effect, and tests `done` first
// so that a button which worked is not pressed twice. With 30 seconds and a patience of 1.5 that
// is at most 20 tries. `patience` must be above zero or the loop makes no progress.
bool ScriptedPlayer::clickUntil(std::string_view name, const std::function<bool()>& done, double seconds,
                                const rt::DisplayObject* within, double patience) {
  for (double t = 0; t < seconds; t += patience) {
    if (done()) return true;
    click(name, within);
    if (waitFor(done, patience)) return true;
  }
  return done();
}

// Closes at most one pop-up per call and returns whether it clicked, so a stack of them takes
// several calls.
bool ScriptedPlayer::answerPopUps() {
  if (!main_) return false;
  if (rt::Interstitials::instance().overlayVisible() && click("close_btn")) return true;
  if (main_->getNumberOfPopUp_TipsAndTutorial() > 0) {
    auto tip = main_->getPopUp_TipsAndTutorial();
    if (tip && click("ok_btn", tip.get())) return true;
  }
  bool clicked = false;
  auto root = std::static_pointer_cast<rt::DisplayObject>(host_->stage().shared_from_this());
  walkTopmostFirst(root, [&](const std::shared_ptr<rt::DisplayObject>& o) {
    auto panel = std::dynamic_pointer_cast<PopUp_QuestManager>(o);
    // A panel still in motion is passed over; a later call gets it once it has settled.
    if (!panel || !showsOnStage(*panel) || rt::Tweener::isTweening(panel.get())) return false;
    clicked = click("ok_btn", panel.get());
    return true;
  });
  return clicked;
}

bool ScriptedPlayer::startNewGame() {
  if (!clickUntil("play_btn", [&] { return clickable("newGame_btn") != nullptr; }, 10)) return false;
  wait(0.5);
  if (!click("newGame_btn")) return false;
  wait(0.3);
  click("yes_btn");  // only when an old game would be erased
  // Through the slide to the map, the wipe and into the market.
  return waitFor([&] { return park() && park()->visible() && !menu()->visible(); }, 10);
}

// Returns right after the click, while the title may still be sliding; `travel` waits for the map
// itself.
bool ScriptedPlayer::continueGame() {
  if (!clickUntil("play_btn", [&] { return clickable("continue_btn") != nullptr; }, 10)) return false;
  wait(0.5);
  return click("continue_btn");
}

bool ScriptedPlayer::leaveMapForTitle() {
  if (!onMap()) return false;
  return clickUntil("close_btn", [&] { return clickable("play_btn") != nullptr; }, 10, map());
}

bool ScriptedPlayer::setTicketPrice(int price) {
  auto* p = park();
  if (!p || !p->visible()) return false;
  auto& state = GlobalVariableManager::getInstance();
  // The forty attempts cover opening the pop-up, waiting for it and each press, so a distant price
  // can use them up and return false.
  for (int attempt = 0; attempt < 40 && state.getTicketPrice() != price; ++attempt) {
    auto ticket = p->getPopUp_TicketPrice();
    if (!ticket) {
      // The first time, the gate's tip closes the pop-up as it goes; open it again.
      click("gate_btn", p);
      wait(1.5);
      continue;
    }
    if (rt::Tweener::isTweening(ticket.get())) {
      wait(0.2);
      continue;
    }
    // The presses follow the price shown in the pop-up, while the loop ends on the price in the
    // game state; `ok_btn` is pressed once the shown price is right.
    const int shown = ticket->getTicketPrice();
    if (shown != price) click(shown < price ? "addTicketPrice_btn" : "reduceTicketPrice_btn", ticket.get());
    else click("ok_btn", ticket.get());
    wait(shown == price ? 1 : 0.1);
  }
  return state.getTicketPrice() == price;
}

// The title and map share one menu, which stands at -480 when the map is in view. A menu that is
// not null also proves `main_` is set, so the later counts can be read.
bool ScriptedPlayer::onMap() {
  auto m = menu();
  return m && m->visible() && m->y() <= -480 && !rt::Tweener::isTweening(m) && map() && !map()->isThePlayerWalking() &&
         main_->getNumberOfFishingSceneAnimation() == 0 && main_->getNumberOfRuvezuZivevadManager() == 0 &&
         main_->getNumberOfEquipmentShop() == 0 && main_->getNumberOfLiveWellManager() == 0;
}

bool ScriptedPlayer::travel(int place) {
  // Indexed by place number, so the order must match the KAVMap constants; `place` must be 1 to 7.
  static const char* const BUTTONS[] = {"", "beach_btn", "equipmentShop_btn", "lake_btn", "market_btn",
                                        "river_btn", "livewell_btn", "ship_btn"};
  if (!waitFor([&] { return onMap(); }, 10)) return false;
  auto arrived = [&] {
    switch (place) {
      case KAVMap::PLACE_MARKET: return park() && park()->visible() && !menu()->visible();
      case KAVMap::PLACE_EQUISHOP: return main_->getNumberOfEquipmentShop() > 0;
      case KAVMap::PLACE_LIVEWELL: return main_->getNumberOfLiveWellManager() > 0;
      default: return main_->getNumberOfFishingSceneAnimation() > 0;
    }
  };
  // Already standing there with the button out of reach: fail at once rather than try for ten
  // seconds.
  if (map()->getOrigin() == place && !clickable(BUTTONS[place], map())) return false;
  // Walking counts as success here, so the button is not pressed again on the way; the arrival
  // gets its own, longer wait.
  if (!clickUntil(BUTTONS[place], [&] { return map()->isThePlayerWalking() || arrived(); }, 10, map())) return false;
  return waitFor(arrived, 120);
}

bool ScriptedPlayer::backToMap() {
  if (onMap()) return true;
  const char* leave = nullptr;
  // Serves only as an address to compare parents with, so it does no harm if the screen is
  // destroyed while the clicks go on.
  const rt::DisplayObject* screen = nullptr;
  if (auto f = main_->getFishingSceneAnimation()) leave = "quitFishing_btn", screen = f.get();
  else if (auto shop = main_->getEquipmentShop()) leave = "close_btn", screen = shop.get();
  else if (auto well = main_->getLiveWellManager()) leave = "close_btn", screen = well.get();
  else if (park() && park()->visible()) leave = "close_btn", screen = park();
  if (!leave) return waitFor([&] { return onMap(); }, 10);
  return clickUntil(leave, [&] { return onMap(); }, 30, screen, 1.5);
}

// Gives the id of the fish, or -1 both when nothing was caught and when a step failed. `trips_`
// grows only once the minigame has opened.
int ScriptedPlayer::fishOnce() {
  auto place = main_->getFishingSceneAnimation();
  if (!place) return -1;
  // Throw: the bar swings once the button is pressed; a press on the scene at
  // the bar's full length casts furthest.
  if (!clickUntil("throwBait_btn", [&] { return place->fishingBarScale() > 0; }, 20, place.get())) return -1;
  // `waitFor` returns without running another frame, so the press below lands while the bar is
  // still that long.
  if (!waitFor([&] { return place->fishingBarScale() > 0.95; }, 10)) return -1;
  clickAt(300, 300);
  if (!waitFor([&] { return main_->getNumberOfRuvezuZivevadManager() > 0; }, 10)) return -1;
  ++trips_;
  auto game = main_->getRuvezuZivevadManager();
  // The catch minigame: the first tap closes its tip and starts the run; then
  // tap whenever the bait would sink below the level it should keep.
  for (int i = 0; i < 30 * 600 && main_->getNumberOfRuvezuZivevadManager() > 0; ++i) {
    // Frames run through `tickOnce` here, not `wait`, so no pop-up answer clicks into the run. The
    // limit of 30 * 600 is 18000 frames, ten minutes of play.
    auto bait = game->getBait();
    if (bait && !game->hasReported()) {
      bool idle = bait->y() > 0 && (!game->isFishingStarted() || game->isGamePaused());
      if (idle || minigame_player::wantsTap(*game)) host_->click(400, 240);
    }
    tickOnce();
  }
  game.reset();
  auto pull = main_->getFishingSceneAnimation();
  if (!pull) return -1;
  const int fish = pull->idFishGotten;
  if (fish != -1) {
    ++landed_;
    waitFor([&] { return pull->getNumberOfGotFishScene() > 0; }, 10);
    if (auto scene = pull->getGotFishScene())
      clickUntil("backToFishing_btn", [&] { return pull->getNumberOfGotFishScene() == 0; }, 20, scene.get());
  }
  // The condition itself closes pop-ups: it holds only when the throw button can be reached and a
  // further call finds nothing to click.
  waitFor([&] { return clickable("throwBait_btn", pull.get()) != nullptr && !answerPopUps(); }, 20);
  return fish;
}
