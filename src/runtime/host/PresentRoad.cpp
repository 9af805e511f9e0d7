/*
 * Answers three independent questions about presenting: what a setting string forces, whether a
 * renderer string means software drawing, and whether device files hint at a card; no state is
 * shared.
 */
#include "runtime/host/PresentRoad.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace rt {

std::optional<PresentRoad> forcedPresentRoad(const char* setting) {
  std::string s = setting ? setting : "";
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (s == "surface") return PresentRoad::Surface;
  if (s == "gpu") return PresentRoad::Gpu;
  return std::nullopt;
}

bool isSoftwareGlRenderer(std::string_view glRenderer) {
  std::string s(glRenderer);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (s.empty()) return true;  // a driver that will not say what it is
  // Matched anywhere in the lowercased string, so "llvmpipe (LLVM, 256 bits)" counts as software;
  // a new entry must be lowercase or it can never match.
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader",
                           "microsoft basic render", "gdi generic"})
    if (s.find(soft) != std::string::npos) return true;
  return false;
}

bool mayHaveGraphicsCard() {
#ifdef __linux__
  std::error_code ec;
  // Passing ec makes a missing /dev/dri an empty range instead of an exception, so control falls
  // through to the last check.
  for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    auto name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  // The proprietary NVIDIA driver may run without DRM devices.
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

}  // namespace rt
