/*
 * Draws the stage with Cairo into a canvas tied to the window's current SDL surface, then pushes
 * the result to the screen. present() fetches that surface on each call, compares it with the one
 * the canvas was made for, and has prepare() rebuild the canvas when anything differs. The canvas
 * either wraps the window's pixels or owns its own, which are then converted across after drawing.
 */
#include "runtime/host/SurfacePresenter.hpp"

#include <SDL.h>

#include "runtime/host/CairoRenderer.hpp"

namespace rt {

namespace {
// Cairo's ARGB32 is a native-endian 32-bit word 0xAARRGGBB, which is what SDL
// calls ARGB8888; its RGB888 is the same with the top byte unused.
bool cairoLayout(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }
}  // namespace

std::unique_ptr<SurfacePresenter> SurfacePresenter::create(SDL_Window* window, std::string& error) {
  // SDL would otherwise back the window surface with a GL texture where it can.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window));
}

SurfacePresenter::~SurfacePresenter() {
  if (canvas_) cairo_surface_destroy(canvas_);
}

void SurfacePresenter::outputSize(int& w, int& h) const {
  // A resize leaves the surface invalid; asking for it makes the new one.
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  w = s ? s->w : 0;
  h = s ? s->h : 0;
}

bool SurfacePresenter::prepare(SDL_Surface* s, const Letterbox& box) {
  // Checked before anything is replaced, since a direct canvas writes to raw window memory and a
  // box larger than the surface would run past it.
  if (box.offsetX < 0 || box.offsetY < 0 || box.offsetX + box.width > s->w || box.offsetY + box.height > s->h)
    return false;
  if (canvas_) cairo_surface_destroy(canvas_);
  direct_ = cairoLayout(s->format->format);
  if (direct_) {
    // In an 800 × 600 window the box starts at offsetY 60; with a pitch of 3200 the canvas begins
    // 192000 bytes in. Using the window's pitch as stride makes each canvas row land on the
    // matching window row.
    auto* origin = static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(box.offsetY) * s->pitch +
                   static_cast<size_t>(box.offsetX) * 4;
    canvas_ = cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, box.width, box.height, s->pitch);
  } else {
    canvas_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  }
  surface_ = s;
  pixels_ = s->pixels;
  surfaceW_ = s->w;
  surfaceH_ = s->h;
  pitch_ = s->pitch;
  box_ = box;
  return cairo_surface_status(canvas_) == CAIRO_STATUS_SUCCESS;
}

bool SurfacePresenter::present(CairoRenderer& painter, Stage& stage, const Letterbox& box, bool whole) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return false;
  // The surface pointer alone proves little, as a new surface may reuse a freed one's address;
  // drawing through an outdated canvas could write to released pixels.
  bool fresh = s != surface_ || s->pixels != pixels_ || s->w != surfaceW_ || s->h != surfaceH_ ||
               s->pitch != pitch_ || box.width != box_.width || box.height != box_.height ||
               box.offsetX != box_.offsetX || box.offsetY != box_.offsetY || !canvas_;
  if (fresh) {
    if (!prepare(s, box)) return false;
    whole = true;
  }
  if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  // No offset is passed because the canvas's own origin is already the box's corner.
  painter.renderStage(canvas_, stage, box.scale, 0, 0);
  // Cairo must finish its pending drawing before SDL reads the pixels below.
  cairo_surface_flush(canvas_);
  if (!direct_) {
    auto* dst = static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(box.offsetY) * s->pitch +
                static_cast<size_t>(box.offsetX) * s->format->BytesPerPixel;
    SDL_ConvertPixels(box.width, box.height, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(canvas_),
                      cairo_image_surface_get_stride(canvas_), s->format->format, dst, s->pitch);
  }
  if (whole) return SDL_UpdateWindowSurface(window_) == 0;
  SDL_Rect r{box.offsetX, box.offsetY, box.width, box.height};
  return SDL_UpdateWindowSurfaceRects(window_, &r, 1) == 0;
}

}  // namespace rt
