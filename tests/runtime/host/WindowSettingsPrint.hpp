#pragma once
// Failures show the window settings as their file's text.
#include <ostream>

#include "runtime/host/WindowSettings.hpp"

namespace rt {
inline void PrintTo(const WindowSettings& s, std::ostream* os) { *os << s.text(); }
}  // namespace rt
