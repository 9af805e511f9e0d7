#pragma once
// A per-day statistic over the last 30 days: the slot of day d is d mod 30
// (floor mod, so day 30 shares slot 0 with day 60). A ring that is still empty
// fills itself with 30 zero slots on first use. The slots are GuardedNumbers in
// a QVArray, which is what the saved game writes.
#include <memory>

#include "game/core/QVArray.hpp"

class EachDayRing {
 public:
  static constexpr int NUMBER_OF_SLOTS = 30;
  static int slotOf(int day);

  EachDayRing();
  void add(int day, double amount = 1);
  void set(int day, double value = 0);
  double get(int day);
  // Thirty zero slots, whatever it held before.
  void reset();
  // The list behind the ring (saved as it is).
  const std::shared_ptr<QVArray>& list() const { return list_; }

 private:
  std::shared_ptr<GuardedNumber> slot(int day);
  std::shared_ptr<QVArray> list_;
};
