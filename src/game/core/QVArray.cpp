/*
 * Stores elements as variants and gives typed reads that fall back instead of failing when the
 * kind differs. Elements are copied in and out, but a holder or nested list is copied as a
 * pointer, so a change made through it shows in the list too. The text form is left to
 * QVArrayText.
 */
#include "game/core/QVArray.hpp"

#include "game/core/QVArrayText.hpp"

// The case numbers are positions in the variant v_, so reordering its alternatives means changing
// them here.
QVValue::Kind QVValue::kind() const {
  switch (v_.index()) {
    case 1: return Kind::Guarded;
    case 2: return Kind::Number;
    case 3: return Kind::Text;
    case 4: return Kind::Boolean;
    case 5: return Kind::List;
    default: return Kind::Unset;
  }
}

double QVValue::number(double fallback) const {
  if (auto g = std::get_if<std::shared_ptr<GuardedNumber>>(&v_)) return *g ? (*g)->value() : fallback;
  if (auto d = std::get_if<double>(&v_)) return *d;
  if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return fallback;
}

const std::string& QVValue::text() const {
  static const std::string empty;
  auto s = std::get_if<std::string>(&v_);
  return s ? *s : empty;
}

bool QVValue::boolean() const {
  if (auto b = std::get_if<bool>(&v_)) return *b;
  return number(0) != 0;
}

std::shared_ptr<GuardedNumber> QVValue::guarded() const {
  auto g = std::get_if<std::shared_ptr<GuardedNumber>>(&v_);
  return g ? *g : nullptr;
}

std::shared_ptr<QVArray> QVValue::list() const {
  auto a = std::get_if<std::shared_ptr<QVArray>>(&v_);
  return a ? *a : nullptr;
}

// Holders and lists compare by pointer: two separate holders of 5 are not equal.
bool QVValue::operator==(const QVValue& other) const { return v_ == other.v_; }

QVArray::QVArray(std::initializer_list<QVValue> elements) : elements_(elements) {}

QVValue QVArray::get(int i) const {
  if (i < 0 || i >= length()) return {};
  return elements_[static_cast<std::size_t>(i)];
}

void QVArray::set(int i, QVValue v) {
  if (i < 0) return;
  // Setting index 4 in a list of 2 makes the length 5, with 2 and 3 unset.
  if (i >= length()) elements_.resize(static_cast<std::size_t>(i) + 1);
  elements_[static_cast<std::size_t>(i)] = std::move(v);
}

void QVArray::push(QVValue v) { elements_.push_back(std::move(v)); }

void QVArray::splice(int i) {
  // In a list of 3, -1 becomes 2, the last; -4 becomes -1 and removes nothing.
  if (i < 0) i += length();
  if (i < 0 || i >= length()) return;
  elements_.erase(elements_.begin() + i);
}

int QVArray::indexOf(const QVValue& v) const {
  // Unset elements are passed over, so searching for an unset value gives -1.
  for (int i = 0; i < length(); ++i)
    if (elements_[static_cast<std::size_t>(i)].isSet() && elements_[static_cast<std::size_t>(i)] == v) return i;
  return -1;
}

void QVArray::truncate(int n) {
  if (n >= 0 && n < length()) elements_.resize(static_cast<std::size_t>(n));
}

std::string QVArray::getContentOnString() const { return QVArrayText::write(*this); }

void QVArray::updateContent(std::string_view text) { QVArrayText::read(*this, text); }
