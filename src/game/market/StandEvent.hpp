#pragma once
// A park event whose payload starts with a stand: position 0 is the stand
// (read with getStand(), a payload list cannot hold one), the numbers follow
// from position 1 and read as usual:
//   dispatchEvent(StandEvent(GoodsBox::EVENT_MANAGE_STOCK, stand, {slot}));
//   int slot = static_cast<int>(e.getSentNumber(1));
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/core/QVEvent.hpp"

class Stand;

class StandEvent : public QVEvent {
 public:
  StandEvent(std::string type, std::shared_ptr<Stand> stand, std::initializer_list<double> numbers = {},
             bool bubbles = true);
  const std::shared_ptr<Stand>& getStand() const { return stand_; }

 private:
  static std::shared_ptr<const QVArray> payloadOf(std::initializer_list<double> numbers);
  std::shared_ptr<Stand> stand_;
};
