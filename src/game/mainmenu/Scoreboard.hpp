#pragma once
// The high-score board: a pop-up on top of whatever it is added to, backed by
// the runtime's local top-ten board. submitScore enters a score and shows
// where it ranks; showScoreBoard lists the top ten in ranked rows. Its close
// button takes it off its parent.
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class Scoreboard : public rt::MovieClip {
 public:
  explicit Scoreboard(std::string boardId);
  ~Scoreboard() override;

  void submitScore(const std::string& name, double score);
  void showScoreBoard();
  void onClickClose_btn();

  static constexpr int MAX_ROWS = 10;

  // What the board shows, as text: its title, message and rows (for tests).
  const std::string& shownText() const { return shown_; }

 private:
  // Fills the first rows with (name, score) and hides the rest.
  void showRows(const std::vector<std::pair<std::string, std::string>>& rows);
  void showText(const std::string& title, const std::string& message);
  std::string boardId_;
  std::string shown_;
};
