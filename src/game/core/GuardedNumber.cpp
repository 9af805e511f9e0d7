#include "game/core/GuardedNumber.hpp"

#include <bit>

namespace {
std::uint64_t nextKey() {
  // A different key per holder; not secret, just not the plain value.
  static std::uint64_t state = 0x9E3779B97F4A7C15ull;
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}
}  // namespace

GuardedNumber::GuardedNumber(double initial) : key_(nextKey()), scrambled_(0) { setValue(initial); }

double GuardedNumber::value() const { return std::bit_cast<double>(scrambled_ ^ key_); }

void GuardedNumber::setValue(double v) { scrambled_ = std::bit_cast<std::uint64_t>(v) ^ key_; }

void GuardedNumber::addValue(double amount) { setValue(value() + amount); }
