/*
 * Adds a stage position to Event and names the pointer event types; phases, stopping and dispatch
 * come from the base.
 */
#pragma once
// Pointer events, always with the pointer in stage coordinates.
#include "runtime/events/Event.hpp"

namespace rt {

class MouseEvent : public Event {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  // Cancelable keeps its default of false, so preventDefault has no effect on these events.
  MouseEvent(std::string type, bool bubbles, double stageX, double stageY)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}

  double stageX;
  double stageY;
};

}  // namespace rt
