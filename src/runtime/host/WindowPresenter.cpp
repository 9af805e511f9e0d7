#include "runtime/host/WindowPresenter.hpp"

#include <SDL.h>

#include "runtime/host/GpuPresenter.hpp"
#include "runtime/host/SurfacePresenter.hpp"

namespace rt {

std::unique_ptr<WindowPresenter> WindowPresenter::open(SDL_Window* window, std::string& error) {
  auto forced = forcedPresentRoad(SDL_getenv("BV_PRESENT"));
  bool gpu = forced ? *forced == PresentRoad::Gpu : GpuPresenter::hardwareRendererPresent();
  if (gpu)
    if (auto p = GpuPresenter::create(window, error)) return p;
  if (auto p = SurfacePresenter::create(window, error)) return p;
  // A window without a surface of its own may still take a renderer.
  if (!gpu)
    if (auto p = GpuPresenter::create(window, error)) return p;
  return nullptr;
}

}  // namespace rt
