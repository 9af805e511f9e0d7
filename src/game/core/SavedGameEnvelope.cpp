/*
 * Builds the stored text in two Base64 layers and undoes them in reverse order, giving nothing at
 * the first step that fails.
 */
#include "game/core/SavedGameEnvelope.hpp"

#include "game/core/Settings.hpp"
#include "runtime/crypto/Crypto.hpp"

std::string SavedGameEnvelope::wrap(std::string_view payload) {
  std::string inner = rt::base64Encode(payload) + rt::sha256Hex(Settings::FUSER) + rt::sha256Hex(payload);
  return rt::base64Encode(inner);
}

std::optional<std::string> SavedGameEnvelope::open(std::string_view stored) {
  if (stored.size() > MAX_STORED_SIZE) return std::nullopt;
  auto inner = rt::base64Decode(stored);
  if (!inner) return std::nullopt;
  const std::string marker = rt::sha256Hex(Settings::FUSER);
  std::size_t at = inner->find(marker);
  if (at == std::string::npos) return std::nullopt;
  // All that follows the 64-character marker must equal the payload's digest, so a cut or extra
  // tail is refused too.
  std::string_view digest = std::string_view(*inner).substr(at + marker.size());
  auto payload = rt::base64Decode(std::string_view(*inner).substr(0, at));
  if (!payload || digest != rt::sha256Hex(*payload)) return std::nullopt;
  return payload;
}
