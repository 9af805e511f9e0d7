#pragma once
// The whole-number counters the saved game keeps as ints (catches, the day and
// its tick, the all-time totals, a stand's stock and sales): how they read,
// add and sum so that they stay within the int's range the save check takes.
// A counter at the edge stays there: it never wraps and never turns negative,
// so what the game saves from it always loads again.
//
// Easy to get wrong: two ints added as ints overflow before any clamp can
// help, and a double past the range cast to int is undefined. Add in a wider
// type first, then stop at the edge.

class GuardedNumber;

class WholeCount {
 public:
  // v cut to a whole number and held within the int's range (NaN reads 0).
  static int of(double v);
  static int of(const GuardedNumber& g);
  // a + b, at the edge rather than past it.
  static int sum(int a, int b);
  // Adds to the holder and keeps what it holds within the int's range.
  static void add(GuardedNumber& g, double amount);
};
