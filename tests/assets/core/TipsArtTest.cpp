// The tips' frames: every text, measured with the real fonts, fits its box.
#include <gtest/gtest.h>

#include <string>

#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "support/TextFit.hpp"

namespace {

std::shared_ptr<rt::MovieClip> tipAt(int tip) {
  auto tips = std::dynamic_pointer_cast<rt::MovieClip>(rt::ClassRegistry::instance().create("core.PopUp_TipsAndTutorial"));
  if (tips) tips->gotoAndStop(tip);
  return tips;
}

TEST(TipsArt, EveryTextFitsItsBox) {
  rt::HeadlessHost host;  // installs the font measurer
  for (int tip = 1; tip <= 15; ++tip) {
    auto tips = tipAt(tip);
    ASSERT_TRUE(tips);
    auto panel = tips->getChildByName("panel_mc");
    ASSERT_TRUE(panel) << tip;
    auto texts = textfit::textsUnder(*panel);
    EXPECT_GE(texts.size(), 3u) << "heading, text and count of tip " << tip;
    for (auto* t : texts) EXPECT_EQ(textfit::overflow(*t), "") << "tip " << tip << ": " << t->text();
  }
}

// The radar tip says what a radar does here: it lets fish of the trip be monsters.
TEST(TipsArt, TheRadarTipSpeaksOfMonsters) {
  rt::HeadlessHost host;
  auto tips = tipAt(13);
  ASSERT_TRUE(tips);
  std::string all;
  for (auto* t : textfit::textsUnder(*tips->getChildByName("panel_mc"))) all += t->text() + "\n";
  EXPECT_NE(all.find("monster"), std::string::npos) << all;
  EXPECT_EQ(all.find("spots the fish"), std::string::npos) << all;
}

}  // namespace
