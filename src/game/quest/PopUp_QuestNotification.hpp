#pragma once
// The quest banner: a strip that slides down from the top edge for 3 s when a
// quest, a level or the whole game is completed. Created by the quest engine,
// which is its parent; it sends EVENT_REMOVE when its show is over.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

class PopUp_QuestNotification : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  PopUp_QuestNotification(int level, int index, bool levelCompleted = false, bool allLevelsCompleted = false);
  ~PopUp_QuestNotification() override;
  // Sets the texts, plays the chime and starts the slide; on being put on
  // stage, or at once by the engine. Only the first call counts.
  void start();
  // Ends the show at once (kills its slides, sends EVENT_REMOVE once).
  void remove();
  std::string headline() const;
  std::string lineBelow() const;

  int level() const { return level_; }
  int index() const { return index_; }
  bool levelCompleted() const { return levelCompleted_; }
  bool allLevelsCompleted() const { return allLevelsCompleted_; }

  std::shared_ptr<rt::TextField> messageType_txt;
  std::shared_ptr<rt::TextField> questDescription_txt;

 private:
  int level_, index_;
  bool levelCompleted_, allLevelsCompleted_;
  bool started_ = false;
  bool removed_ = false;
};
