#include "runtime/display/MovieClip.hpp"

#include <algorithm>

#include "runtime/display/Shape.hpp"

namespace rt {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

void MovieClip::setTotalFrames(int n) {
  totalFrames_ = std::max({1, n, totalFrames_});
}

const std::string& MovieClip::currentLabel() const {
  static const std::string none;
  // The label in force is the nearest one at or before the playhead.
  auto it = labels_.upper_bound(currentFrame_);
  if (it == labels_.begin()) return none;
  return std::prev(it)->second;
}

void MovieClip::place(int from, int to, std::string name, Factory factory, Placement at) {
  from = std::max(1, from);
  to = std::max(from, to);
  setTotalFrames(to);
  spans_.push_back(Span{from, to, std::move(name), std::move(factory), at, {}});
  showFrame(currentFrame_);
}

void MovieClip::placeShape(int from, int to, std::function<void(Graphics&)> draw, Placement at) {
  place(from, to, "", [draw = std::move(draw)]() {
    auto s = std::make_shared<Shape>();
    draw(s->graphics());
    return s;
  }, at);
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
  if (frame < 1) return;
  setTotalFrames(frame);
  if (script) scripts_[frame] = std::move(script);
  else scripts_.erase(frame);
}

void MovieClip::addFrameLabel(int frame, std::string label) {
  if (frame < 1) return;
  setTotalFrames(frame);
  labels_[frame] = std::move(label);
}

int MovieClip::frameOfLabel(const std::string& label) const {
  for (auto& [f, l] : labels_) if (l == label) return f;
  return 0;
}

void MovieClip::showFrame(int frame) {
  // Take off the timeline children whose span does not hold this frame.
  for (auto& s : spans_) {
    auto inst = s.instance.lock();
    if (inst && (frame < s.from || frame > s.to)) {
      if (inst->parent() == this) removeChild(inst.get());
      s.instance.reset();
    }
  }
  // Build the missing ones, each just above the timeline children before it.
  int depth = 0;
  for (auto& s : spans_) {
    if (frame < s.from || frame > s.to) continue;
    auto inst = s.instance.lock();
    if (inst && inst->parent() == this) {
      depth = getChildIndex(inst.get()) + 1;
      continue;
    }
    inst = s.factory ? s.factory() : nullptr;
    if (!inst) continue;
    inst->setName(s.name);
    inst->setPosition(s.at.x, s.at.y);
    inst->setScaleX(s.at.scaleX);
    inst->setScaleY(s.at.scaleY);
    inst->setRotation(s.at.rotation);
    inst->setAlpha(s.at.alpha);
    inst->setVisible(s.at.visible);
    s.instance = inst;
    addChildAt(inst, std::min(depth, numChildren()));
    depth = getChildIndex(inst.get()) + 1;
  }
  invalidate();
}

void MovieClip::goTo(int frame, bool andPlay) {
  frame = std::clamp(frame, 1, totalFrames_);
  playing_ = andPlay;
  if (frame == currentFrame_) return;
  currentFrame_ = frame;
  showFrame(frame);
  scriptPending_ = false;
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto script = it->second;  // the script may replace itself
    auto hold = weak_from_this().lock();
    script();
  }
}

void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndStop(const std::string& label) {
  if (int f = frameOfLabel(label)) goTo(f, false);
}
void MovieClip::gotoAndPlay(const std::string& label) {
  if (int f = frameOfLabel(label)) goTo(f, true);
}
void MovieClip::nextFrame() { goTo(std::min(currentFrame_ + 1, totalFrames_), false); }
void MovieClip::prevFrame() { goTo(std::max(currentFrame_ - 1, 1), false); }

bool MovieClip::advance() {
  if (!playing_ || totalFrames_ <= 1) return false;
  currentFrame_ = currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1;
  showFrame(currentFrame_);
  scriptPending_ = scripts_.count(currentFrame_) > 0;
  return true;
}

void MovieClip::runFrameScript() {
  if (!scriptPending_) return;
  scriptPending_ = false;
  auto it = scripts_.find(currentFrame_);
  if (it == scripts_.end()) return;
  auto script = it->second;
  auto hold = weak_from_this().lock();
  script();
}

}  // namespace rt
