#pragma once
// An event with a list of numbers as payload, read by index.
// Stand-in until the shared QVEvent is on main.
#include <string>
#include <vector>

#include "runtime/events/Event.hpp"

class ParkEvent : public rt::Event {
 public:
  ParkEvent(std::string type, bool bubbles = false, std::vector<double> payload = {})
      : rt::Event(std::move(type), bubbles), payload_(std::move(payload)) {}
  double getSentValue(int index = 0) const {
    return index >= 0 && index < static_cast<int>(payload_.size()) ? payload_[index] : 0;
  }

 private:
  std::vector<double> payload_;
};
