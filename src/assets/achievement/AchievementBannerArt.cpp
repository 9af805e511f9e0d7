// The achievement banner: a plum strip with the badge on the left, a gold
// headline, the achievement's name and its description.
#include <string>

#include "assets/achievement/AchievementBadge.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/quest/QuestMarks.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
using art::quest::BANNER_H;

// The badge clip: frame n shows badge n, holding a glint clip (also named
// achievement_mc) that sweeps across it when played.
std::shared_ptr<rt::DisplayObject> makeBadgeClip() {
  // Frame n holds badge n with a glint of its own. The glint is placed after the badge shape, so
  // it passes over the artwork.
  auto badges = std::make_shared<rt::MovieClip>();
  for (int id = 1; id <= art::achievement::NUMBER_OF_BADGES; ++id) {
    badges->placeShape(id, id, [id](rt::Graphics& g) { art::achievement::drawBadge(g, id, true); });
    badges->place(id, id, "achievement_mc", [] {
      auto glint = std::make_shared<rt::MovieClip>();
      constexpr int FRAMES = 12;
      for (int f = 1; f <= FRAMES; ++f) {
        // The opacity climbs to 0.55 at frame 6 and falls to 0 at frame 12, while x moves from -24
        // to 24, so the sweep ends invisible.
        double a = f <= FRAMES / 2 ? 0.55 * f / (FRAMES / 2.0) : 0.55 * (FRAMES - f) / (FRAMES / 2.0);
        double x = -24 + 48.0 * (f - 1) / (FRAMES - 1);
        glint->placeShape(f, f, [x, a](rt::Graphics& g) {
          g.noLine();
          g.beginFill(0xFFFFFF, a);
          // The lower edge is shifted 6 to the right of the upper one, which slants the streak.
          g.drawPolygon({x - 4, -22, x + 4, -22, x + 10, 18, x + 2, 18});
          g.endFill();
        });
      }
      glint->setMouseEnabled(false);
      return glint;
    });
  }
  return badges;
}

void paintAchievementBanner(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) { art::quest::drawBannerStrip(g, 0x5B2A86); });
  rt::Placement badge;
  badge.x = 58;
  badge.y = 40;
  // At 0.8 the badge reaches from about y = 11 down to 78 and right to about x = 88, clear of the
  // texts that start at 112.
  badge.scaleX = badge.scaleY = 0.8;
  mc.place(1, 1, "achievement_mc", makeBadgeClip, badge);
  // Takes the style by value, so only the copy's alignment changes.
  auto left = [](rt::TextFormat f) {
    f.align = rt::TextAlign::Left;
    return f;
  };
  art::quest::placeText(mc, 1, 1, "messageType_txt", "ACHIEVEMENT UNLOCKED!", left(w::titleStyle(15, pal::GOLD)), 112,
                        8, 660, 20);
  // The name and the description are placed empty and show nothing until text is set on them.
  art::quest::placeText(mc, 1, 1, "achievementName_txt", "", left(w::titleStyle(24, pal::TEXT_LIGHT)), 112, 28, 660,
                        30);
  art::quest::placeText(mc, 1, 1, "achievementDescription_txt", "", left(w::bodyStyle(16, 0xF1E4FF)), 112, 60, 660,
                        24);
}

}  // namespace

// The string is the key the painter is registered under, so it has to match the name used to ask
// for it.
RT_REGISTER_ART("achievement.PopUp_AchievementNotification", paintAchievementBanner);
