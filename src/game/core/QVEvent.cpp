/*
 * Keeps the payload behind a shared pointer to const and reads it by position, with unset values
 * in place of errors.
 */
#include "game/core/QVEvent.hpp"

#include <utility>

QVEvent::QVEvent(std::string type, bool bubbles, bool cancelable, std::shared_ptr<const QVArray> payload)
    : rt::Event(std::move(type), bubbles, cancelable), payload_(std::move(payload)) {}

QVEvent::QVEvent(std::string type, bool bubbles, bool cancelable, std::initializer_list<QVValue> payload)
    : rt::Event(std::move(type), bubbles, cancelable), payload_(std::make_shared<const QVArray>(payload)) {}

QVValue QVEvent::getSentValue(int index) const { return payload_ ? payload_->get(index) : QVValue(); }

double QVEvent::getSentNumber(int index, double fallback) const {
  QVValue v = getSentValue(index);
  // A boolean gives the fallback here, though QVValue::number() would turn true into 1.
  return v.kind() == QVValue::Kind::Number || v.kind() == QVValue::Kind::Guarded ? v.number(fallback) : fallback;
}
