#pragma once
// One barrier of a pair. It shows the art holder of its number and knows whether
// it hangs from the top (numbers ending in 6..9 or 0) or rises from the bottom;
// the minigame moves it and tests it.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"

class Barrier : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  // Pixels a frame that the minigame moves every barrier to the left.
  static inline double speed = 5;

  Barrier(double x, double y, int idTypeBarrier);

  bool isUpperBarrier() const;
  static bool isUpperBarrier(int idTypeBarrier);
  void setIsPassed(bool flag = true) { passed_ = flag; }
  bool isPassed() const { return passed_; }
  int getIdTypeBarrier() const { return idTypeBarrier; }
  // The drawn height the hit test of an upper barrier reads.
  double getDrawnHeight() const;
  std::shared_ptr<rt::MovieClip> getBarrierMc() const { return barrier_mc; }
  std::string getHolderName() const;

  void remove();

 private:
  void onAddedToStage();
  int idTypeBarrier;
  std::shared_ptr<rt::MovieClip> barrier_mc;
  bool passed_ = false;
  bool removed_ = false;
};
