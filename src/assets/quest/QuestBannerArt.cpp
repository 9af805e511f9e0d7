// The quest banner: a deep-blue strip with the parchment emblem, a gold
// headline and the quest's words below it.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/quest/QuestMarks.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;
using namespace art::quest;

void paintQuestBanner(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) {
    drawBannerStrip(g, 0x1B4F8C);
    drawQuestEmblem(g, 58, BANNER_H / 2 - 2);
  });
  rt::TextFormat head = w::titleStyle(18, pal::GOLD);
  head.align = rt::TextAlign::Left;
  placeText(mc, 1, 1, "messageType_txt", "", head, 104, 10, 680, 28);
  rt::TextFormat line = w::bodyStyle(16, pal::TEXT_LIGHT);
  line.align = rt::TextAlign::Left;
  line.leading = 1;
  placeText(mc, 1, 1, "questDescription_txt", "", line, 104, 40, 680, 46, true);
}

}  // namespace

RT_REGISTER_ART("quest.PopUp_QuestNotification", paintQuestBanner);
