#pragma once
// Digit grouping of the amounts shown, the joining of words that names the
// saved game's store, and the number text every saved value is written with.
#include <string>
#include <string_view>

class StringOperation {
 public:
  // "1000" -> "1,000". A minus sign stays in front: -1000 -> "-1,000".
  static std::string getSplitNumberStringBy3(double number = 0, std::string_view separator = ",");
  // Lower case (caseMode 1) or upper case (2), cut at every blank, joined by the separator.
  static std::string getTiedString(std::string_view text, std::string_view separator = "_", int caseMode = 1);
  // The shortest decimal text that reads back as the same number ("3", "-2", "0.35").
  static std::string getNumberText(double number);
  // The shown text of a string id: its words after the first two, each in lower
  // case with a capital first letter, joined by blanks ("ID_QUEST_CATCH_A_FISH" -> "Catch A Fish").
  static std::string getTextOfStringId(std::string_view stringId);
};
