// Text layout: lines wrap at the box width with words kept whole.
#include <gtest/gtest.h>

#include "runtime/display/TextField.hpp"
#include "runtime/host/CairoPaint.hpp"

TEST(TextField, WrapsWholeWordsInsideTheBoxAndBreaksAtNewlines) {
  rt::installCairoTextMeasurer();
  rt::TextFormat f;
  f.size = 16;
  auto tf = std::make_shared<rt::TextField>("Fresh mackerel and a bucket of bright red crabs\nSold!", f, 150, 200);
  ASSERT_TRUE(tf->wordWrap());
  const auto& lines = tf->lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.back(), "Sold!");
  std::string joined;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_LE(tf->lineWidth(i), 150) << lines[i];
    EXPECT_EQ(lines[i].front() == ' ' || lines[i].back() == ' ', false) << lines[i];
    joined += (joined.empty() ? "" : " ") + lines[i];
  }
  EXPECT_EQ(joined, "Fresh mackerel and a bucket of bright red crabs");
  EXPECT_DOUBLE_EQ(tf->textHeight(), lines.size() * tf->lineHeight());

  // Without wrapping one line stays one line however long; a new text lays out anew.
  tf->setWordWrap(false);
  EXPECT_EQ(tf->lines().size(), 2u);
  EXPECT_GT(tf->textWidth(), 150);
  tf->setText("");
  EXPECT_EQ(tf->textHeight(), 0);
}
