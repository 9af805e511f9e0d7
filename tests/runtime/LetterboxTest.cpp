// The window keeps the stage's 5:3 shape and maps the pointer back onto it.
#include <gtest/gtest.h>

#include "runtime/host/Letterbox.hpp"

TEST(Letterbox, FitsTheStageCentredAndMapsPixelsBack) {
  struct Case {
    int w, h;
    double scale;
    int ox, oy;
  };
  // The tighter side sets the scale. For 400x400 the ratios are 400/800 = 0.5 and 400/480 = 0.83,
  // so 0.5 wins; the stage is then 240 high, and half of the spare 160 gives the offset 80.
  for (Case c : {Case{800, 480, 1, 0, 0}, Case{1600, 960, 2, 0, 0}, Case{1000, 480, 1, 100, 0},
                 Case{800, 600, 1, 0, 60}, Case{400, 400, 0.5, 0, 80}}) {
    SCOPED_TRACE(c.w * 10000 + c.h);
    auto b = rt::Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale);
    EXPECT_EQ(b.offsetX, c.ox);
    EXPECT_EQ(b.offsetY, c.oy);
    EXPECT_EQ(b.offsetX * 2 + b.width, c.w);  // centred
    rt::Point centre = b.toStage(c.w / 2.0, c.h / 2.0);
    EXPECT_DOUBLE_EQ(centre.x, 400);
    EXPECT_DOUBLE_EQ(centre.y, 240);
    rt::Point corner = b.toStage(c.ox, c.oy);
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
  }
  auto b = rt::Letterbox::fit(1000, 480);
  // The bar is 100 wide, so window x 50 maps to stage x -50 and 150 maps to 50.
  EXPECT_FALSE(rt::Letterbox::onStage(b.toStage(50, 240)));  // on the black bar
  EXPECT_TRUE(rt::Letterbox::onStage(b.toStage(150, 240)));
}
