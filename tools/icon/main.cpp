// Renders the game's icon for the desktop's icon theme:
//   app-icon <outdir> <id> <size>...
// writes <outdir>/NxN/apps/<id>.png for each size, each drawn at that size (small
// icons are their own drawing, not a large one scaled down), and
// <outdir>/scalable/apps/<id>.svg through Cairo's SVG surface. The renderer's
// bitmap caches are off so the SVG holds the drawing's paths, not pictures of them.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/core/AppIconArt.hpp"
#include "runtime/host/CairoRenderer.hpp"

namespace {

// The largest icon is the one the SVG is drawn from.
constexpr int SVG_SIZE = 512;

void paint(cairo_surface_t* target, int size) {
  rt::CairoRenderer renderer;
  renderer.setCaching(false);
  cairo_t* cr = cairo_create(target);
  renderer.render(cr, *art::makeAppIcon(size), rt::Matrix{});
  cairo_destroy(cr);
}

std::filesystem::path folder(const std::filesystem::path& out, const std::string& name) {
  auto dir = out / name / "apps";
  std::filesystem::create_directories(dir);
  return dir;
}

bool writePng(const std::filesystem::path& out, const std::string& id, int size) {
  auto file = folder(out, std::to_string(size) + "x" + std::to_string(size)) / (id + ".png");
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  paint(s, size);
  bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool writeSvg(const std::filesystem::path& out, const std::string& id) {
  auto file = folder(out, "scalable") / (id + ".svg");
  cairo_surface_t* s = cairo_svg_surface_create(file.c_str(), SVG_SIZE, SVG_SIZE);
  // Icon themes measure in pixels; Cairo's default, points, would make it a third larger.
  cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
  paint(s, SVG_SIZE);
  cairo_surface_finish(s);
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <outdir> <id> <size>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string id = argv[2];
  bool ok = writeSvg(out, id);
  for (int i = 3; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size <= 0 || !writePng(out, id, size)) {
      std::fprintf(stderr, "%s: could not write the %s px icon\n", argv[0], argv[i]);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
