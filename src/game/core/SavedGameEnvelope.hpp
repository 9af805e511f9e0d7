#pragma once
// The stored form of the saved game: Base64 of (Base64 of the payload, the
// SHA-256 hex of FUSER, the SHA-256 hex of the payload). The FUSER digest marks
// where the Base64 payload ends.
//
// open() is the checking reader: it gives the payload only when the outer and
// inner Base64 decode, the marker is there, and the payload digest matches.
#include <optional>
#include <string>
#include <string_view>

class SavedGameEnvelope {
 public:
  static std::string wrap(std::string_view payload);
  static std::optional<std::string> open(std::string_view stored);
  // Largest stored text looked at. A save is a few kilobytes plus about 50
  // bytes per breeder, and breeders only grow: this holds over a million of
  // them, far past any game, and still turns absurd input away undecoded.
  static constexpr std::size_t MAX_STORED_SIZE = std::size_t{64} << 20;
};
