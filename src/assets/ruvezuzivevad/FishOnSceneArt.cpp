// The minigame's two messages, a banner each. The message bounces in from three
// times its size about its middle, so the banner is small and stands to the
// right, where even at its largest it leaves the bait's band free: a player who
// has just hooked a fish still sees every barrier coming at the bait.
#include "assets/common/Palette.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/TextField.hpp"

namespace {

struct MessageLook {
  const char* text;
  std::uint32_t fill, edge, textColor;
};
constexpr MessageLook kMessages[2] = {
    {"FISH ON!", art::palette::GOLD, art::palette::BUTTON_EDGE, 0x7A3A00},
    {"LINE BREAK!", art::palette::BUTTON_RED, 0x7A1E12, 0xFFFFFF},
};

std::shared_ptr<rt::DisplayObject> makeBanner(const MessageLook& m) {
  auto banner = std::make_shared<rt::Sprite>();
  auto& g = banner->graphics();
  using art::minigame::MESSAGE_HALF_WIDTH;
  using art::minigame::MESSAGE_HALF_HEIGHT;
  const double w = 2 * MESSAGE_HALF_WIDTH, h = 2 * MESSAGE_HALF_HEIGHT;
  g.beginFill(art::palette::SHADOW, 0.25);
  g.drawRoundRect(-MESSAGE_HALF_WIDTH + 3, -MESSAGE_HALF_HEIGHT + 4, w - 4, h - 4, 18);
  g.lineStyle(4, m.edge);
  g.beginLinearGradient({{0, 0xFFFFFF, 0.35}, {0.4, m.fill}, {1, m.fill}}, 0, -MESSAGE_HALF_HEIGHT, 0,
                        MESSAGE_HALF_HEIGHT);
  g.drawRoundRect(-MESSAGE_HALF_WIDTH + 2, -MESSAGE_HALF_HEIGHT + 2, w - 4, h - 4, 18);
  g.endFill();
  g.noLine();
  rt::TextFormat f;
  f.size = 28;
  f.bold = true;
  f.align = rt::TextAlign::Center;
  f.color = m.edge;
  auto shadow = std::make_shared<rt::TextField>(m.text, f, w, 38);
  shadow->setPosition(-MESSAGE_HALF_WIDTH + 1.5, -17);
  banner->addChild(shadow);
  f.color = m.textColor;
  auto text = std::make_shared<rt::TextField>(m.text, f, w, 38);
  text->setPosition(-MESSAGE_HALF_WIDTH, -19);
  banner->addChild(text);
  banner->setMouseChildren(false);
  banner->setAlpha(0.9);  // a barrier behind it still shows through
  return banner;
}

void paintMessage(rt::MovieClip& mc) {
  mc.place(1, 1, "message_mc", [] {
    auto clip = std::make_shared<rt::MovieClip>();
    for (int i = 0; i < 2; ++i) clip->place(i + 1, i + 1, "", [i] { return makeBanner(kMessages[i]); });
    clip->stop();
    return clip;
  }, rt::Placement{art::minigame::MESSAGE_X, art::minigame::MESSAGE_Y});
}

RT_REGISTER_ART("ruvezuzivevad.FishOnScene", paintMessage);

}  // namespace
