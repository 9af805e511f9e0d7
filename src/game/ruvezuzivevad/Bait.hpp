#pragma once
// The bait on the line. Frames 1..20 show a hooked fish of that FishId (child
// "fish_mc" at frame 1 + SizeId, holding the fish and its swimming animation),
// frames 21..25 the five baits (20 + BaitId). The minigame moves it: `speed` is
// pixels a frame (negative upward) and `weight` is added to it every running frame.
#include <memory>

#include "runtime/display/MovieClip.hpp"

class Bait : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double STAGE_HEIGHT = 480;
  static constexpr double DEFAULT_FLOAT_SPEED = -10;
  static constexpr int arrayOfFramesOfFishedFish[4] = {1, 15, 30, 45};

  explicit Bait(int idBait);
  ~Bait() override;

  double floatSpeed = DEFAULT_FLOAT_SPEED;
  double speed = 0;

  // Shows picture id; a fish picture also shows its size and starts swimming.
  void setIdBait(int id, int size = 1);
  int getIdBait() const { return idBait; }
  int getIdFish() const;
  int getIdSizeOfTheFish() const;
  bool isAFish() const { return getIdFish() != -1; }

  void setWeight(double w) { weight = w; }
  double getWeight() const { return weight; }
  void setIsAvailable(bool flag) { available = flag; }
  bool isAvailable() const { return available; }

  // Width of the current picture (bait or hooked fish), as the hit tests read it.
  double getDrawnWidth() const;
  // The current picture's box in the parent's coordinates.
  rt::Rect getHitBox() const;
  // The innermost swimming animation of a hooked fish, or null.
  std::shared_ptr<rt::MovieClip> getSwimmingAnimation() const;

  void remove();

 private:
  void onAddedToStage();
  void scheduleSwim();
  void swimStep();

  int idBait;
  double weight = 0;
  bool available = true;
  int swimIndex_ = 0;
  bool setUp_ = false;
  bool removed_ = false;
};
