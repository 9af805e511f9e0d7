#pragma once
// The text form of a QVArray. Per set element the four fields index, "0", value
// and tag joined by "#", the elements joined by "_". A nested list's value is the
// Base64 of its own text, so nesting never adds a "_" or "#".
//
// Reading goes by position, not by the index field, and never shortens the
// list: piece p sets element p. A damaged piece changes only its own element.
// parseStrict() is the checking reader for outside input: it refuses the whole
// text when any piece is not exactly as write() makes it.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/QVArray.hpp"

class QVArrayText {
 public:
  // Deepest nesting read back; the game nests one level.
  static constexpr int MAX_DEPTH = 8;

  static std::string write(const QVArray& list);
  static void read(QVArray& list, std::string_view text);
  // A new list from text that is exactly in written form, or nothing.
  static std::optional<QVArray> parseStrict(std::string_view text);
};
