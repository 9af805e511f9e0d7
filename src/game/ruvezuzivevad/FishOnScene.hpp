#pragma once
// The two-second message of the catch minigame: "fish on" or "line break". It
// bounces in, lives 2 s and removes itself; removed early, it never comes back.
#include <memory>

#include "runtime/display/MovieClip.hpp"

class FishOnScene : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr int ID_MESSAGE_FISH_ON = 1;
  static constexpr int ID_MESSAGE_LINE_BREAK = 2;

  explicit FishOnScene(int idMessage);
  ~FishOnScene() override;

  int idMessage;

  void remove();
  bool isRemoved() const { return removed_; }

 private:
  void onAddedToStage();
  bool setUp_ = false;
  bool removed_ = false;
};
