/*
 * Keeps a list of handlers per notice, each paired with a flag shared with the listener's
 * Subscription. Ending a subscription only lowers the flag; the entry is swept out at the next
 * subscribe to the same notice. Announcing walks a copy of the list and tests each flag just
 * before the call.
 */
#include "game/core/GameNotices.hpp"

#include <algorithm>

GameNotices& GameNotices::getInstance() {
  static GameNotices hub;
  return hub;
}

GameNotices::Subscription& GameNotices::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription held so far ends first, or its handler would stay live with nobody able to
    // end it.
    reset();
    alive_ = std::move(other.alive_);
  }
  return *this;
}

GameNotices::Subscription::~Subscription() { reset(); }

void GameNotices::Subscription::reset() {
  if (alive_) *alive_ = false;
  alive_.reset();
}

bool GameNotices::Subscription::active() const { return alive_ && *alive_; }

GameNotices::Subscription GameNotices::subscribe(GameNotice notice, Handler handler) {
  auto& list = slots_[static_cast<int>(notice)];
  // Forget the dead here rather than during a walk.
  std::erase_if(list, [](const Slot& s) { return !*s.alive; });
  auto alive = std::make_shared<bool>(true);
  // The handler is shared, so the copy that announce walks keeps it alive even if the slot is
  // dropped meanwhile.
  list.push_back({alive, std::make_shared<Handler>(std::move(handler))});
  return Subscription(alive);
}

void GameNotices::announce(GameNotice notice, int detail) {
  // A copy: handlers may subscribe or drop others while we walk.
  const std::vector<Slot> now = slots_[static_cast<int>(notice)];
  for (const Slot& s : now)
    if (*s.alive && *s.handler) (*s.handler)(detail);
}

std::size_t GameNotices::subscriberCount(GameNotice notice) const {
  const auto& list = slots_[static_cast<int>(notice)];
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const Slot& s) { return *s.alive; }));
}

void GameNotices::clear() {
  for (auto& list : slots_) {
    // Lowering the flags also silences an announce under way and makes the listeners'
    // Subscriptions read as inactive.
    for (auto& s : list) *s.alive = false;
    list.clear();
  }
}
