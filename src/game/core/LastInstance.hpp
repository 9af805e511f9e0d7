#pragma once
// The record behind a class's getInstance(): the instance constructed last,
// handed out only while it is alive (the destructor clears the record). Every
// such object lives in a std::shared_ptr, so the record can give one out.
#include <memory>

template <class T>
class LastInstance {
 public:
  void record(T* t) { last_ = t; }
  void forget(T* t) {
    if (last_ == t) last_ = nullptr;
  }
  std::shared_ptr<T> get() const {
    if (!last_) return nullptr;
    return std::dynamic_pointer_cast<T>(last_->weak_from_this().lock());
  }

 private:
  T* last_ = nullptr;
};
