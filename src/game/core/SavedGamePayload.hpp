#pragma once
// The payload of the saved game: 39 entries joined by "@@@@". Every entry is a
// number text or a list text (QVArrayText); entry 15 is the park's stands text.
//
// check() is the loader's gate for outside input: it splits the payload and
// checks every entry against what the game can have written (the entry count,
// list lengths of the fixed tables, every id, index and range). A payload that
// fails is never applied, not even in part.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SavedGamePayload {
 public:
  static constexpr const char* STRING_SPLITTER_OF_SAVED_VARIABLES = "@@@@";
  static constexpr int NUMBER_OF_ENTRIES = 39;

  static std::string join(const std::vector<std::string>& entries);
  // The entries when every check passes; nothing otherwise.
  static std::optional<std::vector<std::string>> check(std::string_view payload);
  // The payload cut at every "@@@@" (nothing when there are more than 39 pieces).
  static std::optional<std::vector<std::string>> split(std::string_view payload);
  static bool checkEntries(const std::vector<std::string>& entries);

  // What the check accepts in one entry: its form, the list lengths (0 also
  // when emptyOk) and the range of every number in it. An infinite edge, like
  // the gold (Amount, no range), means any finite whole number; a list of
  // ANY_LENGTH is bounded by the stored text's size alone.
  enum class Form { Whole, Amount, Guarded, Plain, Booleans, Quests, Stands, Nothing, Flag };
  struct Bounds {
    Form form;
    int minLength = 0, maxLength = 0;
    double lo = 0, hi = 0;
    bool emptyOk = false;
  };
  static constexpr int ANY_LENGTH = std::numeric_limits<int>::max();
  static Bounds boundsOf(int entry);

  // The park may check its own stands text (entry 15); unset accepts any
  // printable ASCII text.
  static std::function<bool(std::string_view)>& standsTextCheck();

  // A saved whole number: an optional "-" and 1 to 15 digits, nothing else.
  static std::optional<long long> readWholeNumber(std::string_view text);
  // The same for a number the game keeps as a real one (the gold): any count
  // of digits that a double holds.
  static std::optional<double> readWholeAmount(std::string_view text);
};
