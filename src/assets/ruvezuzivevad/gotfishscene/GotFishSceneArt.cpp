// The caught-fish scene: its four backdrops (GotFishScene1 to 4, by water) and
// its own drawing with the fisherman holding up the fish, the headline, the
// name, the monster badge and the back button.
#include <cmath>
#include <string>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/ruvezuzivevad/FishingArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace art::fishing {
namespace {

namespace w = art::widgets;
constexpr double HELD_SCALE = 1.35;

// Shapes are painted from back to front, as later ones cover earlier ones: the place, the burst
// and its glow, the ground, then the sparkles. Burst, glow and ground share x 300, the same x at
// which paintScene puts the fisherman, so moving one means moving the others.
void paintBackdrop(rt::MovieClip& mc, int enviroId) {
  mc.placeShape(1, 1, [enviroId](rt::Graphics& g) {
    drawPlaceBackdrop(g, enviroId);
    drawSunburst(g, 300, 250, 0xFFFFFF, 0.16);
    g.noLine();
    // The glow fades to nothing at radius 260, which is also the radius of the circle, so no edge
    // shows.
    g.beginRadialGradient({{0, 0xFFFFFF, 0.55}, {1, 0xFFFFFF, 0}}, 300, 250, 260);
    g.drawCircle(300, 250, 260);
    g.endFill();
    // Ground under his feet: a little of the place's own ground.
    const PlaceLook& p = placeLook(enviroId);
    g.beginFill(p.groundShade);
    g.drawEllipse(120, 430, 360, 90);
    g.endFill();
    g.beginFill(p.ground);
    // Both ellipses centre on (300, 475); this one is 40 narrower and 20 lower in height, which
    // leaves the shade as a rim of 20 at the sides and 10 above and below.
    g.drawEllipse(140, 440, 320, 70);
    g.endFill();
    // Sparkles.
    g.beginFill(palette::GOLD, 0.9);
    // Each row is x, y and outer radius; the inner radius is 0.4 of the outer, so 5 gives 2.
    const double sparkles[6][3] = {{120, 140, 7}, {500, 120, 9}, {560, 300, 6}, {80, 330, 6}, {460, 380, 5}, {200, 90, 5}};
    for (auto& [x, y, r] : sparkles) w::drawStar(g, x, y, r, r * 0.4);
    g.endFill();
  });
  mc.setCacheAsBitmap(true);
}

// Builds three layers: the man, the fish, then his hands once more, so that they lie over the fish
// and seem to grip it.
std::shared_ptr<rt::MovieClip> makeFishermanWithFish() {
  auto mc = std::make_shared<rt::MovieClip>();
  ArmPose pose;
  // Both hands are at the same height, and their midpoint, (-46 + 36) / 2 = -5, is the x of the
  // fish below. A change to the pose needs a matching change there.
  pose.hands = {-46, -168};
  pose.backHand = rt::Point{36, -168};
  pose.lean = 0;
  mc->placeShape(1, 1, [pose](rt::Graphics& g) { drawFisherman(g, pose); });
  // The fish, held level over his head.
  mc->place(1, 1, "fish_mc", [] {
    auto picture = std::make_shared<rt::MovieClip>();
    // Two nested clips are named fish_mc: the outer one only wraps the inner, which holds the
    // pictures, so a lookup has to go down both levels.
    picture->place(1, 1, "fish_mc", [] {
      auto species = std::make_shared<rt::MovieClip>();
      placeFishPictures(*species, 1, false, HELD_SCALE);
      return species;
    });
    return picture;
  }, rt::Placement{-5, -188});
  mc->placeShape(1, 1, [pose](rt::Graphics& g) {
    g.lineStyle(2, palette::TEXT_DARK, 0.55);
    g.beginFill(0xF2C29B);
    g.drawCircle(pose.hands.x, pose.hands.y, 7);
    // Reading backHand needs it to be set, which was done above before the pose was copied into
    // this lambda.
    g.drawCircle(pose.backHand->x, pose.backHand->y, 7);
    g.endFill();
  });
  return mc;
}

std::shared_ptr<rt::MovieClip> makeMonsterBadge() {
  auto mc = std::make_shared<rt::MovieClip>();
  mc->placeShape(1, 1, [](rt::Graphics& g) {
    g.lineStyle(4, palette::GOLD_DARK);
    g.beginFill(palette::BUTTON_RED);
    std::vector<double> xy;
    // The 24 points are 15 degrees apart and alternate between outer and inner radius, giving 12
    // tips. At i = 6 the angle is 90 degrees, so the point is the outer radius times the squash,
    // straight below the centre.
    for (int i = 0; i < 24; ++i) {
      double a = i * 3.14159265358979 / 12, r = i % 2 ? MONSTER_BADGE_INNER : MONSTER_BADGE_OUTER;
      xy.push_back(r * std::cos(a));
      xy.push_back(r * MONSTER_BADGE_SQUASH * std::sin(a));
    }
    g.drawPolygon(xy);
    g.endFill();
    g.noLine();
    g.beginFill(palette::GOLD);
    w::drawStar(g, 0, -38, 10, 4);
    g.endFill();
  });
  // The word stays inside the badge's inner ring, with room to spare.
  mc->place(1, 1, "", [] {
    return w::makeShadowText("MONSTER!", w::titleStyle(MONSTER_WORD_SIZE, palette::GOLD), 2 * MONSTER_BADGE_INNER - 8);
  }, rt::Placement{0, 4});
  mc->setCacheAsBitmap(true);
  return mc;
}

void paintScene(rt::MovieClip& mc) {
  // This container starts empty and is placed first, so a backdrop put into it stays behind the
  // rest of the scene.
  mc.place(1, 1, "enviroContainer_mc", [] { return std::make_shared<rt::MovieClip>(); });
  mc.place(1, 1, "fishermanWithWish_mc", [] { return makeFishermanWithFish(); }, rt::Placement{300, 468});
  // The name plate stays where the name will land.
  mc.placeShape(1, 1, [](rt::Graphics& g) {
    // The plate runs from x 390 to 730, centred on 560 like the headline and the name field.
    w::drawPanel(g, 560 - 170, 108, 340, 50, {palette::PANEL, palette::PANEL_EDGE, 25, 4, true});
  });
  mc.place(1, 1, "youGotFish_txt", [] {
    auto headline = std::make_shared<rt::Sprite>();
    auto& g = headline->graphics();
    g.lineStyle(4, palette::GOLD_DARK);
    g.beginLinearGradient({{0, palette::BUTTON_RED}, {1, 0xB8321F}}, 0, -32, 0, 32);
    g.drawPolygon({-215, -30, 215, -30, 198, 0, 215, 30, -215, 30, -198, 0});  // a ribbon with notched ends
    g.endFill();
    headline->addChild(w::makeShadowText("You got a fish!", w::titleStyle(36, palette::GOLD), 400, 0.6));
    return headline;
  }, rt::Placement{560, 62});
  mc.place(1, 1, "fishName_txt", [] {
    auto name = w::makeText("", w::titleStyle(30, palette::TEXT_DARK), 0, 0, 380);
    name->setAlign(rt::TextAlign::Center);
    return name;
  }, rt::Placement{560 - 190, 115});  // the box is 380 wide, centred under the headline
  mc.place(1, 1, "monster_mc", [] { return makeMonsterBadge(); }, rt::Placement{590, 262});
  w::ButtonStyle back;
  back.width = 250;
  back.height = 58;
  back.color = palette::BUTTON_GREEN;
  back.fontSize = 22;
  // The style is captured by copy because it is a local that may be gone when the button is built.
  mc.place(1, 1, "backToFishing_btn", [back] { return w::makeLabelButton("BACK TO FISHING", back); },
           rt::Placement{620, 420});
}

// Registration happens as a side effect of initialising this constant; the returned true only
// gives it a value.
const bool registered = [] {
  auto& reg = rt::ClassRegistry::instance();
  reg.add("ruvezuzivevad.GotFishScene", paintScene);
  for (int e = 1; e <= 4; ++e)
    reg.add("ruvezuzivevad.gotfishscene.GotFishScene" + std::to_string(e), [e](rt::MovieClip& mc) { paintBackdrop(mc, e); });
  return true;
}();

}  // namespace
}  // namespace art::fishing
