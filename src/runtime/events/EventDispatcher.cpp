/*
 * Keeps each dispatcher's listeners sorted by priority and runs them, either along the parent
 * chain for one event or in the enter-frame broadcast. Both routes end in invoke, which works on a
 * snapshot of shared entries; the removed flag lets a running snapshot skip an entry already taken
 * off the list. A registry keyed by serial holds the dispatchers that have enter-frame listeners,
 * so code that changes entries_ has to call noteEnterFrameChange afterwards.
 */
#include "runtime/events/EventDispatcher.hpp"

#include <algorithm>
#include <map>

namespace rt {

namespace {
std::uint64_t nextSerial = 1;
ListenerId nextListenerId = 1;

// Dispatchers with enter-frame listeners, by creation serial so that the
// broadcast runs in a stable order and can tell a destroyed object from a new
// one at the same address.
std::map<std::uint64_t, EventDispatcher*>& enterFrameRegistry() {
  static std::map<std::uint64_t, EventDispatcher*> registry;
  return registry;
}
}  // namespace

EventDispatcher::EventDispatcher() : serial_(nextSerial++) {}

EventDispatcher::~EventDispatcher() {
  // The registry holds raw pointers, so this one must leave before the object is gone.
  if (inEnterFrameRegistry_) enterFrameRegistry().erase(serial_);
}

void EventDispatcher::insert(Entry e) {
  auto entry = std::make_shared<Entry>(std::move(e));
  // Higher priority first; equal priority in order of registration.
  auto pos = std::find_if(entries_.begin(), entries_.end(),
                          [&](const std::shared_ptr<Entry>& x) { return x->priority < entry->priority; });
  // With priorities 5, 0, 0, a new 3 lands before the first 0 and a new 0 at the end, because only
  // a strictly lower priority stops the search.
  entries_.insert(pos, std::move(entry));
  noteEnterFrameChange();
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, const void* owner,
                                             bool useCapture, int priority) {
  ListenerId id = nextListenerId++;
  insert(Entry{id, type, std::move(fn), owner, {}, false, useCapture, priority});
  return id;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn,
                                             std::weak_ptr<const void> guard, bool useCapture,
                                             int priority) {
  ListenerId id = nextListenerId++;
  // Removal by owner compares this address. A guard that has already expired leaves it null, and
  // invoke drops the entry when it first reaches it.
  const void* owner = nullptr;
  if (auto locked = guard.lock()) owner = locked.get();
  insert(Entry{id, type, std::move(fn), owner, std::move(guard), true, useCapture, priority});
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  // Marking comes before erasing because a running invoke may still hold the entry in its
  // snapshot; the flag stops it from being called there.
  for (auto& e : entries_)
    if (e->id == id) e->removed = true;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  noteEnterFrameChange();
}

void EventDispatcher::removeEventListener(const std::string& type, const void* owner) {
  // A null owner matches listeners of this type that were added without one.
  for (auto& e : entries_)
    if (e->type == type && e->owner == owner) e->removed = true;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  noteEnterFrameChange();
}

void EventDispatcher::removeEventListenersOf(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->removed = true;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  noteEnterFrameChange();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& e : entries_) e->removed = true;
  entries_.clear();
  noteEnterFrameChange();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const std::shared_ptr<Entry>& e) { return !e->removed && e->type == type; });
}

void EventDispatcher::noteEnterFrameChange() {
  bool want = hasEventListener(Event::ENTER_FRAME);
  // Acts only when the answer changes, so several enter-frame listeners share one registry entry.
  if (want && !inEnterFrameRegistry_) enterFrameRegistry()[serial_] = this;
  if (!want && inEnterFrameRegistry_) enterFrameRegistry().erase(serial_);
  inEnterFrameRegistry_ = want;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
  // Fixed before the first call: later additions wait for the next dispatch.
  std::vector<std::shared_ptr<Entry>> snapshot;
  for (auto& e : entries_)
    if (e->type == event.type() && e->capture == capturePhase) snapshot.push_back(e);
  bool pruned = false;
  for (auto& e : snapshot) {
    if (e->removed) continue;
    if (e->guarded) {
      // The locked pointer also keeps the guarded object alive while its listener runs.
      auto alive = e->guard.lock();
      if (!alive) {
        e->removed = pruned = true;
        continue;
      }
      event.currentTarget_ = this;
      e->fn(event);
    } else {
      event.currentTarget_ = this;
      e->fn(event);
    }
    // A plain stopPropagation does not end this loop; the node's remaining listeners still run.
    if (event.stoppedNow_) break;
  }
  if (pruned) {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& x) { return x->removed; });
    noteEnterFrameChange();
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // Cleared so that one event object can be sent more than once.
  event.stopped_ = event.stoppedNow_ = event.prevented_ = false;
  // The path holds each node alive for the whole dispatch.
  std::vector<std::shared_ptr<EventDispatcher>> holds;
  std::vector<EventDispatcher*> ancestors;
  // An object not owned by a shared_ptr yields nothing to hold, so its owner must keep it alive
  // throughout.
  if (auto self = weak_from_this().lock()) holds.push_back(self);
  for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
    ancestors.push_back(p);
    if (auto h = p->weak_from_this().lock()) holds.push_back(h);
  }
  event.phase_ = EventPhase::Capturing;
  // For C inside B inside A, ancestors is B, A: read backwards for capture (A, B), forwards for
  // bubbling (B, A).
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.stopped_; ++it)
    (*it)->invoke(event, true);
  if (!event.stopped_) {
    event.phase_ = EventPhase::AtTarget;
    invoke(event, true);
    if (!event.stoppedNow_) invoke(event, false);
  }
  if (event.bubbles_) {
    event.phase_ = EventPhase::Bubbling;
    for (auto* a : ancestors) {
      if (event.stopped_) break;
      a->invoke(event, false);
    }
  }
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
  return !event.prevented_;
}

void EventDispatcher::broadcastEnterFrame() {
  // Listeners may change the registry during the loop, so it runs over copied serials; a
  // dispatcher that registers meanwhile waits for the next broadcast.
  std::vector<std::uint64_t> serials;
  for (auto& [serial, d] : enterFrameRegistry()) serials.push_back(serial);
  for (auto serial : serials) {
    auto& reg = enterFrameRegistry();
    auto it = reg.find(serial);
    if (it == reg.end()) continue;  // destroyed or stopped listening meanwhile
    EventDispatcher* d = it->second;
    auto hold = d->weak_from_this().lock();
    // A fresh event each time, so stopping it affects this dispatcher alone.
    Event e(Event::ENTER_FRAME);
    e.target_ = d;
    e.phase_ = EventPhase::AtTarget;
    d->invoke(e, false);
  }
}

}  // namespace rt
