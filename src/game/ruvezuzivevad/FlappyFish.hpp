#pragma once
// A swimming fish of the catch minigame: it shows the art holder of its species
// and size and is moved, hooked and removed by the minigame.
#include <memory>
#include <string>

#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"

class FlappyFish : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  // Pixels a frame that the minigame moves every swimming fish to the left.
  static inline double speed = 5;

  FlappyFish(double x, double y, int idTypeOfFish, int idSize = 1);

  void setIdTypeOfFish(int id) { idTypeOfFish = id; }
  int getIdTypeOfFish() const { return idTypeOfFish; }
  void setIdSize(int size) { idSize.setValue(size); }
  int getIdSize() const { return static_cast<int>(idSize.value()); }
  // The fish's drawn box in its parent's coordinates (the hooking test's area).
  rt::Rect getHitBox() const;
  std::shared_ptr<rt::MovieClip> getRuvezuZivevadMc() const { return ruvezuZivevad_mc; }
  // "ruvezuzivevad.flappyfish.FlappyFish" FishId "_" SizeId + 1.
  std::string getHolderName() const;

  void remove();

 private:
  void onAddedToStage();
  int idTypeOfFish;
  GuardedNumber idSize;
  std::shared_ptr<rt::MovieClip> ruvezuZivevad_mc;
  bool removed_ = false;
};
