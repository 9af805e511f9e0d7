/*
 * Shows one of two views on the same art: a submitted score with its rank, or the list of top
 * scores. Both read the list from the runtime's board under boardId_ and pass through showRows and
 * showText. showText starts the text copy in shown_ anew, so the list lines are appended after it.
 */
#include "game/mainmenu/Scoreboard.hpp"

#include <cmath>

#include "game/core/StringOperation.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/services/Services.hpp"

namespace {
// Scores are whole points, grouped by thousands like the gold.
std::string scoreText(double score) { return StringOperation::getSplitNumberStringBy3(std::floor(score)); }
}  // namespace

Scoreboard::Scoreboard(std::string boardId) : boardId_(std::move(boardId)) {
  // Painted first, because the close button is looked up among the children the art brings.
  rt::ClassRegistry::instance().paint("mainmenu.Scoreboard", *this);
  if (auto close = getChild<rt::SimpleButton>("close_btn"))
    close->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickClose_btn(); }, this);
}

Scoreboard::~Scoreboard() = default;

void Scoreboard::submitScore(const std::string& name, double score) {
  rt::ScoreBoard::instance().submit(boardId_, name, score);
  // The rank is found by reading the list back after the entry. The first match of name and score
  // wins, so equal entries share the better place: index 2 gives rank 3, and 0 means not listed.
  auto top = rt::ScoreBoard::instance().top(boardId_);
  int rank = 0;
  for (size_t i = 0; i < top.size(); ++i)
    if (top[i].name == name && top[i].score == score) {
      rank = static_cast<int>(i) + 1;
      break;
    }
  std::string body = "YOUR SCORE\n" + scoreText(score) + "\n\n";
  body += rank > 0 ? "RANK " + std::to_string(rank) + " OF THE TOP TEN" : "NOT IN THE TOP TEN YET";
  showRows({});
  showText("SCORE SUBMITTED", body);
}

void Scoreboard::showScoreBoard() {
  auto top = rt::ScoreBoard::instance().top(boardId_);
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& entry : top) rows.push_back({entry.name.empty() ? "PLAYER" : entry.name, scoreText(entry.score)});
  showRows(rows);
  // An empty message hides the message field, which leaves the space to the rows.
  showText("HIGH SCORES", top.empty() ? "NO SCORES YET\n\nSUBMIT ONE FROM THE MAP!" : "");
  for (size_t i = 0; i < rows.size(); ++i)
    shown_ += std::to_string(i + 1) + ".  " + rows[i].first + "   " + rows[i].second + "\n";
}

// Rows past MAX_ROWS are not shown, and a row clip the art lacks is skipped. Rank 1 reads rows[0].
void Scoreboard::showRows(const std::vector<std::pair<std::string, std::string>>& rows) {
  for (int rank = 1; rank <= MAX_ROWS; ++rank) {
    auto row = getChild<rt::Sprite>("row" + std::to_string(rank) + "_mc");
    if (!row) continue;
    const bool used = rank <= static_cast<int>(rows.size());
    row->setVisible(used);
    if (!used) continue;
    if (auto t = row->getChild<rt::TextField>("name_txt")) t->setText(rows[rank - 1].first);
    if (auto t = row->getChild<rt::TextField>("score_txt")) t->setText(rows[rank - 1].second);
  }
  // The trophy and the message stand where the rows would be.
  if (auto pic = getChildByName("emptyPicture_mc")) pic->setVisible(rows.empty());
}

void Scoreboard::showText(const std::string& title, const std::string& message) {
  shown_ = title + "\n" + message;
  if (auto t = getChild<rt::TextField>("title_txt")) t->setText(title);
  if (auto t = getChild<rt::TextField>("message_txt")) {
    t->setText(message);
    t->setVisible(!message.empty());
  }
}

void Scoreboard::onClickClose_btn() {
  HubServices::get().playDrip();
  if (auto* p = parent()) {
    // The parent may hold the last reference; without this one the board could be destroyed inside
    // its own click handler.
    auto hold = sharedSelf();
    p->removeChild(this);
  }
}
