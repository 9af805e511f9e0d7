#pragma once
// A number kept scrambled in memory, so a memory scanner cannot find the gold or
// a counter by its plain value. To all code it is just a number. Holders are
// shared: a list hands out the same holder to everyone who reads it.
#include <cstdint>

class GuardedNumber {
 public:
  explicit GuardedNumber(double initial = 0);
  double value() const;
  void setValue(double v);
  void addValue(double amount = 1);

 private:
  std::uint64_t key_;
  std::uint64_t scrambled_;
};
