#pragma once
// Presents through an SDL renderer: the picture is uploaded into a streaming
// texture of the letterboxed size and copied onto a cleared back buffer. Worth
// it only with a hardware renderer (see PresentRoad).
#include <cairo.h>

#include <memory>

#include "runtime/host/WindowPresenter.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class GpuPresenter : public WindowPresenter {
 public:
  // Null (with `error`) when no renderer could be made.
  static std::unique_ptr<GpuPresenter> create(SDL_Window* window, std::string& error);
  // Whether this machine has a hardware renderer, asked of a hidden window
  // that is gone again afterwards (with the GL library it loaded).
  static bool hardwareRendererPresent();
  ~GpuPresenter() override;

  std::string name() const override { return "gpu (" + rendererName_ + ")"; }
  void outputSize(int& w, int& h) const override;
  bool present(CairoRenderer& painter, Stage& stage, const Letterbox& box, bool whole) override;

 private:
  GpuPresenter(SDL_Renderer* renderer, std::string rendererName) : renderer_(renderer), rendererName_(std::move(rendererName)) {}

  SDL_Renderer* renderer_;
  std::string rendererName_;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* canvas_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
};

}  // namespace rt
