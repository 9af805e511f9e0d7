#pragma once
// The high-score board: a panel on top of whatever it is added to, backed by
// the runtime's local top-ten board. submitScore enters a score and shows
// where it ranks; showScoreBoard lists the top ten. Its close button takes it
// off its parent.
#include <string>

#include "runtime/display/MovieClip.hpp"

class Scoreboard : public rt::MovieClip {
 public:
  explicit Scoreboard(std::string boardId);
  ~Scoreboard() override;

  void submitScore(const std::string& name, double score);
  void showScoreBoard();
  void onClickClose_btn();

  // The lines the board shows (for its text field and for tests).
  const std::string& shownText() const { return shown_; }

 private:
  void showText(const std::string& title, const std::string& body);
  std::string boardId_;
  std::string shown_;
};
