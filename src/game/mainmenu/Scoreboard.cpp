#include "game/mainmenu/Scoreboard.hpp"

#include <cmath>
#include <cstdio>

#include "game/mainmenu/HubServices.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/services/Services.hpp"

namespace {
std::string scoreText(double score) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(score));
  return buf;
}
}  // namespace

Scoreboard::Scoreboard(std::string boardId) : boardId_(std::move(boardId)) {
  rt::ClassRegistry::instance().paint("mainmenu.Scoreboard", *this);
  if (auto close = getChild<rt::SimpleButton>("close_btn"))
    close->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickClose_btn(); }, this);
}

Scoreboard::~Scoreboard() = default;

void Scoreboard::submitScore(const std::string& name, double score) {
  rt::ScoreBoard::instance().submit(boardId_, name, score);
  auto top = rt::ScoreBoard::instance().top(boardId_);
  int rank = 0;
  for (size_t i = 0; i < top.size(); ++i)
    if (top[i].name == name && top[i].score == score) {
      rank = static_cast<int>(i) + 1;
      break;
    }
  std::string body = "YOUR SCORE\n" + scoreText(score) + "\n\n";
  body += rank > 0 ? "RANK " + std::to_string(rank) + " OF THE TOP TEN" : "NOT IN THE TOP TEN YET";
  showText("SCORE SUBMITTED", body);
}

void Scoreboard::showScoreBoard() {
  auto top = rt::ScoreBoard::instance().top(boardId_);
  std::string body;
  for (size_t i = 0; i < top.size(); ++i) {
    std::string who = top[i].name.empty() ? "PLAYER" : top[i].name;
    body += std::to_string(i + 1) + ".  " + who + "   " + scoreText(top[i].score) + "\n";
  }
  if (top.empty()) body = "NO SCORES YET\n\nSUBMIT ONE FROM THE MAP!";
  showText("HIGH SCORES", body);
}

void Scoreboard::showText(const std::string& title, const std::string& body) {
  shown_ = title + "\n" + body;
  if (auto t = getChild<rt::TextField>("title_txt")) t->setText(title);
  if (auto t = getChild<rt::TextField>("list_txt")) t->setText(body);
}

void Scoreboard::onClickClose_btn() {
  HubServices::get().playDrip();
  if (auto* p = parent()) {
    auto hold = sharedSelf();
    p->removeChild(this);
  }
}
