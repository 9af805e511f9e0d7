#pragma once
// The root of the display tree: an 800 × 480 stage. Hosts feed it the pointer in
// stage coordinates; it finds the target, sends the pointer events and tracks
// which object the pointer is over (for over/out and the hand cursor).
#include <memory>

#include "runtime/display/Container.hpp"

namespace rt {

class Stage : public Container {
 public:
  static constexpr double WIDTH = 800;
  static constexpr double HEIGHT = 480;

  Stage();
  ~Stage() override;
  // The stage most recently made (the game has one).
  static Stage* current();

  double stageWidth() const { return WIDTH; }
  double stageHeight() const { return HEIGHT; }
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }

  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  // Press and release at one point (tests, scripted players).
  void click(double x, double y);

  // The object a pointer event at this stage point goes to (the stage itself
  // when nothing else takes it).
  std::shared_ptr<DisplayObject> targetAt(double x, double y);
  // Whether the hand cursor should show now.
  bool wantsHandCursor() const;

 private:
  void updateOver(const std::shared_ptr<DisplayObject>& target);
  double mouseX_ = 0, mouseY_ = 0;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace rt
