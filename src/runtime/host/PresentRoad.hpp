#pragma once
// How the window shows the picture Cairo drew at the window's own size:
//   Surface  copied straight into SDL's window surface (shared memory under X),
//            with no OpenGL stack loaded at all;
//   Gpu      uploaded into a streaming texture of an SDL renderer.
// A software OpenGL driver (llvmpipe and its kin) costs more than the drawing
// itself, so the GPU road is taken on its own only with a hardware renderer.
// BV_PRESENT=surface or BV_PRESENT=gpu forces either.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class PresentRoad { Surface, Gpu };

// The road BV_PRESENT asks for ("surface", "gpu"); nothing for "auto", unset or unknown.
std::optional<PresentRoad> forcedPresentRoad(const char* setting);

// Whether an OpenGL renderer string names a software rasterizer.
bool isSoftwareGlRenderer(std::string_view glRenderer);

// Whether the machine may have a graphics card at all. On Linux a card shows
// as a DRM device; without one there is no point loading a GL driver to ask.
bool mayHaveGraphicsCard();

}  // namespace rt
