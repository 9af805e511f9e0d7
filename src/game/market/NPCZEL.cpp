/*
 * Moves a visitor by tween and reports its arrival, and times a stand's service with a separate
 * delayed call. The figure is created when the visitor enters the stage, so that has to happen
 * before move() or faceStandToBuyAGood(). Behaviour and quadrant together choose the frame shown,
 * and remove() cancels both timers before announcing the removal.
 */
#include "game/market/NPCZEL.hpp"

#include <cmath>
#include <string>

#include "game/core/QVEvent.hpp"
#include "runtime/art/ClassRegistry.hpp"

NPCZEL::NPCZEL(double x, double y, int look) : idTypeCustomer(look) {
  setPosition(x, y);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

NPCZEL::~NPCZEL() {
  auto& tw = rt::Tweener::engine();
  if (walk_) tw.kill(walk_);
  if (watchdog_) tw.kill(watchdog_);
}

// Screen y grows downwards: from (0, 0), the point (10, 5) is down right and (-10, -5) is top
// left.
int NPCZEL::quadrantTowards(double x, double y, double px, double py) {
  if (px > x) return py > y ? ID_QUADRANT_DOWN_RIGHT : ID_QUADRANT_TOP_RIGHT;
  return py > y ? ID_QUADRANT_DOWN_LEFT : ID_QUADRANT_TOP_LEFT;
}

void NPCZEL::init() {
  if (npc_mc || removed_) return;
  npc_mc = rt::ClassRegistry::instance().create("market.npczels.NPCZEL" + std::to_string(idTypeCustomer));
  if (!npc_mc) {  // an unknown look still walks, as an empty figure
    npc_mc = std::make_shared<rt::MovieClip>();
    npc_mc->setTotalFrames(8);
  }
  npc_mc->setPosition(FIGURE_X, FIGURE_Y);
  npc_mc->setMouseEnabled(false);
  addChild(npc_mc);
  showFigureFrame();
}

// A visitor without a figure is removed here, and the false result tells move() not to start a
// walk.
bool NPCZEL::showFigureFrame() {
  if (!npc_mc) {
    remove();
    return false;
  }
  // Standing and facing down left gives (2 - 1) × 4 + 3 = frame 7.
  npc_mc->gotoAndStop(frameOf(idBehaviour, idQuadrant));
  return true;
}

int NPCZEL::getFigureFrame() const { return npc_mc ? npc_mc->currentFrame() : 0; }

void NPCZEL::move(double tx, double ty) {
  if (removed_) return;
  idBehaviour = ID_BEHAVIOUR_WALK;
  idQuadrant = quadrantTowards(x(), y(), tx, ty);
  if (!showFigureFrame()) return;
  auto& tw = rt::Tweener::engine();
  if (walk_) tw.kill(walk_);
  // Time follows distance, so the pace stays even: a target 75 across and 100 down is 125 pixels
  // away and takes 1 second.
  double seconds = std::hypot(tx - x(), ty - y()) / speedWalk;
  std::weak_ptr<NPCZEL> self = sharedAs<NPCZEL>();
  walk_ = tw.to(sharedSelf(), seconds, {{"x", tx}, {"y", ty}}, rt::Ease::Linear, 0, [self] {
    auto v = self.lock();
    if (!v || v->removed_) return;
    // Cleared before the event, so a listener can call move() for the next stretch without its new
    // id being overwritten.
    v->walk_ = 0;
    v->dispatchEvent(rt::Event(EVENT_REACH_NODE_POSITION, true));
  });
}

void NPCZEL::faceStandToBuyAGood(double sx, double sy) {
  if (removed_) return;
  idBehaviour = ID_BEHAVIOUR_IDLE;
  idQuadrant = quadrantTowards(x(), y(), sx, sy);
  showFigureFrame();
}

void NPCZEL::setIsOnTradingProcess(bool on) {
  auto& tw = rt::Tweener::engine();
  // Arming again restarts the full delay instead of adding a second watchdog.
  if (watchdog_) tw.kill(watchdog_);
  watchdog_ = 0;
  if (!on || removed_) return;
  std::weak_ptr<NPCZEL> self = sharedAs<NPCZEL>();
  watchdog_ = tw.delayedCall(WATCHDOG_DELAY, [self] {
    auto v = self.lock();
    if (!v || v->removed_) return;
    v->watchdog_ = 0;
    v->dispatchEvent(QVEvent(EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE, true));
  }, this);
}

void NPCZEL::remove() {
  if (removed_) return;
  removed_ = true;
  auto& tw = rt::Tweener::engine();
  if (walk_) tw.kill(walk_);
  if (watchdog_) tw.kill(watchdog_);
  walk_ = watchdog_ = 0;
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
