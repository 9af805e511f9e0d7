#pragma once
// The quest panel on the map: the quest list (QuestManagerUI) and an OK button.
// It slides up into view when put on stage; OK slides it out and removes it.
// The map creates it, adds it and takes it off on its EVENT_REMOVE.
#include <memory>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"

class QuestManagerUI;

class PopUp_QuestManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  PopUp_QuestManager();
  ~PopUp_QuestManager() override;
  // Ends the panel at once, without its slide; sends EVENT_REMOVE once.
  void remove();
  bool isRemoved() const { return removed_; }

  void activateOk_btn();
  void deactivateOk_btn();
  void onClickOk_btn();

  std::shared_ptr<rt::SimpleButton> ok_btn;
  std::shared_ptr<QuestManagerUI> questStatusManager_mc;

 private:
  void onAddedToStage();
  bool started_ = false;
  bool closing_ = false;
  bool removed_ = false;
};
