#include "runtime/tween/TweenEngine.hpp"

#include <algorithm>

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
  item.id = next_++;
  item.runsLeft = item.vars.repeat;
  auto p = std::make_shared<Item>(std::move(item));
  TweenId id = p->id;
  (stepping_ ? pending_ : items_).push_back(std::move(p));
  return id;
}

TweenId TweenEngine::to(const std::shared_ptr<Tweenable>& target, double seconds, TweenVars vars) {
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
  return add(Item{0, true, {}, nullptr, owner, {}, false, 0, std::move(v)});
}

TweenId TweenEngine::delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> guard) {
  const void* owner = nullptr;
  if (auto g = guard.lock()) owner = g.get();
  TweenVars v;
  v.delay = std::max(0.0, seconds);
  v.onComplete = std::move(fn);
  return add(Item{0, true, {}, nullptr, owner, std::move(guard), true, 0, std::move(v)});
}

void TweenEngine::kill(TweenId id) {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (i->id == id) i->dead = true;
}

void TweenEngine::killTweensOf(const Tweenable* t) {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (!i->isCall && i->targetRaw == t) i->dead = true;
}

void TweenEngine::killDelayedCallsTo(const void* owner) {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (i->isCall && i->owner == owner) i->dead = true;
}

void TweenEngine::killAll() {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->dead = true;
  if (!stepping_) { items_.clear(); pending_.clear(); }
}

bool TweenEngine::isTweening(const Tweenable* t) const {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list)
      if (!i->dead && !i->isCall && i->targetRaw == t && !i->target.expired()) return true;
  return false;
}

bool TweenEngine::isActive(TweenId id) const {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (i->id == id && !i->dead) return true;
  return false;
}

void TweenEngine::pauseAll() {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->paused = true;
}

void TweenEngine::resumeAll() {
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) i->paused = false;
}

size_t TweenEngine::count() const {
  size_t n = 0;
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (!i->dead) ++n;
  return n;
}

size_t TweenEngine::countCalls() const {
  size_t n = 0;
  for (auto* list : {&items_, &pending_})
    for (auto& i : *list) if (!i->dead && i->isCall) ++n;
  return n;
}

void TweenEngine::step(double dt) {
  clock_ += dt;
  stepping_ = true;
  auto snapshot = items_;
  for (auto& it : snapshot) {
    if (it->dead || it->paused) continue;
    if (it->guarded && it->guard.expired()) { it->dead = true; continue; }
    std::shared_ptr<Tweenable> target;
    if (!it->isCall) {
      target = it->target.lock();
      if (!target) { it->dead = true; continue; }
    }
    it->elapsed += dt;
    double delay = it->vars.delay;
    if (it->elapsed + EPS < delay) continue;
    if (it->isCall) {
      it->dead = true;
      if (it->vars.onComplete) it->vars.onComplete();
      continue;
    }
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
      it->elapsed = delay - it->vars.repeatDelay;
      if (it->vars.onRepeat) it->vars.onRepeat();
      continue;
    }
    it->dead = true;
    if (it->vars.onComplete) it->vars.onComplete();
  }
  stepping_ = false;
  std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->dead; });
  for (auto& p : pending_) if (!p->dead) items_.push_back(p);
  pending_.clear();
}

}  // namespace rt
