#pragma once
// One visitor of the market park: a walking figure that goes where the park
// tells it, shows the frame that fits its direction, and reports arrival and
// over-long service by bubbling events. It takes no routing decision itself.
//
// Its (x, y) is the point on the path; the figure hangs above it. Once removed,
// its walk and watchdog never report again.
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/tween/TweenEngine.hpp"

class NPCZEL : public rt::Sprite {
 public:
  static constexpr int ID_BEHAVIOUR_WALK = 1;
  static constexpr int ID_BEHAVIOUR_IDLE = 2;
  static constexpr int ID_QUADRANT_TOP_RIGHT = 1;
  static constexpr int ID_QUADRANT_DOWN_RIGHT = 2;
  static constexpr int ID_QUADRANT_DOWN_LEFT = 3;
  static constexpr int ID_QUADRANT_TOP_LEFT = 4;
  static constexpr double CUSTOMER_MONEY_INIT = 20;
  static constexpr double speedWalk = 125;
  static constexpr double WATCHDOG_DELAY = 5;
  static constexpr double FIGURE_X = -69.9;
  static constexpr double FIGURE_Y = -124.75;
  static constexpr const char* EVENT_REACH_NODE_POSITION = "EVENT_REACH_NODE_POSITION";
  static constexpr const char* EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE =
      "EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  NPCZEL(double x, double y, int idTypeCustomer);
  ~NPCZEL() override;

  // The facing of a point seen from (x, y): an equal x counts as left, an equal y as up.
  static int quadrantTowards(double x, double y, double px, double py);
  // Figure frame of a behaviour and facing: 1..4 walking, 5..8 standing.
  static int frameOf(int behaviour, int quadrant) { return (behaviour - 1) * 4 + quadrant; }

  // Walks to (tx, ty) at speedWalk, replacing a walk under way.
  void move(double tx, double ty);
  // Stands still facing the stand at (sx, sy).
  void faceStandToBuyAGood(double sx, double sy);

  void setMoney(double amount = 0) { money = amount; }
  void addMoney(int amount) { money += amount; }
  double getMoney() const { return money; }
  // true arms the 5-second watchdog, false cancels it.
  void setIsOnTradingProcess(bool on = true);
  bool isWatchdogArmed() const { return watchdog_ != 0; }
  void setIdPositionStandToBuyGoods(int slot = 0) { idPositionStandToBuyGoods = slot; }
  int getIdPositionStandToBuyGoods() const { return idPositionStandToBuyGoods; }
  void setIsCommandedToComeToStand(bool on = true) { commandedToComeToStand = on; }
  bool isCommandedToComeToStand() const { return commandedToComeToStand; }
  void setIdNodeNow(int node = 0) { idNodeNow = node; }
  int getIdNodeNow() const { return idNodeNow; }
  int getIdTypeCustomer() const { return idTypeCustomer; }
  int getIdBehaviour() const { return idBehaviour; }
  int getIdQuadrant() const { return idQuadrant; }
  // The figure frame now shown; 0 before the figure exists.
  int getFigureFrame() const;
  bool isWalking() const { return walk_ != 0 && rt::Tweener::engine().isActive(walk_); }

  void remove();

 private:
  void init();
  bool showFigureFrame();

  int idTypeCustomer;
  double money = CUSTOMER_MONEY_INIT;
  int idNodeNow = 1;
  int idPositionStandToBuyGoods = 0;
  bool commandedToComeToStand = false;
  int idBehaviour = ID_BEHAVIOUR_WALK;
  int idQuadrant = ID_QUADRANT_TOP_RIGHT;
  std::shared_ptr<rt::MovieClip> npc_mc;
  rt::TweenId walk_ = 0;
  rt::TweenId watchdog_ = 0;
  bool removed_ = false;
};
