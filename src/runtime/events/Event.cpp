/*
 * Constructs an event, moving the type name instead of copying it.
 */
#include "runtime/events/Event.hpp"

#include <utility>

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

}  // namespace rt
