#pragma once
// An event sent through an EventDispatcher. Display objects send it along their
// parent chain: capture from the root down, then the target, then (when it
// bubbles) back up. Listeners get it by reference; keep a copy if you need it later.
#include <string>

namespace rt {

class EventDispatcher;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

class Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* EXITING = "exiting";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase eventPhase() const { return phase_; }
  // The object the event was sent to, and the one whose listener runs now.
  // Valid only while the dispatch is running.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  void preventDefault() { if (cancelable_) prevented_ = true; }
  bool isDefaultPrevented() const { return prevented_; }
  bool isPropagationStopped() const { return stopped_; }
  bool isImmediatePropagationStopped() const { return stoppedNow_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
};

}  // namespace rt
