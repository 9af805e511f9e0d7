#pragma once
// One still fish picture in a park aquarium: the species' drawing at its normal
// size, scaled to 0.7 and turned either way at random. It has no animation and
// no per-frame work; it stays where the tank put it until it is removed.
#include "runtime/display/MovieClip.hpp"

class AquariumFish : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double FISH_SCALE = 0.7;

  // Draws its facing (-1 or +1) from the game's random numbers.
  AquariumFish(int idFish, double x, double y);

  // Dispatches EVENT_REMOVE (once); the tank takes the picture off.
  void remove();
  bool isRemoved() const { return removed_; }

  int idFish;

 private:
  void showPicture();
  bool removed_ = false;
};
