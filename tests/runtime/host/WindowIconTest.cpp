// The window's icon pixels: drawn at the asked size, with straight alpha.
#include <gtest/gtest.h>

#include "runtime/display/Shape.hpp"
#include "runtime/host/WindowIcon.hpp"

TEST(WindowIcon, SoftEdgesKeepTheirColourAndTheRestIsClear) {
  auto icon = std::make_shared<rt::Shape>();
  icon->graphics().beginFill(0xff8000, 0.5);
  icon->graphics().drawRect(0, 0, 16, 32);
  icon->graphics().endFill();
  auto px = rt::WindowIcon::pixels(*icon, 32);
  ASSERT_EQ(px.size(), 32u * 32u);
  std::uint32_t half = px[5 * 32 + 5];
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
  // Premultiplied, the orange would come out as 0x804000.
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 0xFF, 2);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 0x80, 2);
  EXPECT_EQ(half & 0xFF, 0u);
  EXPECT_EQ(px[5 * 32 + 24], 0u);
  EXPECT_TRUE(rt::WindowIcon::pixels(*icon, 0).empty());
}
