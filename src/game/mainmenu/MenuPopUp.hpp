#pragma once
// The common ground of the title menu's pop-ups: each is a drawn clip that
// paints itself by class name, sets itself up the first time it is put on
// stage, wires its drawn buttons, and on remove() unwires them, stops its
// tweens and sends EVENT_REMOVE once, on which its owner takes it off.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameNotices.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"

class MenuPopUp : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  explicit MenuPopUp(const std::string& artName);
  ~MenuPopUp() override;

  virtual void remove();
  bool isRemoved() const { return removed_; }
  // True from the start of the slide out.
  bool isLeaving() const { return leaving_; }
  std::shared_ptr<rt::SimpleButton> button(const std::string& name) const;

 protected:
  // Runs once, the first time the pop-up is on stage.
  virtual void init() {}
  // Wires a drawn button's click; unwired by remove().
  void wire(const std::string& name, std::function<void()> onClick);
  void unwireAll();
  // Follows a game-state notice until remove().
  void follow(GameNotice notice, GameNotices::Handler handler);
  // Enters from one stage height below: y 480 to 0 in 1 s, elastic.
  void slideInFromBelow();
  // Leaves upwards: y to -480 in 0.5 s, circular ease-out, then `then`.
  void slideOutUpwards(std::function<void()> then);
  // The same along "x" or "y": in from `from` to 0, out to `to`.
  void slideIn(const char* axis, double from);
  void slideOut(const char* axis, double to, std::function<void()> then);

 private:
  std::vector<std::string> wired_;
  std::vector<GameNotices::Subscription> notices_;
  bool started_ = false;
  bool removed_ = false;
  bool leaving_ = false;
};
