/*
 * Holds tweens and delayed calls as shared items and moves them on in step(). An index from target
 * or owner to live items makes kills by key cheap; killed items are only marked dead, leave the
 * index at once and are swept from the lists later. Callbacks run in the middle of a step and may
 * add or kill items, so new ones wait in pending_ and the step walks a copy. live_ and liveCalls_
 * must change together with the dead flag and the index.
 */
#include "runtime/tween/TweenEngine.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace rt {

namespace {
constexpr double EPS = 1e-9;  // frame steps of 1/30 s must add up to whole seconds
}

TweenEngine& TweenEngine::main() {
  static TweenEngine e;
  return e;
}

TweenEngine& TweenEngine::timeline() {
  static TweenEngine e;
  return e;
}

TweenId TweenEngine::add(Item item) {
  // Must come before the bucket is looked up, because tidy() may erase empty buckets.
  if (!stepping_) tidy();
  item.id = next_++;
  item.runsLeft = item.vars.repeat;
  // The index keeps raw pointers, so each item needs an address of its own that stays put while
  // the lists shift.
  auto p = std::make_shared<Item>(std::move(item));
  Bucket& bucket = indexOf(*p)[keyOf(*p)];
  p->slot = bucket.size();
  bucket.push_back(p.get());
  ++live_;
  if (p->isCall) ++liveCalls_;
  TweenId id = p->id;
  (stepping_ ? pending_ : items_).push_back(std::move(p));
  return id;
}

// Ids only grow, and an item made during a step waits in pending_ until the
// step ends, so both lists stay in order of id.
const TweenEngine::Item* TweenEngine::find(TweenId id) const {
  for (auto* list : {&items_, &pending_}) {
    auto it = std::lower_bound(list->begin(), list->end(), id,
                               [](const std::shared_ptr<Item>& i, TweenId v) { return i->id < v; });
    if (it != list->end() && (*it)->id == id) return it->get();
  }
  return nullptr;
}

TweenEngine::Item* TweenEngine::find(TweenId id) {
  return const_cast<Item*>(std::as_const(*this).find(id));  // the items themselves are never const
}

void TweenEngine::retire(Item& i) {
  // An item can be killed by its own callback after it has ended; without this it would be counted
  // off twice.
  if (i.dead) return;
  i.dead = true;
  // A live item's bucket is sure to exist, since tidy() erases only empty ones.
  Bucket& bucket = indexOf(i).find(keyOf(i))->second;
  Item* last = bucket.back();
  // The last entry fills the gap, so removal needs no search: retiring A from A, B, C leaves C, B,
  // with C's slot now 0.
  bucket[i.slot] = last;
  last->slot = i.slot;
  bucket.pop_back();  // an emptied list stays for the target's next tween, until tidy()
  --live_;
  if (i.isCall) --liveCalls_;
}

void TweenEngine::killBucket(Index& index, const void* key) {
  auto at = index.find(key);
  if (at == index.end()) return;
  // Does not go through retire(), which would reorder the list being walked. Calls made without an
  // owner share the null key, so killing by null drops them all.
  for (Item* i : at->second) {
    i->dead = true;
    --live_;
    if (i->isCall) --liveCalls_;
  }
  at->second.clear();
}

// Killed items stay in the lists until a step, and emptied lists stay in the
// index; sweeping them once they outnumber the living keeps many kills
// between steps cheap and the index small.
void TweenEngine::tidy() {
  // With 20 items alive the sweep waits for 64 in the list, with 100 alive for 200.
  if (items_.size() >= 64 && items_.size() >= 2 * live_)
    std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->dead; });
  for (Index* index : {&tweensOf_, &callsTo_})
    if (index->size() >= 64 + 2 * live_) std::erase_if(*index, [](const auto& kv) { return kv.second.empty(); });
}

TweenId TweenEngine::to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
  // Ids start at 1, so 0 stands for no tween, and kill(0) does nothing.
  if (!target) return 0;
  return add(Item{0, false, target, target.get(), target.get(), {}, false, std::max(0.0, seconds), std::move(vars)});
}

TweenId TweenEngine::to(const std::shared_ptr<Tweenable>& target, double seconds,
                        std::vector<std::pair<std::string, double>> props, Ease ease, double delay,
                        std::function<void()> onComplete) {
  TweenVars v;
  v.props = std::move(props);
  v.ease = ease;
  v.delay = delay;
  v.onComplete = std::move(onComplete);
  return to(target, seconds, std::move(v));
}

TweenId TweenEngine::from(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
  if (!target) return 0;
  Item it{0, false, target, target.get(), target.get(), {}, false, std::max(0.0, seconds), vars};
  it.isFrom = true;
  // The end values are today's; jump to the given start at once.
  for (auto& [name, value] : vars.props) {
    double cur = 0;
    target->getTweenProperty(name, cur);
    it.fromValues.push_back(value);
    value = cur;
  }
  it.vars.props = vars.props;
  for (size_t i = 0; i < it.vars.props.size(); ++i) target->setTweenProperty(it.vars.props[i].first, it.fromValues[i]);
  return add(std::move(it));
}

TweenId TweenEngine::delayedCall(double seconds, std::function<void()> fn, const void* owner) {
  TweenVars v;
  v.delay = std::max(0.0, seconds);
  v.onComplete = std::move(fn);
  // A call is an item with no duration whose wait is its delay. The owner serves only as a key and
  // is not dereferenced.
  return add(Item{0, true, {}, nullptr, owner, {}, false, 0, std::move(v)});
}

TweenId TweenEngine::delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> guard) {
  const void* owner = nullptr;
  if (auto g = guard.lock()) owner = g.get();
  TweenVars v;
  v.delay = std::max(0.0, seconds);
  v.onComplete = std::move(fn);
  // The guarded flag tells this call from one made without a guard, whose empty weak pointer also
  // reads as expired. A guard already expired here gets the call dropped at the first step that
  // reaches it.
  return add(Item{0, true, {}, nullptr, owner, std::move(guard), true, 0, std::move(v)});
}

void TweenEngine::kill(TweenId id) {
  if (Item* i = find(id)) retire(*i);
}

void TweenEngine::killTweensOf(const Tweenable* t) { killBucket(tweensOf_, t); }

void TweenEngine::killDelayedCallsTo(const void* owner) { killBucket(callsTo_, owner); }

void TweenEngine::killAll() {
  // Marked dead as well as cleared, because a running step still holds these items in its own
  // copy.
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->dead = true;
  tweensOf_.clear();
  callsTo_.clear();
  live_ = liveCalls_ = 0;
  if (!stepping_) { items_.clear(); pending_.clear(); }
}

bool TweenEngine::isTweening(const Tweenable* t) const {
  auto at = tweensOf_.find(t);
  if (at == tweensOf_.end()) return false;
  // A tween whose target is gone stays in the index until a step meets it, so it is passed over
  // here.
  for (const Item* i : at->second)
    if (!i->target.expired()) return true;
  return false;
}

bool TweenEngine::isActive(TweenId id) const {
  static_assert(std::is_same_v<decltype(find(id)), const Item*>, "a const engine hands out its items read-only");
  const Item* i = find(id);
  return i && !i->dead;
}

void TweenEngine::pauseAll() {
  // Marks items, not the engine: whatever is added afterwards runs.
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->paused = true;
}

void TweenEngine::resumeAll() {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->paused = false;
}

size_t TweenEngine::count() const { return live_; }

size_t TweenEngine::countCalls() const { return liveCalls_; }

void TweenEngine::step(double dt) {
  clock_ += dt;
  stepping_ = true;
  // The walk goes over a copy, so a step run from inside a step (a tick in a
  // tick) may change the lists; the copy's room is kept from step to step.
  std::vector<std::shared_ptr<Item>> walk;
  walk.swap(walk_);
  walk.assign(items_.begin(), items_.end());
  for (auto& it : walk) {
    // Tested for each item as it comes up, since a callback earlier in this step may have killed
    // or paused it.
    if (it->dead || it->paused) continue;
    if (it->guarded && it->guard.expired()) { retire(*it); continue; }
    std::shared_ptr<Tweenable> target;
    if (!it->isCall) {
      // The lock also keeps the target alive through the setters and callbacks below.
      target = it->target.lock();
      if (!target) { retire(*it); continue; }
    }
    it->elapsed += dt;
    double delay = it->vars.delay;
    if (it->elapsed + EPS < delay) continue;
    if (it->isCall) {
      // Retired before its callback, which therefore finds the call inactive and out of the count.
      retire(*it);
      if (it->vars.onComplete) it->vars.onComplete();
      continue;
    }
    // Start values are read once, after the delay, so the tween sets out from wherever the
    // property is by then; repeats reuse them. If a getter leaves cur alone, start equals end and
    // nothing moves.
    if (!it->started) {
      it->started = true;
      it->start.clear();
      for (auto& [name, value] : it->vars.props) {
        double cur = value;
        target->getTweenProperty(name, cur);
        it->start.push_back(cur);
      }
    }
    double u = it->duration <= 0 ? 1 : std::min(1.0, (it->elapsed - delay) / it->duration);
    if (it->duration > 0 && it->elapsed - delay + EPS >= it->duration) u = 1;
    // A reversed run eases from 1 back to 0, so it ends on the start value: with start 10 and end
    // 20, k = 0.25 gives 12.5.
    double k = applyEase(it->vars.ease, it->reversed ? 1 - u : u);
    for (size_t p = 0; p < it->vars.props.size(); ++p) {
      double s = it->start[p], e = it->vars.props[p].second;
      target->setTweenProperty(it->vars.props[p].first, s + (e - s) * k);
    }
    if (it->vars.onUpdate && !it->dead) it->vars.onUpdate();
    if (u < 1 || it->dead) continue;
    if (it->runsLeft != 0) {
      if (it->runsLeft > 0) --it->runsLeft;
      if (it->vars.yoyo) it->reversed = !it->reversed;
      // Only the pause between runs is waited for, not the first delay again: delay 1 and
      // repeatDelay 0.5 set elapsed to 0.5, half a second short of starting.
      it->elapsed = delay - it->vars.repeatDelay;
      if (it->vars.onRepeat) it->vars.onRepeat();
      continue;
    }
    retire(*it);
    if (it->vars.onComplete) it->vars.onComplete();
  }
  walk.clear();
  walk_.swap(walk);
  stepping_ = false;
  // Waiting items have higher ids than those in items_, so appending them keeps the order that
  // find() searches by.
  std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->dead; });
  for (auto& p : pending_) if (!p->dead) items_.push_back(p);
  pending_.clear();
  tidy();
}

}  // namespace rt
