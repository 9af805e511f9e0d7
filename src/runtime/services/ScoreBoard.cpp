#include <algorithm>
#include <map>

#include "runtime/display/Sprite.hpp"
#include "runtime/services/Services.hpp"

namespace rt {

namespace {
std::map<std::string, std::vector<ScoreEntry>>& boards() {
  static std::map<std::string, std::vector<ScoreEntry>> b;
  return b;
}
}  // namespace

ScoreBoard& ScoreBoard::instance() {
  static ScoreBoard s;
  return s;
}

void ScoreBoard::submit(const std::string& boardId, const std::string& name, double score) {
  auto& list = boards()[boardId];
  list.push_back({name, score});
  std::stable_sort(list.begin(), list.end(), [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
  if (list.size() > 10) list.resize(10);
}

std::vector<ScoreEntry> ScoreBoard::top(const std::string& boardId) const {
  auto it = boards().find(boardId);
  return it == boards().end() ? std::vector<ScoreEntry>{} : it->second;
}

std::shared_ptr<Sprite> ScoreBoard::makeListView(const std::string&, double, double) const {
  return std::make_shared<Sprite>();
}

void ScoreBoard::clear(const std::string& boardId) { boards().erase(boardId); }

}  // namespace rt
