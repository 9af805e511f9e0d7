/*
 * Turns lists into text and back by cutting at the separators and recursing through Base64 for
 * nested lists. There are two readers: readInto() changes an existing list in place and passes
 * over what it can't use, while parse() builds a new list and gives up at the first piece that
 * fails its checks. Both share the number helpers, and a depth count bounds the recursion in
 * reading and writing alike.
 */
#include "game/core/QVArrayText.hpp"

#include <charconv>
#include <vector>

#include "game/core/StringOperation.hpp"
#include "runtime/crypto/Crypto.hpp"

namespace {

// Empty pieces are kept, so positions hold: "a__b" cut at "_" gives "a", "" and "b", and an empty
// text gives one empty piece. The views point into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char by) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(by, start);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Length of the decimal number at the start of s: [-]digits[.digits][e[+-]digits].
std::size_t numberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  // A sign or a point without a digit is no number.
  if (digits == 0) return 0;
  std::size_t mantissa = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent counts only if it has digits: "5e3" has length 3, but "5e" and "5e+" have
    // length 1.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    std::size_t e = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    if (j > e) return j;
  }
  return mantissa;
}

// The leading number of a value field ("12abc" reads 12), or nothing.
std::optional<double> leadingNumber(std::string_view s) {
  std::size_t n = numberPrefix(s);
  if (n == 0) return std::nullopt;
  std::string_view num = s.substr(0, n);
  // std::from_chars accepts a leading minus but not a plus.
  if (num[0] == '+') num.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
  // A number too large for a double, such as 1e999, ends here too.
  if (ec != std::errc() || ptr != num.data() + num.size()) return std::nullopt;
  return v;
}

// A value field that is exactly a number as write() makes it ("7", not "07" or "7.0").
std::optional<double> exactNumber(std::string_view s) {
  if (s.empty() || s.size() > 400 || numberPrefix(s) != s.size()) return std::nullopt;
  auto n = leadingNumber(s);
  if (!n || StringOperation::getNumberText(*n) != s) return std::nullopt;
  return n;
}

void readInto(QVArray& list, std::string_view text, int depth) {
  if (text.empty()) return;
  auto pieces = split(text, '_');
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    auto fields = split(pieces[p], '#');
    // Skipping a piece still advances p, so the pieces after it keep their positions.
    if (fields.size() < 4) continue;
    std::string_view value = fields[2], tag = fields[3];
    int i = static_cast<int>(p);
    QVValue current = list.get(i);
    if (tag == QVArray::SAVING_FORMAT_NUMBER) {
      // A field without a leading number leaves the element as it was.
      if (auto n = leadingNumber(value)) list.set(i, *n);
    } else if (tag == QVArray::SAVING_FORMAT_STRING) {
      list.set(i, std::string(value));
    } else if (tag == QVArray::SAVING_FORMAT_BOOLEAN) {
      list.set(i, value == "1");
    } else if (tag == QVArray::SAVING_FORMAT_GUARDEDNUMBER) {
      auto n = leadingNumber(value);
      if (!n) continue;
      // A new holder is made only for an unset element; one set to another kind stays as it is.
      if (!current.isSet()) {
        list.set(i, std::make_shared<GuardedNumber>(*n));
      } else if (auto g = current.guarded()) {
        g->setValue(*n);  // the holder keeps its identity
      }
    } else if (tag == QVArray::SAVING_FORMAT_QVARRAY) {
      if (depth >= QVArrayText::MAX_DEPTH) continue;
      auto decoded = rt::base64Decode(value);
      if (!decoded) continue;
      std::shared_ptr<QVArray> nested = current.list();
      // An existing nested list is filled in place, so whoever shares it sees the new content; an
      // element of another kind leaves nested null and is passed over.
      if (!current.isSet()) {
        nested = std::make_shared<QVArray>();
        list.set(i, nested);
      }
      if (nested) readInto(*nested, *decoded, depth + 1);
    }
  }
}

std::optional<QVArray> parse(std::string_view text, int depth) {
  QVArray list;
  // An empty text is what an empty list writes, so it gives an empty list and not a refusal.
  if (text.empty()) return list;
  auto pieces = split(text, '_');
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    auto fields = split(pieces[p], '#');
    // The index must match the position, so text written from a list with an unset element before
    // a set one is refused: "1#0#7#NM" alone fails because its index is not "0".
    if (fields.size() != 4 || fields[0] != std::to_string(p) || fields[1] != "0") return std::nullopt;
    std::string_view value = fields[2], tag = fields[3];
    if (tag == QVArray::SAVING_FORMAT_NUMBER || tag == QVArray::SAVING_FORMAT_GUARDEDNUMBER) {
      auto n = exactNumber(value);
      if (!n) return std::nullopt;
      if (tag == QVArray::SAVING_FORMAT_NUMBER) list.push(*n);
      else list.push(std::make_shared<GuardedNumber>(*n));
    } else if (tag == QVArray::SAVING_FORMAT_STRING) {
      list.push(std::string(value));
    } else if (tag == QVArray::SAVING_FORMAT_BOOLEAN) {
      if (value != "1" && value != "0") return std::nullopt;
      list.push(value == "1");
    } else if (tag == QVArray::SAVING_FORMAT_QVARRAY) {
      if (depth >= QVArrayText::MAX_DEPTH) return std::nullopt;
      auto decoded = rt::base64Decode(value);
      if (!decoded) return std::nullopt;
      auto nested = parse(*decoded, depth + 1);
      if (!nested) return std::nullopt;
      list.push(std::make_shared<QVArray>(std::move(*nested)));
    } else {
      return std::nullopt;
    }
  }
  return list;
}

std::string writeList(const QVArray& list, int depth) {
  std::string out;
  bool first = true;
  for (int i = 0; i < list.length(); ++i) {
    QVValue v = list.get(i);
    std::string value, tag;
    switch (v.kind()) {
      case QVValue::Kind::Unset: continue;
      case QVValue::Kind::Guarded:
        value = StringOperation::getNumberText(v.number());
        tag = QVArray::SAVING_FORMAT_GUARDEDNUMBER;
        break;
      case QVValue::Kind::Number:
        value = StringOperation::getNumberText(v.number());
        tag = QVArray::SAVING_FORMAT_NUMBER;
        break;
      case QVValue::Kind::Text:
        value = v.text();
        tag = QVArray::SAVING_FORMAT_STRING;
        break;
      case QVValue::Kind::Boolean:
        value = v.boolean() ? "1" : "0";
        tag = QVArray::SAVING_FORMAT_BOOLEAN;
        break;
      case QVValue::Kind::List:
        // A list that holds itself would never end; skip it past the depth.
        if (!v.list() || depth >= QVArrayText::MAX_DEPTH) continue;
        value = rt::base64Encode(writeList(*v.list(), depth + 1));
        tag = QVArray::SAVING_FORMAT_QVARRAY;
        break;
    }
    // Depends on what was written, not on i, since element 0 may have been skipped.
    if (!first) out += QVArray::SPLITTER1_SAVING_FORMAT;
    first = false;
    // The list {7, true} gives "0#0#7#NM_1#0#1#BO".
    out += std::to_string(i) + "#0#" + value + "#" + tag;
  }
  return out;
}

}  // namespace

std::string QVArrayText::write(const QVArray& list) { return writeList(list, 0); }

void QVArrayText::read(QVArray& list, std::string_view text) { readInto(list, text, 0); }

std::optional<QVArray> QVArrayText::parseStrict(std::string_view text) { return parse(text, 0); }
