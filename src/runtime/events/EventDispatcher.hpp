#pragma once
// Sends events to listeners. Dispatch is safe against change: the path and each
// node's listeners are fixed before the first listener runs, so listeners added or
// removed meanwhile take effect from the next dispatch, and every node on the path
// is kept alive until the dispatch returns.
//
// A listener may name an owner (any pointer, usually the listening object) so that
// removeEventListener(type, owner) can take it off again, and may be guarded by a
// weak pointer: once the guard has expired the listener is dropped, never called.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.hpp"

namespace rt {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const std::string& type, Listener fn, const void* owner = nullptr,
                              bool useCapture = false, int priority = 0);
  // Guarded: the listener is dropped once `guard` has expired; the owner is the guard.
  ListenerId addEventListener(const std::string& type, Listener fn, std::weak_ptr<const void> guard,
                              bool useCapture = false, int priority = 0);

  void removeEventListener(ListenerId id);
  // Removes every listener of `type` registered with `owner`.
  void removeEventListener(const std::string& type, const void* owner);
  // Removes every listener registered with `owner`, of any type.
  void removeEventListenersOf(const void* owner);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Sends the event; returns false when a listener prevented its default.
  bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

  // Calls every live dispatcher's enter-frame listeners, in registration order.
  static void broadcastEnterFrame();

 protected:
  // The next node up for capture and bubbling (display objects: the parent).
  virtual EventDispatcher* eventParent() const { return nullptr; }

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    Listener fn;
    const void* owner;
    std::weak_ptr<const void> guard;
    bool guarded;
    bool capture;
    int priority;
    bool removed = false;
  };
  void insert(Entry e);
  void invoke(Event& event, bool capturePhase);
  void noteEnterFrameChange();

  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t serial_;
  bool inEnterFrameRegistry_ = false;
};

}  // namespace rt
