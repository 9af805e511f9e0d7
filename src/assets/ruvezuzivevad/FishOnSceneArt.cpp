// The minigame's two messages, a banner each, centred on the stage's upper half
// so that the bounce-in scales about their middle.
#include "assets/common/Palette.hpp"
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
  g.beginFill(art::palette::SHADOW, 0.25);
  g.drawRoundRect(-176, -40, 360, 92, 30);
  g.lineStyle(5, m.edge);
  g.beginLinearGradient({{0, 0xFFFFFF, 0.35}, {0.4, m.fill}, {1, m.fill}}, 0, -46, 0, 46);
  g.drawRoundRect(-180, -46, 360, 92, 30);
  g.endFill();
  g.noLine();
  rt::TextFormat f;
  f.size = 46;
  f.bold = true;
  f.align = rt::TextAlign::Center;
  f.color = m.edge;
  auto shadow = std::make_shared<rt::TextField>(m.text, f, 360, 60);
  shadow->setPosition(-178, -28);
  banner->addChild(shadow);
  f.color = m.textColor;
  auto text = std::make_shared<rt::TextField>(m.text, f, 360, 60);
  text->setPosition(-180, -31);
  banner->addChild(text);
  banner->setMouseChildren(false);
  return banner;
}

void paintMessage(rt::MovieClip& mc) {
  mc.place(1, 1, "message_mc", [] {
    auto clip = std::make_shared<rt::MovieClip>();
    for (int i = 0; i < 2; ++i) clip->place(i + 1, i + 1, "", [i] { return makeBanner(kMessages[i]); });
    clip->stop();
    return clip;
  }, rt::Placement{400, 170});
}

RT_REGISTER_ART("ruvezuzivevad.FishOnScene", paintMessage);

}  // namespace
