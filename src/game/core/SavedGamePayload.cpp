#include "game/core/SavedGamePayload.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/core/QVArrayText.hpp"
#include "game/database/DatabaseQuest.hpp"

namespace {

// No bound may be one the game can pass: a saved game it wrote must load.
// Values read back through an int go up to the int's edge (the game state's
// counters stop there; a species' catches rise by one per fish landed, far
// short of it). The counts the game keeps as real numbers (gold, live-well
// stock, the per-day and per-kind statistics) have no edge but a finite whole
// number, and the breeders grow with every monster caught, so only the stored
// text's size bounds their number.
constexpr double MAX_INT = std::numeric_limits<int>::max();
constexpr double NO_EDGE = std::numeric_limits<double>::infinity();
// Five stands at most, each a couple of kilobytes with every number at its largest.
constexpr std::size_t MAX_STANDS_TEXT = 1 << 20;

using Form = SavedGamePayload::Form;
using Rule = SavedGamePayload::Bounds;

}  // namespace

// What the game can write into each entry (a statistic not used yet is saved empty).
SavedGamePayload::Bounds SavedGamePayload::boundsOf(int entry) {
  auto ring = Rule{Form::Guarded, 30, 30, 0, NO_EDGE, true};
  switch (entry) {
    case 0: return {Form::Guarded, 17, 17, -1, 1};                 // item statuses
    case 1: case 2: return {Form::Guarded, 20, 20, 0, MAX_INT};    // catches, monsters per species
    case 3: return {Form::Whole, 0, 0, 1, 7};                      // map place
    case 4: return {Form::Amount};                                 // gold
    case 5: return {Form::Plain, 0, 18, 1, 18};                    // free seller heads
    case 6: return {Form::Whole, 0, 0, 1, MAX_INT};                // day
    case 7: case 8: case 9: case 10: case 11: case 30: case 31: return ring;
    case 12: return {Form::Whole, 0, 0, 0, MAX_INT};               // ticket price
    case 13: return {Form::Guarded, 21, 21, 0, NO_EDGE};           // live-well stock
    case 14: return {Form::Plain, 0, ANY_LENGTH, 1, 20};           // breeders' species
    case 15: return {Form::Stands};
    case 16: return {Form::Plain, 0, ANY_LENGTH, 0, MAX_INT};      // breeders' progress
    case 17: return {Form::Whole, 0, 0, 1, 4};                     // rod
    case 18: return {Form::Whole, 0, 0, 1, 5};                     // bait
    case 19: return {Form::Whole, 0, 0, 0, 3};                     // radar
    case 20: return {Form::Quests, 12, 12, 0, 1};
    case 21: return {Form::Whole, 0, 0, 1, 12};                    // quest level
    case 28: case 29: case 33: case 34: return {Form::Guarded, 5, 5, 0, NO_EDGE, true};
    case 32: return {Form::Guarded, 20, 20, 0, NO_EDGE, true};
    case 35: return {Form::Guarded, 12, 12, 0, 1};                 // achievement flags
    case 36: return {Form::Nothing};
    case 37: return {Form::Booleans, 0, 15};                       // tips shown
    case 38: return {Form::Flag};
    default: return {Form::Whole, 0, 0, 0, MAX_INT};               // totals and the tick
  }
}

namespace {

bool wholeIn(double v, double lo, double hi) { return v == std::trunc(v) && v >= lo && v <= hi; }

bool lengthOk(int n, const Rule& r) { return (n >= r.minLength && n <= r.maxLength) || (r.emptyOk && n == 0); }

// Every element of the kind and in range.
bool listOk(const QVArray& list, QVValue::Kind kind, const Rule& r) {
  if (!lengthOk(list.length(), r)) return false;
  for (int i = 0; i < list.length(); ++i) {
    QVValue v = list.get(i);
    if (v.kind() != kind) return false;
    if (kind != QVValue::Kind::Boolean && !wholeIn(v.number(), r.lo, r.hi)) return false;
  }
  return true;
}

bool questsOk(const QVArray& levels, const Rule& r) {
  if (levels.length() != r.minLength) return false;
  for (int l = 0; l < levels.length(); ++l) {
    auto flags = levels.getQVArray(l);
    int count = DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL[static_cast<std::size_t>(l)];
    if (!flags || !listOk(*flags, QVValue::Kind::Guarded, {Form::Guarded, count, count, 0, 1})) return false;
  }
  return true;
}

bool standsOk(std::string_view text) {
  if (text.size() > MAX_STANDS_TEXT) return false;
  for (char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  auto& check = SavedGamePayload::standsTextCheck();
  return !check || check(text);
}

bool entryOk(int entry, std::string_view text) {
  Rule r = SavedGamePayload::boundsOf(entry);
  switch (r.form) {
    case Form::Whole: {
      auto n = SavedGamePayload::readWholeNumber(text);
      return n && wholeIn(static_cast<double>(*n), r.lo, r.hi);
    }
    case Form::Amount: return SavedGamePayload::readWholeAmount(text).has_value();
    case Form::Flag: return text == "1" || text == "0";
    case Form::Stands: return standsOk(text);
    case Form::Nothing: return text.empty();
    default: break;
  }
  auto list = QVArrayText::parseStrict(text);
  if (!list) return false;
  switch (r.form) {
    case Form::Guarded: return listOk(*list, QVValue::Kind::Guarded, r);
    case Form::Plain: return listOk(*list, QVValue::Kind::Number, r);
    case Form::Booleans: return listOk(*list, QVValue::Kind::Boolean, r);
    case Form::Quests: return questsOk(*list, r);
    default: return false;
  }
}

int lengthOf(std::string_view text) {
  auto list = QVArrayText::parseStrict(text);
  return list ? list->length() : -1;
}

// Checks between entries: a monster is also a catch; one progress per breeder.
bool entriesAgree(const std::vector<std::string>& e) {
  auto caught = QVArrayText::parseStrict(e[1]), monsters = QVArrayText::parseStrict(e[2]);
  for (int f = 0; f < 20; ++f)
    if (monsters->getNumber(f) > caught->getNumber(f)) return false;
  return lengthOf(e[14]) == lengthOf(e[16]);
}

}  // namespace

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
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == i || text.size() - i > 15) return std::nullopt;
  long long v = 0;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    v = v * 10 + (text[k] - '0');
  }
  return i ? -v : v;
}

std::optional<double> SavedGamePayload::readWholeAmount(std::string_view text) {
  std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::vector<std::string>> SavedGamePayload::split(std::string_view payload) {
  std::vector<std::string> entries;
  std::string_view sep = STRING_SPLITTER_OF_SAVED_VARIABLES;
  std::size_t start = 0;
  while (true) {
    std::size_t end = payload.find(sep, start);
    entries.emplace_back(payload.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return entries;
    if (static_cast<int>(entries.size()) >= NUMBER_OF_ENTRIES) return std::nullopt;
    start = end + sep.size();
  }
}

bool SavedGamePayload::checkEntries(const std::vector<std::string>& entries) {
  if (static_cast<int>(entries.size()) != NUMBER_OF_ENTRIES) return false;
  for (int i = 0; i < NUMBER_OF_ENTRIES; ++i)
    if (!entryOk(i, entries[static_cast<std::size_t>(i)])) return false;
  return entriesAgree(entries);
}

std::optional<std::vector<std::string>> SavedGamePayload::check(std::string_view payload) {
  auto entries = split(payload);
  if (!entries || !checkEntries(*entries)) return std::nullopt;
  return entries;
}
