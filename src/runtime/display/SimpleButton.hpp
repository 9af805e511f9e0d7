#pragma once
// A button of up to four drawn states: up, over (pointer over it), down (pressed)
// and the hit area (defaults to the up state). It shows the state that fits the
// pointer and is itself the target of the pointer events over it.
#include <memory>

#include "runtime/display/Container.hpp"

namespace rt {

class SimpleButton : public Container {
 public:
  SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
               std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);
  ~SimpleButton() override;

  void setStates(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                 std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit);
  // A disabled button keeps showing its up state and ignores the pointer.
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);

  Rect contentBounds() const override;
  bool hitContent(Point local, bool shapeFlag) const override;

 private:
  enum class State { Up, Over, Down };
  void show(State s);
  std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
  bool enabled_ = true;
  bool pointerOver_ = false;
  bool pressed_ = false;
};

}  // namespace rt
