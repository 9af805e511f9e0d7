#include "runtime/host/FrameLoop.hpp"

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace rt {

namespace {
std::vector<std::function<void()>>& hooks() {
  static std::vector<std::function<void()>> h;
  return h;
}

// Every clip of the tree, held so a script may drop one from the tree safely.
void collectClips(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<MovieClip>>& out) {
  if (auto* clip = o->asMovieClip()) out.emplace_back(o, clip);
  if (auto* c = o->asContainer())
    for (auto& child : c->children()) collectClips(child, out);
}
}  // namespace

void FrameLoop::addAfterTickHook(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void FrameLoop::tick() {
  ++frame_;
  EventDispatcher::broadcastEnterFrame();
  // The list's room is kept from tick to tick, so the walk allocates nothing
  // once it has grown (a tick run from inside a tick just starts a new one).
  std::vector<std::shared_ptr<MovieClip>> clips;
  clips.swap(clips_);
  for (auto& child : stage_.children()) collectClips(child, clips);
  const DisplayObject* stage = &stage_;
  for (auto& c : clips)
    if (c->root() == stage) c->advance();
  for (auto& c : clips)
    if (c->root() == stage) c->runFrameScript();
  clips.clear();
  clips_.swap(clips);
  TweenEngine::main().step(TweenEngine::FRAME);
  TweenEngine::timeline().step(TweenEngine::FRAME);
  auto hs = hooks();
  for (auto& h : hs) h();
}

}  // namespace rt
