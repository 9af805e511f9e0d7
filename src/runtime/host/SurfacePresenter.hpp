#pragma once
// Presents through SDL's window surface: Cairo draws straight into the
// letterboxed part of the window's own pixels (when their layout is Cairo's),
// and only that rectangle is sent to the screen each frame. The black bars are
// painted when the surface is new (a resize) or the window was uncovered.
// No OpenGL stack is loaded.
#include <cairo.h>

#include <memory>

#include "runtime/host/WindowPresenter.hpp"

struct SDL_Surface;

namespace rt {

class SurfacePresenter : public WindowPresenter {
 public:
  // Null (with `error`) when the window has no surface.
  static std::unique_ptr<SurfacePresenter> create(SDL_Window* window, std::string& error);
  ~SurfacePresenter() override;

  std::string name() const override { return "surface"; }
  void outputSize(int& w, int& h) const override;
  bool present(CairoRenderer& painter, Stage& stage, const Letterbox& box, bool whole) override;

 private:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  // Makes the canvas for this surface and box; false when the box does not fit.
  bool prepare(SDL_Surface* s, const Letterbox& box);

  SDL_Window* window_;
  // What the canvas was made for (the surface is the window's, not ours).
  SDL_Surface* surface_ = nullptr;
  void* pixels_ = nullptr;
  int surfaceW_ = 0, surfaceH_ = 0, pitch_ = 0;
  Letterbox box_;
  cairo_surface_t* canvas_ = nullptr;
  bool direct_ = false;  // the canvas lies on the window's pixels; else converted into them
};

}  // namespace rt
