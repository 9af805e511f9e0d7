#pragma once
// The list type of every saved value: an ordered list, indexed from 0, of
// GuardedNumber holders, plain numbers, texts, booleans or nested lists.
// Holders and nested lists are shared by pointer with whoever reads them out.
//
// Easy to get wrong: an index below length() may be unset (written past the
// end); reading it gives an unset QVValue. The text form skips unset elements
// but reads back by position (see QVArrayText).
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/GuardedNumber.hpp"

class QVArray;

// One element of a QVArray (or of a QVEvent payload).
class QVValue {
 public:
  enum class Kind { Unset, Guarded, Number, Text, Boolean, List };

  QVValue() = default;
  template <class T>
    requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, bool>)
  QVValue(T n) : v_(static_cast<double>(n)) {}
  QVValue(bool b) : v_(b) {}
  QVValue(const char* s) : v_(std::string(s)) {}
  QVValue(std::string s) : v_(std::move(s)) {}
  QVValue(std::string_view s) : v_(std::string(s)) {}
  QVValue(std::shared_ptr<GuardedNumber> g) : v_(std::move(g)) {}
  QVValue(std::shared_ptr<QVArray> a) : v_(std::move(a)) {}

  Kind kind() const;
  bool isSet() const { return kind() != Kind::Unset; }
  // The number of a holder, a plain number or a boolean (1/0); else the fallback.
  double number(double fallback = 0) const;
  // The text of a text element; else the empty text.
  const std::string& text() const;
  bool boolean() const;  // true for true, or for a number other than 0
  std::shared_ptr<GuardedNumber> guarded() const;
  std::shared_ptr<QVArray> list() const;
  // Strict equality: same kind and same number, text, boolean or object.
  bool operator==(const QVValue& other) const;

 private:
  std::variant<std::monostate, std::shared_ptr<GuardedNumber>, double, std::string, bool, std::shared_ptr<QVArray>> v_;
};

class QVArray {
 public:
  static constexpr const char* SAVING_FORMAT_GUARDEDNUMBER = "MD";
  static constexpr const char* SAVING_FORMAT_NUMBER = "NM";
  static constexpr const char* SAVING_FORMAT_STRING = "ST";
  static constexpr const char* SAVING_FORMAT_BOOLEAN = "BO";
  static constexpr const char* SAVING_FORMAT_QVARRAY = "MA";
  static constexpr const char* SPLITTER1_SAVING_FORMAT = "_";
  static constexpr const char* SPLITTER2_SAVING_FORMAT = "#";

  QVArray() = default;
  QVArray(std::initializer_list<QVValue> elements);

  // The element at i; unset for an unset index or one at or past the end.
  QVValue get(int i) const;
  // Sets element i; past the end the list grows (the gap stays unset).
  void set(int i, QVValue v);
  void push(QVValue v);
  // Removes the one element at i (negative counts from the end); out of range: nothing.
  void splice(int i);
  int indexOf(const QVValue& v) const;
  int length() const { return static_cast<int>(elements_.size()); }
  // Drops the elements from n on (a no-op when n >= length).
  void truncate(int n);

  // Typed readers; null / fallback when element i is of another kind.
  std::shared_ptr<GuardedNumber> getGuardedNumber(int i) const { return get(i).guarded(); }
  std::shared_ptr<QVArray> getQVArray(int i) const { return get(i).list(); }
  double getNumber(int i, double fallback = 0) const { return get(i).number(fallback); }

  // The text form, and reading it back (see QVArrayText).
  std::string getContentOnString() const;
  void updateContent(std::string_view text);

 private:
  std::vector<QVValue> elements_;
};
