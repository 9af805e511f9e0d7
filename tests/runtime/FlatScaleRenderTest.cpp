/*
 * Renders a shape squeezed to zero width followed by a red square, then reads back one pixel from
 * inside the square.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/CairoRenderer.hpp"

// A bar drawn at scale 0 (an empty progress bar) must not stop what is drawn after it.
TEST(FlatScaleRender, AShapeAtScaleZeroLeavesLaterDrawingsIntact) {
  rt::Stage stage;
  auto flat = std::make_shared<rt::Shape>();
  flat->graphics().beginFill(0x0000FF);
  flat->graphics().drawRect(0, 0, 100, 20);
  flat->graphics().endFill();
  // Cairo puts a context into an error state when it is given a matrix that cannot be inverted,
  // and ignores later drawing on it.
  flat->setScaleX(0);
  auto after = std::make_shared<rt::Shape>();
  after->graphics().beginFill(0xFF0000);
  after->graphics().drawRect(10, 10, 20, 20);
  after->graphics().endFill();
  stage.addChild(flat);
  stage.addChild(after);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  rt::CairoRenderer renderer;
  renderer.renderStage(surface, stage);
  cairo_surface_flush(surface);
  // Rows lie stride bytes apart, so the offset is taken in bytes before the cast to 32-bit pixels.
  auto* row = cairo_image_surface_get_data(surface) + 20 * cairo_image_surface_get_stride(surface);
  std::uint32_t pixel = reinterpret_cast<std::uint32_t*>(row)[20];
  cairo_surface_destroy(surface);
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
}
