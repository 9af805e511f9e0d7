#pragma once
// The achievement banner: name, description and badge of one achievement,
// sliding down from the top edge for 3 s. Sends EVENT_REMOVE when its show is over.
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

class PopUp_AchievementNotification : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  explicit PopUp_AchievementNotification(int achievementId);
  ~PopUp_AchievementNotification() override;
  // Fills the texts and badge and starts the slide; on being put on stage, or
  // at once by the engine. Only the first call counts. No sound.
  void start();
  void remove();
  int achievementId() const { return id_; }

  std::shared_ptr<rt::TextField> achievementName_txt;
  std::shared_ptr<rt::TextField> achievementDescription_txt;
  std::shared_ptr<rt::TextField> messageType_txt;
  std::shared_ptr<rt::MovieClip> achievement_mc;  // one frame per achievement

 private:
  int id_;
  bool started_ = false;
  bool removed_ = false;
};
