/*
 * Draws the stage with Cairo into an image surface in memory, uploads that into a texture and lets
 * an SDL renderer show it. The renderer is chosen once in create; present then keeps canvas_ and
 * texture_ as a pair of equal size, remade together when the letterbox size changes. The hardware
 * probe shares none of this state, since it makes and destroys a window and renderer of its own.
 */
#include "runtime/host/GpuPresenter.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

#include "runtime/host/CairoRenderer.hpp"

namespace rt {

namespace {

// What the renderer is: its OpenGL renderer string for the GL renderers
// (whose context is current right after they are made), else SDL's name.
std::string describe(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  std::string_view name = info.name;
  // With position 0, rfind tests only the prefix, so "opengl" and "opengles2" both go on to the GL
  // query.
  if (name.rfind("opengl", 0) != 0) return std::string(name);
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* gl = getString ? getString(GL_RENDERER) : nullptr;
  return gl ? std::string(name) + ": " + reinterpret_cast<const char*>(gl) : std::string(name) + ": ";
}

bool isHardware(SDL_Renderer* renderer) {
  std::string what = describe(renderer);
  if (what.empty() || what == "software") return false;
  auto colon = what.find(": ");
  // Adding 2 skips the ": ", so "opengl: llvmpipe" passes on "llvmpipe". A name without a colon,
  // such as "direct3d", counts as hardware.
  return colon == std::string::npos || !isSoftwareGlRenderer(std::string_view(what).substr(colon + 2));
}

}  // namespace

bool GpuPresenter::hardwareRendererPresent() {
  if (!mayHaveGraphicsCard()) return false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_Renderer* r = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
    hardware = isHardware(r);
    SDL_DestroyRenderer(r);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

std::unique_ptr<GpuPresenter> GpuPresenter::create(SDL_Window* window, std::string& error) {
  // SDL reads this hint when a texture is created, so it must be set before present makes one; "1"
  // asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // The fallback means that a non-null presenter does not prove there is a graphics card.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<GpuPresenter>(new GpuPresenter(renderer, describe(renderer)));
}

GpuPresenter::~GpuPresenter() {
  if (canvas_) cairo_surface_destroy(canvas_);
  // The texture goes before its renderer, because destroying the renderer frees its textures too
  // and would leave texture_ dangling.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void GpuPresenter::outputSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }

bool GpuPresenter::present(CairoRenderer& painter, Stage& stage, const Letterbox& box, bool) {
  if (!texture_ || box.width != textureW_ || box.height != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (canvas_) cairo_surface_destroy(canvas_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.width,
                                 box.height);
    // Both formats are 32-bit native-endian words with alpha in the top byte, so the upload needs
    // no channel swapping.
    canvas_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    textureW_ = box.width;
    textureH_ = box.height;
    if (!texture_) return false;
  }
  // Offsets are zero because the canvas holds only the picture; the bars come from placing it at
  // box.offsetX and box.offsetY below.
  painter.renderStage(canvas_, stage, box.scale, 0, 0);
  cairo_surface_flush(canvas_);
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(canvas_), cairo_image_surface_get_stride(canvas_));
  // The back buffer holds nothing after a present, so the bars go on every frame.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect dst{box.offsetX, box.offsetY, textureW_, textureH_};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace rt
