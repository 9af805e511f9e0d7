// The high-score board fills one ranked row per score, best first, and shows its
// trophy and message instead when there is nothing to list or a score was sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mainmenu/Scoreboard.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/services/Services.hpp"

namespace {

const std::string BOARD = "test-board";

struct Shown {
  std::vector<std::string> rows;  // "name score" of each visible row, top down
  bool trophy;
  std::string message;
};

Shown shownBy(const Scoreboard& board) {
  Shown s{{}, false, ""};
  for (int rank = 1; rank <= Scoreboard::MAX_ROWS; ++rank) {
    auto row = board.getChild<rt::Sprite>("row" + std::to_string(rank) + "_mc");
    EXPECT_TRUE(row) << rank;
    if (!row || !row->visible()) continue;
    EXPECT_EQ(static_cast<int>(s.rows.size()), rank - 1) << "rows are filled from the top";
    s.rows.push_back(row->getChild<rt::TextField>("name_txt")->text() + " " +
                     row->getChild<rt::TextField>("score_txt")->text());
  }
  s.trophy = board.getChildByName("emptyPicture_mc")->visible();
  auto message = board.getChild<rt::TextField>("message_txt");
  s.message = message->visible() ? message->text() : "";
  return s;
}

TEST(Scoreboard, RowsTrophyAndMessageByWhatThereIsToShow) {
  struct Case {
    std::vector<double> scores;
    std::vector<std::string> rows;
  };
  // Twelve scores: the board keeps the best ten.
  const std::vector<std::string> ten = {"PLAYER 12,000", "PLAYER 11,000", "PLAYER 10,000", "PLAYER 9,000",
                                        "PLAYER 8,000",  "PLAYER 7,000",  "PLAYER 6,000",  "PLAYER 5,000",
                                        "PLAYER 4,000",  "PLAYER 3,000"};
  for (const Case& c : {Case{{}, {}}, Case{{320, 48210.7, 5}, {"PLAYER 48,210", "PLAYER 320", "PLAYER 5"}},
                        Case{{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000}, ten}}) {
    rt::ScoreBoard::instance().clear(BOARD);
    for (double score : c.scores) rt::ScoreBoard::instance().submit(BOARD, "", score);
    Scoreboard board(BOARD);
    board.showScoreBoard();
    Shown s = shownBy(board);
    EXPECT_EQ(s.rows, c.rows);
    EXPECT_EQ(s.trophy, c.rows.empty());
    EXPECT_EQ(s.message.empty(), !c.rows.empty());
    EXPECT_EQ(board.getChild<rt::TextField>("title_txt")->text(), "HIGH SCORES");
  }
  // A score sent from the map: no rows, the trophy and where it ranks.
  rt::ScoreBoard::instance().clear(BOARD);
  Scoreboard sent(BOARD);
  sent.submitScore("", 1320);
  Shown s = shownBy(sent);
  EXPECT_TRUE(s.rows.empty());
  EXPECT_TRUE(s.trophy);
  EXPECT_EQ(s.message, "YOUR SCORE\n1,320\n\nRANK 1 OF THE TOP TEN");
  EXPECT_EQ(sent.getChild<rt::TextField>("title_txt")->text(), "SCORE SUBMITTED");
  rt::ScoreBoard::instance().clear(BOARD);
}

}  // namespace
