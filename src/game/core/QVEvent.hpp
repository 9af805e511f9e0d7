#pragma once
// An event that carries a payload list between screens and the shell. The
// payload is read by position; a position the sender did not fill reads as
// unset. Copies of the event share one payload (it is never copied).
//
//   dispatchEvent(QVEvent(EVENT_PLAY_FISHING, false, false, {environmentId, strength}));
//   int water = static_cast<int>(e.getSentNumber(0));
#include <initializer_list>
#include <memory>
#include <string>

#include "game/core/QVArray.hpp"
#include "runtime/events/Event.hpp"

class QVEvent : public rt::Event {
 public:
  explicit QVEvent(std::string type, bool bubbles = false, bool cancelable = false,
                   std::shared_ptr<const QVArray> payload = nullptr);
  QVEvent(std::string type, bool bubbles, bool cancelable, std::initializer_list<QVValue> payload);

  // The payload value at the index; unset when there is none.
  QVValue getSentValue(int index = 0) const;
  // The same as a number; the fallback when unset or not a number.
  double getSentNumber(int index = 0, double fallback = 0) const;
  bool hasPayload() const { return payload_ != nullptr; }
  const std::shared_ptr<const QVArray>& payload() const { return payload_; }

 private:
  std::shared_ptr<const QVArray> payload_;
};
