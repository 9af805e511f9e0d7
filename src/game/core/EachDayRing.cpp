/*
 * Maps a day to one of 30 slots and reads, raises or overwrites the guarded number there, filling
 * an empty list first.
 */
#include "game/core/EachDayRing.hpp"

int EachDayRing::slotOf(int day) {
  int s = day % NUMBER_OF_SLOTS;
  // The remainder keeps the day's sign: -1 % 30 is -1, which becomes slot 29.
  return s < 0 ? s + NUMBER_OF_SLOTS : s;
}

EachDayRing::EachDayRing() : list_(std::make_shared<QVArray>()) {}

void EachDayRing::reset() {
  // A new list, so a pointer copied from list() earlier still holds the old one.
  auto fresh = std::make_shared<QVArray>();
  for (int i = 0; i < NUMBER_OF_SLOTS; ++i) fresh->push(std::make_shared<GuardedNumber>(0));
  list_ = fresh;
}

std::shared_ptr<GuardedNumber> EachDayRing::slot(int day) {
  if (list_->length() == 0) reset();
  int s = slotOf(day);
  auto g = list_->getGuardedNumber(s);
  if (!g) {
    // A slot that is missing or of another kind (never in a checked save).
    g = std::make_shared<GuardedNumber>(0);
    list_->set(s, g);
  }
  return g;
}

void EachDayRing::add(int day, double amount) { slot(day)->addValue(amount); }
void EachDayRing::set(int day, double value) { slot(day)->setValue(value); }
double EachDayRing::get(int day) { return slot(day)->value(); }
