#include "game/core/Settings.hpp"

#include <utility>

namespace {
std::string& signatureSlot() {
  static std::string signature;  // empty unless a release build fills it in at start-up
  return signature;
}
}  // namespace

const std::string& Settings::interstitialAppSignature() { return signatureSlot(); }
void Settings::setInterstitialAppSignature(std::string signature) { signatureSlot() = std::move(signature); }
