#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Container.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// The badge's word, measured with the real fonts, fits inside the badge's inner
// ring at the height it stands, so no letter pokes out over the spikes.
TEST(GotFishSceneArt, MonsterWordFitsItsBadge) {
  rt::HeadlessHost host;  // installs the font measurer
  auto scene = rt::ClassRegistry::instance().create("ruvezuzivevad.GotFishScene");
  ASSERT_TRUE(scene);
  auto badge = scene->getChildByName("monster_mc");
  ASSERT_TRUE(badge);
  std::vector<rt::TextField*> words;
  std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
    if (auto* t = dynamic_cast<rt::TextField*>(&o)) words.push_back(t);
    if (auto* c = dynamic_cast<rt::Container*>(&o))
      for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
  };
  walk(*badge);
  ASSERT_FALSE(words.empty());
  using namespace art::fishing;
  for (auto* t : words) {
    EXPECT_EQ(t->text(), "MONSTER!");
    ASSERT_EQ(t->lines().size(), 1u);
    rt::Rect box = t->getBounds(badge.get());
    const double cy = box.y + box.height / 2;
    const double halfText = t->textHeight() / 2, ry = MONSTER_BADGE_INNER * MONSTER_BADGE_SQUASH;
    // Half the inner ring's width at the text's top or bottom edge, whichever is narrower.
    const double edge = std::max(std::abs(cy - halfText), std::abs(cy + halfText));
    ASSERT_LT(edge, ry);
    const double halfRing = MONSTER_BADGE_INNER * std::sqrt(1 - (edge / ry) * (edge / ry));
    EXPECT_LE(t->textWidth() / 2, halfRing) << "text " << t->textWidth() << " ring " << 2 * halfRing;
  }
}

}  // namespace
