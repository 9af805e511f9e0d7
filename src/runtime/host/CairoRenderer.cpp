#include "runtime/host/CairoRenderer.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "runtime/display/Shape.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/CairoPaint.hpp"

namespace rt {

namespace {

// Above this many pixels a picture is drawn directly rather than cached.
constexpr double MAX_CACHE_PIXELS = 2048.0 * 2048.0;
// A cached picture nobody used for this many frames is let go.
constexpr std::uint64_t KEEP_FRAMES = 90;
// Past this much cached pixel memory, pictures not shown in the last frame go.
constexpr std::size_t MAX_CACHE_BYTES = 192u << 20;

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Matrix scaling(double s) { return {s, 0, 0, s, 0, 0}; }

// Raster scales come in steps of a quarter octave, rounded up so that a cached
// picture is only ever shrunk a little, never blown up.
double scaleStep(double s) { return std::exp2(std::ceil(std::log2(s) * 4 - 1e-6) / 4); }

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct CacheEntry {
  std::uint64_t version = 0;
  std::uint64_t seenSince = 0;  // first frame this version was seen
  std::uint64_t lastUsed = 0;
  double step = 0;
  Rect area;  // local rectangle the surface covers
  Surface surface;
  std::size_t bytes = 0;
};

}  // namespace

struct CairoRenderer::Impl {
  std::unordered_map<const void*, CacheEntry> cache;
  std::unordered_set<const DisplayObject*> masks;
  std::uint64_t frame = 0;
  bool caching = true;
  Stats stats;

  void collectMasks(const DisplayObject& o) {
    if (o.mask()) masks.insert(o.mask().get());
    if (auto* c = dynamic_cast<const Container*>(&o))
      for (auto& child : c->children()) collectMasks(*child);
  }

  static void paintDirect(cairo_t* cr, const Matrix& m, double alpha, const std::function<void(cairo_t*)>& paint) {
    cairo_save(cr);
    setMatrix(cr, m);
    if (alpha < 1) {
      cairo_push_group(cr);
      paint(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    } else {
      paint(cr);
    }
    cairo_restore(cr);
  }

  // Shows one picture through the cache. `immediate`: cache at first sight
  // (asked for by cacheAsBitmap) rather than after one unchanged frame.
  void drawPicture(cairo_t* cr, const void* key, std::uint64_t version, Rect local, const Matrix& m,
                   double alpha, bool immediate, const std::function<void(cairo_t*)>& paint) {
    if (local.isEmpty()) return;
    double s = m.maxScale();
    if (s < 1e-6) return;
    double step = scaleStep(s);
    // The surface's edges lie on whole raster pixels of the local space, so a
    // picture at a whole-pixel position copies exactly what direct drawing makes.
    double left = std::floor(local.x * step) - 2, top = std::floor(local.y * step) - 2;
    double w = std::ceil(local.right() * step) + 2 - left, h = std::ceil(local.bottom() * step) + 2 - top;
    Rect area{left / step, top / step, w / step, h / step};
    if (!caching || w * h > MAX_CACHE_PIXELS) {
      ++stats.direct;
      paintDirect(cr, m, alpha, paint);
      return;
    }
    CacheEntry& e = cache[key];
    e.lastUsed = frame;
    if (e.version != version) {
      e.version = version;
      e.seenSince = frame;
      e.surface.reset();
    }
    if (e.surface && (e.step != step || area.x < e.area.x - 1e-9 || area.y < e.area.y - 1e-9 ||
                      area.right() > e.area.right() + 1e-9 || area.bottom() > e.area.bottom() + 1e-9))
      e.surface.reset();
    if (!e.surface) {
      if (!immediate && e.seenSince == frame) {
        ++stats.direct;
        paintDirect(cr, m, alpha, paint);
        return;
      }
      e.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)));
      e.step = step;
      e.area = area;
      e.bytes = static_cast<std::size_t>(w * h * 4);
      cairo_t* sc = cairo_create(e.surface.get());
      setMatrix(sc, scaling(step) * translate(-area.x, -area.y));
      paint(sc);
      cairo_destroy(sc);
      ++stats.built;
    }
    Matrix blit = m * translate(e.area.x, e.area.y) * scaling(1 / e.step);
    bool aligned = std::abs(blit.b) < 1e-9 && std::abs(blit.c) < 1e-9 && std::abs(std::abs(blit.a) - 1) < 1e-9 &&
                   std::abs(std::abs(blit.d) - 1) < 1e-9;
    if (aligned) {
      // Whole pixels: a plain copy, crisp and fast.
      blit.tx = std::round(blit.tx);
      blit.ty = std::round(blit.ty);
    }
    cairo_save(cr);
    setMatrix(cr, blit);
    cairo_set_source_surface(cr, e.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), aligned ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    ++stats.blits;
  }

  void drawGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha) {
    if (g.empty()) return;
    drawPicture(cr, &g, g.version(), g.bounds(), m, alpha, false, [&g](cairo_t* c) { paintGraphics(c, g); });
  }

  // Own content and children of `o`, with `m` mapping o's space to the device.
  void drawInside(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha) {
    if (auto* tf = dynamic_cast<const TextField*>(&o)) {
      if (!tf->text().empty())
        drawPicture(cr, tf, tf->version(), tf->contentBounds(), m, alpha, false,
                    [tf](cairo_t* c) { paintText(c, *tf); });
      return;
    }
    if (auto* sh = dynamic_cast<const Shape*>(&o)) {
      drawGraphics(cr, sh->graphics(), m, alpha);
      return;
    }
    if (auto* sp = dynamic_cast<const Sprite*>(&o)) drawGraphics(cr, sp->graphics(), m, alpha);
    if (auto* c = dynamic_cast<const Container*>(&o))
      for (auto& child : c->children()) draw(cr, *child, m, alpha);
  }

  void addMaskPath(cairo_t* cr, const DisplayObject& o, const Matrix& m) {
    setMatrix(cr, m);
    if (auto* sh = dynamic_cast<const Shape*>(&o)) appendFillPath(cr, sh->graphics());
    else if (auto* sp = dynamic_cast<const Sprite*>(&o)) appendFillPath(cr, sp->graphics());
    else if (auto* tf = dynamic_cast<const TextField*>(&o)) {
      Rect r = tf->contentBounds();
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    if (auto* c = dynamic_cast<const Container*>(&o))
      for (auto& child : c->children())
        if (child->visible()) addMaskPath(cr, *child, m * child->localMatrix());
  }

  // Clips to the mask of `o`; `parentM` maps o's parent space to the device.
  void clipToMask(cairo_t* cr, const DisplayObject& o, const Matrix& parentM) {
    const DisplayObject& mask = *o.mask();
    Matrix mm;
    if (!mask.parent()) mm = parentM * mask.localMatrix();
    else if (o.parent()) mm = parentM * o.parent()->concatenatedMatrix().inverted() * mask.concatenatedMatrix();
    else mm = parentM * mask.concatenatedMatrix();
    cairo_new_path(cr);
    addMaskPath(cr, mask, mm);
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
  }

  void draw(cairo_t* cr, const DisplayObject& o, const Matrix& parentM, double parentAlpha) {
    if (!o.visible() || masks.count(&o)) return;
    double alpha = parentAlpha * o.alpha();
    if (alpha <= 0.002) return;
    Matrix m = parentM * o.localMatrix();
    // A subtree squashed flat (scale 0) shows nothing; handing Cairo its
    // matrix would put the context in an error state and stop all later drawing.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12) return;
    bool masked = static_cast<bool>(o.mask());
    if (masked) {
      cairo_save(cr);
      clipToMask(cr, o, parentM);
    }
    auto* c = dynamic_cast<const Container*>(&o);
    if (c && o.cacheAsBitmap() && caching) {
      drawPicture(cr, &o, o.contentVersion(), o.contentBounds(), m, alpha, true, [this, &o](cairo_t* sc) {
        cairo_matrix_t cm;
        cairo_get_matrix(sc, &cm);
        drawInside(sc, o, Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0}, 1);
      });
    } else {
      drawInside(cr, o, m, alpha);
    }
    if (masked) cairo_restore(cr);
  }

  void evict() {
    std::size_t total = 0;
    for (auto& [key, e] : cache) total += e.surface ? e.bytes : 0;
    std::uint64_t keep = total > MAX_CACHE_BYTES ? 0 : KEEP_FRAMES;
    stats.cachedSurfaces = 0;
    stats.cachedBytes = 0;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.lastUsed + keep < frame) {
        it = cache.erase(it);
        continue;
      }
      if (it->second.surface) {
        ++stats.cachedSurfaces;
        stats.cachedBytes += it->second.bytes;
      }
      ++it;
    }
  }
};

CairoRenderer::CairoRenderer() : impl_(std::make_unique<Impl>()) { installCairoTextMeasurer(); }
CairoRenderer::~CairoRenderer() = default;

void CairoRenderer::setCaching(bool on) {
  impl_->caching = on;
  if (!on) impl_->cache.clear();
}

const CairoRenderer::Stats& CairoRenderer::stats() const { return impl_->stats; }

void CairoRenderer::render(cairo_t* cr, const DisplayObject& root, const Matrix& parentToDevice) {
  Impl& im = *impl_;
  ++im.frame;
  im.stats.blits = im.stats.direct = im.stats.built = 0;
  im.masks.clear();
  im.collectMasks(root);
  im.draw(cr, root, parentToDevice, 1);
  im.evict();
}

void CairoRenderer::renderStage(cairo_surface_t* target, Stage& stage, double scale, double offsetX,
                                double offsetY) {
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_rectangle(cr, offsetX, offsetY, Stage::WIDTH * scale, Stage::HEIGHT * scale);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  render(cr, stage, Matrix{scale, 0, 0, scale, offsetX, offsetY});
  cairo_destroy(cr);
}

}  // namespace rt
