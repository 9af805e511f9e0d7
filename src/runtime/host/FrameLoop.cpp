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

void collectClips(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<MovieClip>>& out) {
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(o)) out.push_back(clip);
  if (auto* c = dynamic_cast<Container*>(o.get()))
    for (auto& child : c->children()) collectClips(child, out);
}
}  // namespace

void FrameLoop::addAfterTickHook(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void FrameLoop::tick() {
  ++frame_;
  EventDispatcher::broadcastEnterFrame();
  std::vector<std::shared_ptr<MovieClip>> clips;
  for (auto& child : stage_.children()) collectClips(child, clips);
  for (auto& c : clips)
    if (c->stage() == &stage_) c->advance();
  for (auto& c : clips)
    if (c->stage() == &stage_) c->runFrameScript();
  TweenEngine::main().step(TweenEngine::FRAME);
  TweenEngine::timeline().step(TweenEngine::FRAME);
  auto hs = hooks();
  for (auto& h : hs) h();
}

}  // namespace rt
