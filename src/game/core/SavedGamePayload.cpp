#include "game/core/SavedGamePayload.hpp"

std::string SavedGamePayload::join(const std::vector<std::string>& entries) {
  std::string out;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) out += STRING_SPLITTER_OF_SAVED_VARIABLES;
    out += entries[i];
  }
  return out;
}

std::function<bool(std::string_view)>& SavedGamePayload::standsTextCheck() {
  static std::function<bool(std::string_view)> check;
  return check;
}

std::optional<long long> SavedGamePayload::readWholeNumber(std::string_view text) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (text.size() == i || text.size() - i > 15) return std::nullopt;
  long long v = 0;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    v = v * 10 + (text[k] - '0');
  }
  return i ? -v : v;
}

std::optional<std::vector<std::string>> SavedGamePayload::check(std::string_view payload) {
  std::vector<std::string> entries;
  std::string_view sep = STRING_SPLITTER_OF_SAVED_VARIABLES;
  std::size_t start = 0;
  while (true) {
    std::size_t end = payload.find(sep, start);
    entries.emplace_back(payload.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + sep.size();
  }
  if (static_cast<int>(entries.size()) != NUMBER_OF_ENTRIES) return std::nullopt;
  return entries;
}
