#pragma once
// Draws a display tree with Cairo. Stroking a vector path costs far more than
// copying pixels, so each drawing and each text is rasterized once into a cached
// surface (per content version and scale step) and then copied; a drawing that
// changes every frame (a fishing line) is drawn directly instead. Subtrees marked
// cacheAsBitmap are cached whole until something inside them changes.
//
// Equal drawings (hundreds of park visitors of twenty looks) share one cached
// picture, and a mirrored picture is copied from a mirrored copy of it, never
// resampled: both are plain pixel copies, the cheapest thing pixman does.
#include <cairo.h>

#include <cstddef>
#include <memory>

#include "runtime/display/Geometry.hpp"

namespace rt {

class DisplayObject;
class Stage;

class CairoRenderer {
 public:
  CairoRenderer();
  ~CairoRenderer();
  CairoRenderer(const CairoRenderer&) = delete;
  CairoRenderer& operator=(const CairoRenderer&) = delete;

  // Paints the stage (its white background first) into `target`, stage point
  // (x, y) landing on device pixel (offsetX + x·scale, offsetY + y·scale).
  void renderStage(cairo_surface_t* target, Stage& stage, double scale = 1, double offsetX = 0,
                   double offsetY = 0);
  // Paints a subtree with the given device matrix for its parent's space.
  void render(cairo_t* cr, const DisplayObject& root, const Matrix& parentToDevice);

  // Off: everything is drawn directly (to compare, or to rule the caches out).
  void setCaching(bool on);

  struct Stats {
    int blits = 0;    // cached surfaces copied in the last frame
    int direct = 0;   // drawings and texts drawn directly in the last frame
    int built = 0;    // surfaces made in the last frame
    std::size_t cachedSurfaces = 0;
    std::size_t cachedBytes = 0;
  };
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
