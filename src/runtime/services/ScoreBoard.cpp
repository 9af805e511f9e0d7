/*
 * Keeps the best scores of each board as text in a local store and draws a board as a sprite.
 * Nothing is cached here: submitting reads the board through top(), puts the newcomer in its
 * place, cuts the list to size and writes the whole text back. Names are cleaned on the way in and
 * again on the way out, since the stored text depends on tabs and line ends as separators.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/store/LocalStore.hpp"

namespace rt {

namespace {

std::shared_ptr<LocalStore>& store() {
  static std::shared_ptr<LocalStore> s;
  // Opened on first use, so tests can point the stores elsewhere before.
  if (!s) s = LocalStore::open("scoreboard");
  return s;
}

// Dropping control characters keeps a tab or line end in a name from splitting its entry. The
// limit of 24 counts bytes.
std::string cleanName(const std::string& name) {
  std::string out;
  for (unsigned char c : name)
    if (c >= 0x20 && c != 0x7F && c != '\t') out.push_back(static_cast<char>(c));
  if (out.size() > 24) out.resize(24);
  return out;
}

// One "score<TAB>name" line per entry, best first.
std::vector<ScoreEntry> parse(const std::string& text) {
  std::vector<ScoreEntry> list;
  std::istringstream in(text);
  // Only accepted entries count towards the limit; lines that are skipped do not.
  for (std::string line; std::getline(in, line) && list.size() < ScoreBoard::SIZE;) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    char* end = nullptr;
    double score = std::strtod(line.c_str(), &end);
    // The number must end right at the tab: "12<TAB>Ann" gives 12, while "12x<TAB>Ann" stops at
    // the 'x' and is skipped. strtod also accepts "inf" and "nan", hence the second test.
    if (end != line.c_str() + tab || !std::isfinite(score)) continue;
    list.push_back({cleanName(line.substr(tab + 1)), score});
  }
  // A stable sort leaves equal scores in their stored order, which is their order of arrival.
  std::stable_sort(list.begin(), list.end(), [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
  return list;
}

std::string format(const std::vector<ScoreEntry>& list) {
  std::string out;
  char buf[64];
  for (auto& e : list) {
    // Seventeen significant digits bring a double back unchanged, so scores do not drift as the
    // board is rewritten.
    std::snprintf(buf, sizeof buf, "%.17g\t", e.score);
    out += buf + e.name + "\n";
  }
  return out;
}

}  // namespace

ScoreBoard& ScoreBoard::instance() {
  static ScoreBoard s;
  return s;
}

bool ScoreBoard::submit(const std::string& boardId, const std::string& name, double score) {
  // NaN compares false with everything and would have no place in the order.
  if (!std::isfinite(score)) return false;
  auto list = top(boardId);
  // Equal scores keep their order of arrival: the newcomer goes after them.
  auto pos = std::find_if(list.begin(), list.end(), [&](const ScoreEntry& e) { return e.score < score; });
  // The position equals the number of scores at least as good. On a full board a tie with the last
  // entry gives 10 and is refused before anything is written.
  if (static_cast<size_t>(pos - list.begin()) >= SIZE) return false;
  list.insert(pos, {cleanName(name), score});
  if (list.size() > SIZE) list.resize(SIZE);
  store()->set(boardId, format(list));
  return store()->flush();
}

std::vector<ScoreEntry> ScoreBoard::top(const std::string& boardId) const {
  auto text = store()->get(boardId);
  return text ? parse(*text) : std::vector<ScoreEntry>{};
}

void ScoreBoard::clear(const std::string& boardId) {
  store()->remove(boardId);
  store()->flush();
}

std::shared_ptr<Sprite> ScoreBoard::makeListView(const std::string& boardId, double width, double height) const {
  auto view = std::make_shared<Sprite>();
  auto& g = view->graphics();
  g.lineStyle(3, 0xf4d35e);
  g.beginFill(0x0b3d4a, 0.92);
  g.drawRoundRect(0, 0, width, height, 16);
  g.endFill();
  TextFormat head;
  head.size = 22;
  head.bold = true;
  head.color = 0xf4d35e;
  head.align = TextAlign::Center;
  view->addChild(std::make_shared<TextField>("HIGH SCORES", head, width, 32))->setY(10);
  auto list = top(boardId);
  // The title and margins take 56: a height of 480 gives rows of 42.4 and text capped at 18, a
  // height of 200 gives rows of 14.4 and text of about 10.
  double rowH = std::max(14.0, (height - 56) / static_cast<double>(SIZE));
  TextFormat row;
  row.size = std::min(18.0, rowH * 0.7);
  row.color = 0xffffff;
  for (size_t i = 0; i < list.size(); ++i) {
    char score[32];
    // Rounded down for display only, so 99.9 shows as 99 and never as a score not yet reached.
    std::snprintf(score, sizeof score, "%.0f", std::floor(list[i].score));
    std::string who = list[i].name.empty() ? "PLAYER" : list[i].name;
    auto left = std::make_shared<TextField>(std::to_string(i + 1) + ".  " + who, row, width * 0.65, rowH);
    left->setPosition(16, 48 + i * rowH);
    view->addChild(left);
    TextFormat right = row;
    right.align = TextAlign::Right;
    auto value = std::make_shared<TextField>(score, right, width * 0.3, rowH);
    // Puts the right edge at width - 16, matching the left margin: at a width of 400 the box runs
    // from 264 to 384.
    value->setPosition(width * 0.7 - 16, 48 + i * rowH);
    view->addChild(value);
  }
  if (list.empty()) {
    TextFormat none = row;
    none.align = TextAlign::Center;
    view->addChild(std::make_shared<TextField>("NO SCORES YET", none, width, rowH))->setY(height / 2 - rowH / 2);
  }
  return view;
}

}  // namespace rt
