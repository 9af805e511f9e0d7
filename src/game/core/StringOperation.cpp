#include "game/core/StringOperation.hpp"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>

std::string StringOperation::getNumberText(double number) {
  if (number == 0 || !std::isfinite(number)) return "0";  // -0 too; no "inf" ever reaches a save
  // Fixed notation: whole numbers come out as plain digits ("500000", not "5e+05").
  std::array<char, 400> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), number, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

std::string StringOperation::getSplitNumberStringBy3(double number, std::string_view separator) {
  std::string digits = getNumberText(number);
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  std::string out;
  std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Character i counted from the right is n - i; a separator goes in front of
    // every multiple of 3 except the first character.
    if (i > 0 && (n - i) % 3 == 0) out.append(separator);
    out.push_back(digits[i]);
  }
  return sign + out;
}

std::string StringOperation::getTiedString(std::string_view text, std::string_view separator, int caseMode) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      out.append(separator);
      continue;
    }
    auto u = static_cast<unsigned char>(c);
    out.push_back(static_cast<char>(caseMode == 2 ? std::toupper(u) : std::tolower(u)));
  }
  return out;
}

std::string StringOperation::getTextOfStringId(std::string_view stringId) {
  std::string out;
  int word = 0;
  std::size_t start = 0;
  while (start <= stringId.size()) {
    std::size_t end = stringId.find('_', start);
    if (end == std::string_view::npos) end = stringId.size();
    if (word >= 2) {
      if (word > 2) out.push_back(' ');
      bool first = true;
      for (char c : stringId.substr(start, end - start)) {
        auto u = static_cast<unsigned char>(c);
        out.push_back(static_cast<char>(first ? std::toupper(u) : std::tolower(u)));
        first = false;
      }
    }
    ++word;
    start = end + 1;
  }
  return out;
}
