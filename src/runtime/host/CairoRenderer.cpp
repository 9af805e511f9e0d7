#include "runtime/host/CairoRenderer.hpp"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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

struct PixmanDeleter {
  void operator()(pixman_image_t* p) const { pixman_image_unref(p); }
};
using Pixels = std::unique_ptr<pixman_image_t, PixmanDeleter>;

// The pixels of a finished image surface as pixman sees them (no copy).
Pixels pixelsOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  return Pixels(pixman_image_create_bits(PIXMAN_a8r8g8b8, cairo_image_surface_get_width(s),
                                         cairo_image_surface_get_height(s),
                                         reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
                                         cairo_image_surface_get_stride(s)));
}

// Cairo paints with alpha this close to 1 as a plain paint.
constexpr double OPAQUE_ALPHA = double(0xff00) / double(0xffff);

// A picture rasterized at one scale step. Equal drawings (the same commands,
// as hundreds of park visitors of twenty looks have) share one.
struct Raster {
  double step = 0;
  Rect area;  // local rectangle the surface covers
  Surface surface;
  // The surface mirrored left-right, top-bottom and both (made when first
  // shown so), so a mirrored picture is still a plain copy, not a resampling.
  Surface mirrored[3];
  // pixman views of surface and mirrored[0..2], made at their first fast copy.
  Pixels pixels[4];
  std::size_t bytes = 0;
  std::uint64_t countedInTally = 0;
  // What a shared drawing's raster shows, to tell equal drawings apart from
  // ones that only hash alike.
  std::vector<Graphics::Command> commands;
  std::vector<Gradient> gradients;
};

struct CacheEntry {
  std::uint64_t version = 0;
  std::uint64_t seenSince = 0;  // first frame this version was seen
  std::uint64_t lastUsed = 0;
  std::shared_ptr<Raster> raster;
};

void mix(std::uint64_t& h, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 0x100000001b3ull;
}
void mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }

std::uint64_t contentHash(const Graphics& g, double step) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  mix(h, step);
  for (auto& c : g.commands()) {
    mix(h, static_cast<std::uint64_t>(c.op));
    for (double v : c.v) mix(h, v);
    mix(h, static_cast<std::uint64_t>(c.color));
    mix(h, c.alpha);
    mix(h, static_cast<std::uint64_t>(c.cap));
    mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(c.gradient)));
  }
  for (auto& gr : g.gradients()) {
    mix(h, static_cast<std::uint64_t>(gr.kind));
    for (double v : {gr.x0, gr.y0, gr.x1, gr.y1, gr.r}) mix(h, v);
    for (auto& s : gr.stops) {
      mix(h, s.ratio);
      mix(h, static_cast<std::uint64_t>(s.color));
      mix(h, s.alpha);
    }
  }
  return h;
}

bool sameCommands(const std::vector<Graphics::Command>& a, const std::vector<Graphics::Command>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Graphics::Command& x, const Graphics::Command& y) {
    return x.op == y.op && std::equal(std::begin(x.v), std::end(x.v), std::begin(y.v)) && x.color == y.color &&
           x.alpha == y.alpha && x.cap == y.cap && x.gradient == y.gradient;
  });
}

bool sameGradients(const std::vector<Gradient>& a, const std::vector<Gradient>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Gradient& x, const Gradient& y) {
    return x.kind == y.kind && x.x0 == y.x0 && x.y0 == y.y0 && x.x1 == y.x1 && x.y1 == y.y1 && x.r == y.r &&
           std::equal(x.stops.begin(), x.stops.end(), y.stops.begin(), y.stops.end(),
                      [](const GradientStop& s, const GradientStop& t) {
                        return s.ratio == t.ratio && s.color == t.color && s.alpha == t.alpha;
                      });
  });
}

// The picture turned over: a pixel-exact copy, each pixel to its mirror place.
Surface mirror(cairo_surface_t* s, bool flipX, bool flipY) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* c = cairo_create(out.get());
  cairo_matrix_t m;
  cairo_matrix_init(&m, flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? w : 0, flipY ? h : 0);
  cairo_set_matrix(c, &m);
  cairo_set_source_surface(c, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_paint(c);
  cairo_destroy(c);
  return out;
}

}  // namespace

struct CairoRenderer::Impl {
  std::unordered_map<const void*, CacheEntry> cache;
  // Rasters of drawings by content, while some entry still shows them.
  std::unordered_multimap<std::uint64_t, std::weak_ptr<Raster>> shared;
  std::unordered_set<const DisplayObject*> masks;
  std::uint64_t frame = 0;
  std::uint64_t tallies = 0;
  bool caching = true;
  Stats stats;

  // Plain copies at whole pixels go straight to pixman, past cairo's per-call
  // setup, when they land on the frame's own context: an ARGB image target
  // whose clip is one whole-pixel rectangle, with no mask clip or group
  // pushed in between (fastBlocked counts those).
  cairo_t* fastCr = nullptr;
  Pixels fastTarget;
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
  int fastBlocked = 0;

  void beginFast(cairo_t* cr) {
    cairo_surface_t* t = cairo_get_target(cr);
    if (!caching || cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cr) != t ||
        cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
      return;
    double ox, oy, sx, sy;
    cairo_surface_get_device_offset(t, &ox, &oy);
    cairo_surface_get_device_scale(t, &sx, &sy);
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
    if (whole) {
      const cairo_rectangle_t& r = list->rectangles[0];
      whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
              r.height == std::floor(r.height);
      if (whole) {
        clipX0 = std::max(0, static_cast<int>(r.x));
        clipY0 = std::max(0, static_cast<int>(r.y));
        clipX1 = std::min(cairo_image_surface_get_width(t), static_cast<int>(r.x + r.width));
        clipY1 = std::min(cairo_image_surface_get_height(t), static_cast<int>(r.y + r.height));
      }
    }
    cairo_rectangle_list_destroy(list);
    if (!whole) return;
    fastTarget = pixelsOf(t);
    if (fastTarget) fastCr = cr;
  }

  void endFast() {
    if (!fastCr) return;
    fastTarget.reset();
    cairo_surface_mark_dirty(cairo_get_target(fastCr));
    fastCr = nullptr;
  }

  // Copies `source` (pixman view `pixels`) with its top left at device pixel
  // (x, y) as cairo's OVER paint would, clipped to the frame's clip; what
  // falls wholly outside costs nothing.
  void fastCopy(cairo_surface_t* source, Pixels& pixels, double x, double y) {
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    if (x >= clipX1 || y >= clipY1 || x + w <= clipX0 || y + h <= clipY0) return;
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    int x0 = std::max(ix, clipX0), y0 = std::max(iy, clipY0);
    int x1 = std::min(ix + w, clipX1), y1 = std::min(iy + h, clipY1);
    if (!pixels) pixels = pixelsOf(source);
    if (!pixels) return;
    pixman_image_composite32(PIXMAN_OP_OVER, pixels.get(), nullptr, fastTarget.get(), x0 - ix, y0 - iy, 0, 0, x0,
                             y0, x1 - x0, y1 - y0);
  }

  void collectMasks(const DisplayObject& o) {
    if (o.mask()) masks.insert(o.mask().get());
    if (auto* c = o.asContainer())
      for (auto& child : c->children()) collectMasks(*child);
  }

  void paintDirect(cairo_t* cr, const Matrix& m, double alpha, const std::function<void(cairo_t*)>& paint) {
    ++fastBlocked;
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
    --fastBlocked;
  }

  // A raster of an equal drawing at this step, if one is still shown somewhere.
  std::shared_ptr<Raster> findShared(const Graphics& g, std::uint64_t hash, double step, const Rect& area) {
    auto [from, to] = shared.equal_range(hash);
    for (auto it = from; it != to; ++it) {
      auto r = it->second.lock();
      if (r && r->step == step && r->area.x == area.x && r->area.y == area.y && r->area.width == area.width &&
          r->area.height == area.height && sameCommands(r->commands, g.commands()) &&
          sameGradients(r->gradients, g.gradients()))
        return r;
    }
    return nullptr;
  }

  // Shows one picture through the cache. `immediate`: cache at first sight
  // (asked for by cacheAsBitmap) rather than after one unchanged frame.
  // `drawing`: the picture is that drawing alone, so equal drawings may share it.
  void drawPicture(cairo_t* cr, const void* key, std::uint64_t version, Rect local, const Matrix& m,
                   double alpha, bool immediate, const std::function<void(cairo_t*)>& paint,
                   const Graphics* drawing = nullptr) {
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
      e.raster.reset();
    }
    if (e.raster && (e.raster->step != step || area.x < e.raster->area.x - 1e-9 ||
                     area.y < e.raster->area.y - 1e-9 || area.right() > e.raster->area.right() + 1e-9 ||
                     area.bottom() > e.raster->area.bottom() + 1e-9))
      e.raster.reset();
    if (!e.raster) {
      std::uint64_t hash = drawing ? contentHash(*drawing, step) : 0;
      if (drawing) e.raster = findShared(*drawing, hash, step, area);
      if (!e.raster && !immediate && e.seenSince == frame) {
        ++stats.direct;
        paintDirect(cr, m, alpha, paint);
        return;
      }
      if (!e.raster) {
        auto r = std::make_shared<Raster>();
        r->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)));
        r->step = step;
        r->area = area;
        r->bytes = static_cast<std::size_t>(w * h * 4);
        cairo_t* sc = cairo_create(r->surface.get());
        setMatrix(sc, scaling(step) * translate(-area.x, -area.y));
        paint(sc);
        cairo_destroy(sc);
        ++stats.built;
        if (drawing) {
          r->commands = drawing->commands();
          r->gradients = drawing->gradients();
          shared.emplace(hash, r);
        }
        e.raster = std::move(r);
      }
    }
    Raster& r = *e.raster;
    Matrix blit = m * translate(r.area.x, r.area.y) * scaling(1 / r.step);
    bool aligned = std::abs(blit.b) < 1e-9 && std::abs(blit.c) < 1e-9 && std::abs(std::abs(blit.a) - 1) < 1e-9 &&
                   std::abs(std::abs(blit.d) - 1) < 1e-9;
    cairo_surface_t* source = r.surface.get();
    Pixels* pixels = &r.pixels[0];
    if (aligned) {
      // Whole pixels: a plain copy, crisp and fast.
      blit = {blit.a < 0 ? -1.0 : 1.0, 0, 0, blit.d < 0 ? -1.0 : 1.0, std::round(blit.tx), std::round(blit.ty)};
      // Mirrored: copy the mirrored picture instead, to the same pixels.
      bool flipX = blit.a < 0, flipY = blit.d < 0;
      if (flipX || flipY) {
        Surface& mirrored = r.mirrored[(flipX ? 1 : 0) + (flipY ? 2 : 0) - 1];
        if (!mirrored) {
          mirrored = mirror(source, flipX, flipY);
          r.bytes += static_cast<std::size_t>(cairo_image_surface_get_stride(mirrored.get())) *
                     cairo_image_surface_get_height(mirrored.get());
        }
        source = mirrored.get();
        pixels = &r.pixels[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
        if (flipX) blit.tx -= cairo_image_surface_get_width(source);
        if (flipY) blit.ty -= cairo_image_surface_get_height(source);
        blit.a = blit.d = 1;
      }
    }
    if (aligned && alpha >= OPAQUE_ALPHA && cr == fastCr && fastBlocked == 0) {
      fastCopy(source, *pixels, blit.tx, blit.ty);
      ++stats.blits;
      return;
    }
    cairo_save(cr);
    setMatrix(cr, blit);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), aligned ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    ++stats.blits;
  }

  void drawGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha, bool immediate = false) {
    if (g.empty()) return;
    drawPicture(cr, &g, g.version(), g.bounds(), m, alpha, immediate, [&g](cairo_t* c) { paintGraphics(c, g); },
                &g);
  }

  // Own content and children of `o`, with `m` mapping o's space to the device.
  void drawInside(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha) {
    if (auto* tf = o.asTextField()) {
      if (!tf->text().empty())
        drawPicture(cr, tf, tf->version(), tf->contentBounds(), m, alpha, false,
                    [tf](cairo_t* c) { paintText(c, *tf); });
      return;
    }
    if (auto* g = o.ownGraphics()) drawGraphics(cr, *g, m, alpha);
    if (auto* c = o.asContainer())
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
      ++fastBlocked;
      cairo_save(cr);
      clipToMask(cr, o, parentM);
    }
    auto* c = o.asContainer();
    if (c && o.cacheAsBitmap() && caching && c->children().empty()) {
      // Nothing but its own drawing: the drawing's picture is that bitmap.
      if (auto* g = o.ownGraphics()) drawGraphics(cr, *g, m, alpha, true);
    } else if (c && o.cacheAsBitmap() && caching) {
      drawPicture(cr, &o, o.contentVersion(), o.contentBounds(), m, alpha, true, [this, &o](cairo_t* sc) {
        cairo_matrix_t cm;
        cairo_get_matrix(sc, &cm);
        drawInside(sc, o, Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0}, 1);
      });
    } else {
      drawInside(cr, o, m, alpha);
    }
    if (masked) {
      cairo_restore(cr);
      --fastBlocked;
    }
  }

  void evict() {
    // A shared raster counts once, however many entries show it.
    auto tally = [this](std::size_t& bytes, std::size_t* count) {
      ++tallies;
      for (auto& [key, e] : cache) {
        if (!e.raster || e.raster->countedInTally == tallies) continue;
        e.raster->countedInTally = tallies;
        bytes += e.raster->bytes;
        if (count) ++*count;
      }
    };
    std::size_t total = 0;
    tally(total, nullptr);
    std::uint64_t keep = total > MAX_CACHE_BYTES ? 0 : KEEP_FRAMES;
    for (auto it = cache.begin(); it != cache.end();)
      it = it->second.lastUsed + keep < frame ? cache.erase(it) : std::next(it);
    stats.cachedSurfaces = 0;
    stats.cachedBytes = 0;
    tally(stats.cachedBytes, &stats.cachedSurfaces);
    // Forget rasters that no entry shows any more, now and then.
    if (frame % KEEP_FRAMES == 0)
      for (auto it = shared.begin(); it != shared.end();) it = it->second.expired() ? shared.erase(it) : std::next(it);
  }
};

CairoRenderer::CairoRenderer() : impl_(std::make_unique<Impl>()) { installCairoTextMeasurer(); }
CairoRenderer::~CairoRenderer() = default;

void CairoRenderer::setCaching(bool on) {
  impl_->caching = on;
  if (!on) {
    impl_->cache.clear();
    impl_->shared.clear();
  }
}

const CairoRenderer::Stats& CairoRenderer::stats() const { return impl_->stats; }

void CairoRenderer::render(cairo_t* cr, const DisplayObject& root, const Matrix& parentToDevice) {
  Impl& im = *impl_;
  ++im.frame;
  im.stats.blits = im.stats.direct = im.stats.built = 0;
  im.masks.clear();
  im.collectMasks(root);
  im.beginFast(cr);
  im.draw(cr, root, parentToDevice, 1);
  im.endFast();
  im.evict();
}

void CairoRenderer::renderStage(cairo_surface_t* target, Stage& stage, double scale, double offsetX,
                                double offsetY) {
  cairo_t* cr = cairo_create(target);
  // Black around the stage, unless the stage covers the whole target.
  bool covers = offsetX == 0 && offsetY == 0 && Stage::WIDTH * scale == cairo_image_surface_get_width(target) &&
                Stage::HEIGHT * scale == cairo_image_surface_get_height(target);
  if (!covers) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  cairo_rectangle(cr, offsetX, offsetY, Stage::WIDTH * scale, Stage::HEIGHT * scale);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  render(cr, stage, Matrix{scale, 0, 0, scale, offsetX, offsetY});
  cairo_destroy(cr);
}

}  // namespace rt
