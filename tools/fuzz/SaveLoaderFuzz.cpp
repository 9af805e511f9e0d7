// Fuzzes the saved game's checking loader: the stored text, and (since a fuzzer
// cannot forge the digest) the same bytes taken as a payload behind it. The
// park's own check of its stands text runs as it does in the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/QVArrayText.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Linked in with the stand text, the park's check puts itself in place.
  if (!SavedGamePayload::standsTextCheck()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (auto payload = SavedGameEnvelope::open(input)) SavedGamePayload::check(*payload);
  if (auto entries = SavedGamePayload::check(input)) {
    // A payload that passes rebuilds to itself: nothing was read loosely.
    if (SavedGamePayload::join(*entries) != input) std::abort();
    for (int i : {0, 1, 2, 7, 13, 20, 35, 37})
      if (!QVArrayText::parseStrict((*entries)[static_cast<std::size_t>(i)])) std::abort();
  }
  return 0;
}
