/*
 * Keeps the stand beside the payload and fills position 0 with an empty value, so numbers {7, 2}
 * are read at positions 1 and 2.
 */
#include "game/market/StandEvent.hpp"

#include <utility>

StandEvent::StandEvent(std::string type, std::shared_ptr<Stand> stand, std::initializer_list<double> numbers,
                       bool bubbles)
    : QVEvent(std::move(type), bubbles, false, payloadOf(numbers)), stand_(std::move(stand)) {}

std::shared_ptr<const QVArray> StandEvent::payloadOf(std::initializer_list<double> numbers) {
  auto list = std::make_shared<QVArray>();
  list->push(QVValue());  // the stand's place
  for (double n : numbers) list->push(n);
  return list;
}
