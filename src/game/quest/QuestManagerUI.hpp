#pragma once
// The quest list inside the quest panel: twelve level buttons (levels above the
// current one locked) and up to four quest rows of the chosen level, each with
// a tick when the quest is completed. While on stage it hears the engine's
// QuestMet notices and refreshes the level it shows.
#include <array>
#include <memory>

#include "game/core/GameNotices.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

class QuestManagerUI : public rt::MovieClip {
 public:
  QuestManagerUI();
  ~QuestManagerUI() override;
  // The list constructed last (null before the first, or once it is destroyed).
  static std::shared_ptr<QuestManagerUI> getInstance();

  // Shows the rows of `level` again when that level is the one shown (a met
  // quest's notice calls it). A list whose panel has gone ignores it.
  void updateSingleLevelBtn_mc(int level);
  // Shows the level's rows and marks its button chosen.
  void chooseLevel(int level);
  // A click on level button n: the drip, then chooseLevel (unlocked levels only).
  void onClickLevel(int level);
  bool isRemoved() const { return removed_; }
  // Stops reacting: the panel is going away.
  void remove();

  int idChoosenSingleLevelBtn_mc = 1;

  struct LevelButton {
    std::shared_ptr<rt::MovieClip> clip;  // frame 1 normal, 2 chosen
    std::shared_ptr<rt::TextField> idLevel_txt;
    std::shared_ptr<rt::DisplayObject> locker_mc;
    int idLevel = 0;
  };
  struct QuestRow {
    std::shared_ptr<rt::MovieClip> clip;
    std::shared_ptr<rt::TextField> questDescription_txt;
    std::shared_ptr<rt::DisplayObject> questCompleted_mc;
    std::shared_ptr<rt::MovieClip> idQuest_mc;
    std::shared_ptr<rt::TextField> idQuest_txt;
  };
  std::array<LevelButton, 12> levelButtons;
  std::array<QuestRow, 4> questRows;

 private:
  void onAddedToStage();
  void showRows(int level);
  int unlockedLevel() const;
  static QuestManagerUI* instance_;
  bool removed_ = false;
  GameNotices::Subscription questMet_;
};
