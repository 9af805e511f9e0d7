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
  // The script of the frame a new clip shows runs on its first tick on stage.
  if (frame == currentFrame_ && !entered_) scriptPending_ = static_cast<bool>(script);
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
  // Handlers of the added and removed notices may move this clip again (a
  // marker that, once shown, sends the clip on to the next frame). The newest
  // move wins: an older pass stops as soon as it sees a newer one began.
  // Spans are read by index, as a handler may also place new ones.
  std::uint64_t pass = ++showPass_;
  auto hold = weak_from_this().lock();
  // Take off the timeline children whose span does not hold this frame.
  for (size_t i = 0; i < spans_.size(); ++i) {
    auto inst = spans_[i].instance.lock();
    if (!inst || (frame >= spans_[i].from && frame <= spans_[i].to)) continue;
    spans_[i].instance.reset();
    if (inst->parent() == this) removeChild(inst.get());
    if (pass != showPass_) return;
  }
  // Build the missing ones, each just above the timeline children before it.
  int depth = 0;
  for (size_t i = 0; i < spans_.size(); ++i) {
    if (frame < spans_[i].from || frame > spans_[i].to) continue;
    auto inst = spans_[i].instance.lock();
    if (inst && inst->parent() == this) {
      depth = getChildIndex(inst.get()) + 1;
      continue;
    }
    Factory factory = spans_[i].factory;
    inst = factory ? factory() : nullptr;
    if (pass != showPass_) return;
    if (!inst) continue;
    const Span& s = spans_[i];
    inst->setName(s.name);
    inst->setPosition(s.at.x, s.at.y);
    inst->setScaleX(s.at.scaleX);
    inst->setScaleY(s.at.scaleY);
    inst->setRotation(s.at.rotation);
    inst->setAlpha(s.at.alpha);
    inst->setVisible(s.at.visible);
    spans_[i].instance = inst;
    addChildAt(inst, std::min(depth, numChildren()));
    if (pass != showPass_) return;
    depth = getChildIndex(inst.get()) + 1;
  }
  invalidate();
}

void MovieClip::goTo(int frame, bool andPlay) {
  frame = std::clamp(frame, 1, totalFrames_);
  playing_ = andPlay;
  entered_ = true;
  if (frame == currentFrame_) return;
  auto hold = weak_from_this().lock();  // a handler may drop the last owner
  currentFrame_ = frame;
  scriptPending_ = false;
  std::uint64_t pass = showPass_ + 1;
  showFrame(frame);
  // A handler sent the clip elsewhere while this frame was built: that move's
  // script has run, this frame's is passed over.
  if (showPass_ != pass || currentFrame_ != frame) return;
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto script = it->second;  // the script may replace itself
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
  entered_ = true;
  int frame = currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1;
  currentFrame_ = frame;
  scriptPending_ = false;
  std::uint64_t pass = showPass_ + 1;
  showFrame(frame);
  if (showPass_ == pass && currentFrame_ == frame) scriptPending_ = scripts_.count(frame) > 0;
  return true;
}

void MovieClip::runFrameScript() {
  if (!scriptPending_) return;
  scriptPending_ = false;
  entered_ = true;
  auto it = scripts_.find(currentFrame_);
  if (it == scripts_.end()) return;
  auto script = it->second;
  auto hold = weak_from_this().lock();
  script();
}

}  // namespace rt
