// The tips pop-up: one frame per tip, each a cream panel with a ribbon
// heading, a round picture badge, the tip's text and a green OK button
// ("ok_btn"). The tips are rows of a table; each picture is a small painter.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/common/FishPainter.hpp"
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/core/SceneryArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {
using namespace art;
namespace w = art::widgets;
using Paint = void (*)(rt::Graphics&);

// A fish drawn to a given width, whatever its species' own length.
void fishFit(rt::Graphics& g, int id, int size, double width, double cx, double cy, bool faceRight = false,
             double swim = 0) {
  // The scale is the wanted width over the fish's own box width, so a box 92 wide asked to fill 46
  // is drawn at 0.5. A box narrower than 1 counts as 1, which keeps an empty box from dividing by
  // zero.
  double scale = width / std::max(1.0, fishBox(id, size).width);
  paintFish(g, id, size, FishPose{cx, cy, scale, faceRight, swim});
}

// All pictures are drawn around (0, 0) within a radius of about 50.
void stall(rt::Graphics& g) {
  g.noLine();
  g.beginFill(palette::WOOD);
  g.drawRect(-40, -6, 80, 44);
  g.endFill();
  g.beginFill(palette::WOOD_DARK);
  g.drawRect(-44, 30, 88, 10);
  g.drawRect(-38, -34, 6, 30);
  g.drawRect(32, -34, 6, 30);
  g.endFill();
  // Five awning strips of 18.4 each make 92, running from x = -46 to 46. Even strips are red, so
  // both ends are red, and each strip ends in a point at y = -14, below its straight sides at -20.
  for (int i = 0; i < 5; ++i) {
    g.beginFill(i % 2 ? 0xFFFFFF : palette::BUTTON_RED);
    g.drawPolygon({-46.0 + i * 18.4, -34, -27.6 + i * 18.4, -34, -27.6 + i * 18.4, -20, -36.8 + i * 18.4, -14,
                   -46.0 + i * 18.4, -20});
    g.endFill();
  }
  // The fish come last so that they lie over the wood. The left one keeps the default facing and
  // the right one is turned, so they look away from each other.
  fishFit(g, 1, FISH_SIZE_NORMAL, 34, -17, 12);
  fishFit(g, 4, FISH_SIZE_NORMAL, 34, 17, 12, true);
}

// The fish are painted before the box, whose top edge at y = -8 then covers their lower parts. In
// the other order they would float in front of the crate.
void crate(rt::Graphics& g) {
  fishFit(g, 6, FISH_SIZE_NORMAL, 46, -12, -16);
  fishFit(g, 2, FISH_SIZE_NORMAL, 40, 16, -22, true);
  g.lineStyle(2.5, palette::WOOD_DARK);
  g.beginFill(palette::WOOD);
  g.drawRoundRect(-42, -8, 84, 46, 6);
  g.endFill();
  // The outline's line style is still set after endFill, so the two plank joints get the same
  // stroke.
  g.moveTo(-42, 8);
  g.lineTo(42, 8);
  g.moveTo(-42, 23);
  g.lineTo(42, 23);
  g.noLine();
}

void gate(rt::Graphics& g) {
  g.noLine();
  g.beginFill(palette::WOOD_DARK);
  g.drawRect(-44, -30, 12, 70);
  g.drawRect(32, -30, 12, 70);
  g.endFill();
  g.lineStyle(3, palette::GOLD_DARK);
  g.beginFill(palette::GOLD);
  // The arch is a closed band between two curves. The upper one peaks at y = -44, halfway between
  // its ends at -26 and its control point at -62; the lower one peaks at -31, so the band stays 12
  // to 13 thick.
  g.moveTo(-48, -26);
  g.curveTo(0, -62, 48, -26);
  g.lineTo(48, -14);
  g.curveTo(0, -48, -48, -14);
  g.lineTo(-48, -26);
  g.endFill();
  g.lineStyle(3, palette::WOOD);
  // The bars stand at x = -24, -12, 0, 12 and 24, between the inner edges of the posts at -32 and
  // 32.
  for (int i = 0; i < 5; ++i) {
    g.moveTo(-24 + i * 12, -18);
    g.lineTo(-24 + i * 12, 40);
  }
  g.noLine();
}

void ticket(rt::Graphics& g) {
  g.lineStyle(2.5, palette::BUTTON_EDGE);
  g.beginFill(palette::BUTTON);
  g.drawRoundRect(-44, -24, 76, 44, 8);
  g.endFill();
  g.lineStyle(2, 0xFFFFFF, 0.8);
  g.moveTo(-12, -20);
  g.lineTo(-12, 16);
  g.noLine();
  g.beginFill(0xFFFFFF, 0.9);
  w::drawStar(g, -28, -2, 10, 4.5);
  g.endFill();
  // The coin is drawn after the ticket so that it overlaps its lower right corner. The gradient's
  // radius of 20 is larger than the coin's 18, so the edge stops just short of full gold.
  g.lineStyle(2.5, palette::GOLD_DARK);
  g.beginRadialGradient({{0, 0xFFF1A8}, {1, palette::GOLD}}, 26, 20, 20, 20, 14);
  g.drawCircle(26, 20, 18);
  g.endFill();
  g.noLine();
  g.beginFill(palette::GOLD_DARK);
  g.drawRoundRect(22, 10, 8, 20, 3);
  g.endFill();
}

// The park's top right corner in small: its red close button, and an arrow from
// the middle of the screen up to it, where the player finds the real one.
void closeCorner(rt::Graphics& g) {
  g.lineStyle(2.5, w::shade(palette::GRASS, -0.35));  // the screen: the park's lawn
  g.beginFill(palette::GRASS, 0.6);
  g.drawRoundRect(-42, -32, 84, 62, 8);
  g.endFill();
  g.noLine();
  // The disc and both strokes of the cross are placed from these values, so the button moves as
  // one piece. The arrow below has its own numbers and does not follow.
  const double bx = 30, by = -22, r = 12;
  g.lineStyle(2.5, 0xFFFFFF);
  g.beginFill(palette::BUTTON_RED);
  g.drawCircle(bx, by, r);
  g.endFill();
  g.lineStyle(3.5, 0xFFFFFF, 1, rt::LineCap::Round);
  g.moveTo(bx - 5, by - 5);
  g.lineTo(bx + 5, by + 5);
  g.moveTo(bx + 5, by - 5);
  g.lineTo(bx - 5, by + 5);
  // The arrow, pointing up and to the right at the button.
  g.lineStyle(3, w::shade(palette::BUTTON_GREEN, -0.35));
  g.beginFill(palette::BUTTON_GREEN);
  // With y growing downwards, a negative angle turns the arrow up and to the right. Its tip (24,
  // 0) lands at about (13, -9), some 9 units short of the button's edge.
  const double c = std::cos(-std::numbers::pi / 4), s = std::sin(-std::numbers::pi / 4);
  // Seven corners as x, y pairs, from the tail round the head and back. The loop's bound of 14 is
  // the count of these numbers and has to change with them.
  const double shaft[] = {-26, -6, 4, -6, 4, -16, 24, 0, 4, 16, 4, 6, -26, 6};
  std::vector<double> xy;
  for (int i = 0; i < 14; i += 2) {  // drawn along x, then turned towards the button
    xy.push_back(-4 + shaft[i] * c - shaft[i + 1] * s);
    xy.push_back(8 + shaft[i] * s + shaft[i + 1] * c);
  }
  g.drawPolygon(xy);
  g.endFill();
  g.noLine();
}

void island(rt::Graphics& g) {
  g.noLine();
  g.beginFill(palette::WATER_LIGHT);
  g.drawEllipse(-50, 6, 100, 34);
  g.endFill();
  scenery::paintIsland(g, 0, 22, 0.42);
  // The pin is a disc and a triangle in one fill, with its point at (-18, 18). It comes after the
  // island so that it stands on top of it.
  g.beginFill(palette::BUTTON_RED);
  g.drawCircle(-18, 4, 6);
  g.drawPolygon({-24, 6, -12, 6, -18, 18});
  g.endFill();
}

void shopBag(rt::Graphics& g) {
  // The handle goes first. Its ends at y = -16 lie below the bag's top edge at -20, so the bag
  // hides them.
  g.lineStyle(5, palette::WOOD_DARK);
  g.moveTo(-14, -16);
  g.curveTo(-14, -42, 0, -42);
  g.curveTo(14, -42, 14, -16);
  g.lineStyle(3, w::shade(palette::BUTTON_BLUE, -0.35));
  g.beginFill(palette::BUTTON_BLUE);
  g.drawRoundRect(-34, -20, 68, 58, 10);
  g.endFill();
  g.noLine();
  fishFit(g, 8, FISH_SIZE_NORMAL, 46, 0, 10);
}

void scroll(rt::Graphics& g) {
  g.lineStyle(2.5, palette::PANEL_EDGE);
  g.beginFill(0xFFF0C8);
  g.drawRect(-30, -36, 60, 72);
  g.endFill();
  // The two rollers cover the sheet's ends at y = -36 and 36, so the paper seems to wind into
  // them.
  g.beginFill(palette::SAND);
  g.drawRoundRect(-38, -42, 76, 12, 6);
  g.drawRoundRect(-38, 30, 76, 12, 6);
  g.endFill();
  // The rows are 14 apart. The last tick reaches down to y = 30, exactly where the lower roller
  // begins, so a fifth row would run over the roller.
  for (int i = 0; i < 4; ++i) {
    g.lineStyle(2.5, palette::BUTTON_GREEN);
    g.moveTo(-20, -18 + i * 14);
    g.lineTo(-14, -12 + i * 14);
    g.lineTo(-6, -24 + i * 14);
    g.lineStyle(2, palette::TEXT_DARK, 0.5);
    g.moveTo(0, -18 + i * 14);
    g.lineTo(22, -18 + i * 14);
  }
  g.noLine();
}

void rodAndLake(rt::Graphics& g) {
  g.noLine();
  g.beginLinearGradient({{0, palette::WATER_LIGHT}, {1, palette::WATER_MID}}, 0, 4, 0, 40);
  g.drawEllipse(-48, 4, 96, 36);
  g.endFill();
  g.lineStyle(4, palette::WOOD_DARK);
  g.moveTo(-40, -6);
  g.lineTo(20, -44);
  g.lineStyle(1.5, palette::TEXT_DARK);
  // The line starts at the rod's tip and ends at the float's centre, (22, 18). Moving the rod or
  // the float means changing these points too.
  g.moveTo(20, -44);
  g.lineTo(22, 18);
  g.noLine();
  g.beginFill(palette::BUTTON_RED);
  g.drawCircle(22, 18, 5);
  g.endFill();
  fishFit(g, 3, FISH_SIZE_NORMAL, 36, -10, 24);
}

void tapHand(rt::Graphics& g) {
  // The rings are centred on the fingertip and drawn first, so the finger covers their middle.
  g.lineStyle(3, palette::FOAM, 0.9);
  g.drawCircle(-6, -30, 10);
  g.drawCircle(-6, -30, 18);
  g.lineStyle(2.5, 0xB07A55);
  g.beginFill(0xF2C29B);
  // Finger and palm share the strip from y = 2 to 16, which leaves no gap between them.
  g.drawRoundRect(-14, -32, 16, 48, 8);
  g.drawRoundRect(-18, 2, 44, 40, 14);
  g.endFill();
  g.noLine();
}

void trophy(rt::Graphics& g) {
  g.lineStyle(3, palette::GOLD_DARK);
  g.beginLinearGradient({{0, 0xFFF1A8}, {1, palette::GOLD}}, 0, -40, 0, 10);
  g.moveTo(-30, -38);
  g.lineTo(30, -38);
  g.curveTo(28, 6, 0, 10);
  // This curve ends on the starting point, so the cup's outline closes without another line.
  g.curveTo(-28, 6, -30, -38);
  g.endFill();
  g.beginFill(palette::GOLD);
  g.drawRect(-6, 10, 12, 16);
  g.drawRoundRect(-24, 26, 48, 12, 4);
  g.endFill();
  g.noLine();
  g.beginFill(0xFFFFFF, 0.85);
  w::drawStar(g, 0, -18, 13, 6);
  g.endFill();
}

void radar(rt::Graphics& g) {
  g.lineStyle(3, 0x0F6B3A);
  g.beginRadialGradient({{0, 0x3BE37A}, {1, 0x0E6A3B}}, 0, 0, 40);
  g.drawCircle(0, 0, 40);
  g.endFill();
  g.lineStyle(1.5, 0xB8FFD0, 0.7);
  g.drawCircle(0, 0, 26);
  g.drawCircle(0, 0, 12);
  g.moveTo(-40, 0);
  g.lineTo(40, 0);
  g.moveTo(0, -40);
  g.lineTo(0, 40);
  g.noLine();
  g.beginFill(0xE9FFF0, 0.45);
  // Both outer corners of the sweep are a little over 39 from the centre, so it stays inside the
  // disc of radius 40. The larger blip lies within the sweep, the smaller one outside it.
  g.drawPolygon({0, 0, 28, -28, 38, -10});
  g.endFill();
  g.beginFill(palette::GOLD);
  g.drawCircle(18, -14, 4);
  g.drawCircle(-14, 18, 3);
  g.endFill();
}

// A width of 104 nearly fills the badge, which is 124 across, so this picture goes a little past
// the usual radius of 50.
void monster(rt::Graphics& g) { fishFit(g, 18, FISH_SIZE_MONSTER, 104, 0, 0, true, 0.4); }

void villa(rt::Graphics& g) {
  g.noLine();
  g.beginFill(palette::GRASS);
  g.drawEllipse(-50, 26, 100, 22);
  g.endFill();
  g.lineStyle(2.5, w::shade(0x2FAE73, -0.4));
  g.beginFill(0xE9FFF3);
  g.drawRect(-34, -8, 68, 40);
  g.endFill();
  g.beginFill(0x2FAE73);
  // The eaves reach 10 past the walls on each side, and the roof's base lies 2 below the wall's
  // top, so no gap shows between them.
  g.drawPolygon({-44, -6, 0, -42, 44, -6});
  g.endFill();
  g.noLine();
  g.beginFill(palette::WOOD);
  g.drawRoundRect(-8, 10, 16, 22, 4);
  g.endFill();
  g.beginFill(palette::BUTTON_BLUE);
  g.drawRect(-26, 2, 12, 12);
  g.drawRect(14, 2, 12, 12);
  g.endFill();
}

// A row holds all that differs between tips. The picture is a plain function that draws straight
// into the badge, so several rows can share one, as the first two do; the badge colour is the
// outer end of the disc's gradient.
struct Tip {
  const char* heading;
  const char* text;
  Paint picture;
  std::uint32_t badge;
};

// One row per tip, in TutorialId order.
const Tip TIPS[15] = {
    {"Welcome to your market!",
     "This is VidaDuriv, your own fish market park. Visitors pay at the gate and buy fresh fish at your stands.",
     stall, 0xFFE3B8},
    {"Your first stand",
     "Each stand sells the fish of one kind of water. Keep it stocked and the coins will keep rolling in!", stall,
     0xFFE3B8},
    {"Stock and prices",
     "Tap a stand to fill its goods slots with fish from your live well and to set the price of each.", crate,
     0xFFE9C9},
    {"The entrance gate",
     "Every visitor pays your ticket price at the gate. Tap the gate whenever you want to change it.", gate,
     0xE6F3D9},
    {"Ticket price",
     "A cheap ticket brings a crowd, a dear one brings gold. Find the price that keeps your park popular.", ticket,
     0xFFF1C2},
    {"Off you go!",
     "The close button at the top right takes you back to the island. Your market keeps selling while you are away.",
     closeCorner,
     0xDDF4D4},
    {"Your island", "Tap a place on the map and your explorer walks there. Lakes, rivers and the sea await your rod.",
     island, 0xD6F0FA},
    {"The equipment shop",
     "Spend your gold at the shop on radars, baits and rods. Better gear brings in bigger fish.", shopBag,
     0xDCEBFA},
    {"Quests", "The quest button shows your goals. Finish a level's quests to open new places on the island.", scroll,
     0xFFF0D0},
    {"Head to the lake", "The lake is the best place for a first catch. Walk over there and cast your line!",
     rodAndLake, 0xD6F0FA},
    {"Reel it in!", "Tap to pull the bait up, let go and it sinks. Steer through the gaps between the dark posts!", tapHand,
     0xE3F6FF},
    {"Level one done!", "Well fished! You have finished the first level, and new quests are waiting for you.", trophy,
     0xFFF1C2},
    {"A brand new radar",
     "Without a radar every fish is normal. Your new radar lets monsters appear at the lake and the river!", radar,
     0xDDF7E6},
    {"A monster fish!", "You landed a monster! Monster catches go on show in the aquariums of your market.", monster,
     0xFFE0D6},
    {"The villa is yours!", "Congratulations! The villa on the hill is yours. The whole island is proud of you.", villa,
     0xDDF4E4},
};

constexpr double CX = 400, CY = 232, W = 560, H = 280;

// Frames count from 1 and the table from 0, so the frame must be 1 to 15; anything else reads
// outside the table. Both children are placed with the same first and last frame, which ties them
// to this one tip.
void paintTip(rt::MovieClip& mc, int frame) {
  const Tip& tip = TIPS[frame - 1];
  // The tip can be captured by reference because it lives in the static table, however late the
  // panel is built. The frame number is a local and has to be copied.
  mc.place(frame, frame, "panel_mc", [&tip, frame] {
    auto panel = w::makePopUpFrame(tip.heading, W, H);
    auto badge = std::make_shared<rt::Shape>();
    auto& g = badge->graphics();
    g.noLine();
    g.beginFill(palette::SHADOW, 0.15);
    g.drawCircle(2, 5, 64);
    g.endFill();
    g.lineStyle(4, palette::PANEL_EDGE);
    g.beginRadialGradient({{0, 0xFFFFFF}, {1, tip.badge}}, 0, 0, 62, -18, -22);
    g.drawCircle(0, 0, 62);
    g.endFill();
    // The rim's line style is cleared before the picture is drawn into the same graphics, as not
    // every picture painter resets it first.
    g.noLine();
    tip.picture(g);
    badge->setPosition(-178, -4);
    panel->addChild(badge);
    auto text = std::make_shared<rt::TextField>(tip.text, w::bodyStyle(19, palette::TEXT_DARK), 310, 130);
    text->setWordWrap(true);
    text->setAlign(rt::TextAlign::Left);
    // The height is read only after wrapping is on, since it depends on the number of lines. Half
    // of it is taken off so that the text centres on y = -8: a block 120 high starts at -68.
    text->setPosition(-90, -8 - text->textHeight() / 2);
    panel->addChild(text);
    auto count = w::makeText("Tip " + std::to_string(frame) + " of 15", w::bodyStyle(13, w::shade(palette::PANEL_EDGE, 0.2)),
                             205, 112, 120);
    panel->addChild(count);
    return panel;
  }, rt::Placement{CX, CY});
  w::ButtonStyle okStyle;
  okStyle.width = 130;
  okStyle.height = 50;
  okStyle.color = palette::BUTTON_GREEN;
  okStyle.fontSize = 24;
  // The style is copied into the builder because the local one is gone once this function returns.
  // The button's origin is at y = 232 + 140 - 8 = 364.
  mc.place(frame, frame, "ok_btn", [okStyle] { return w::makeLabelButton("OK", okStyle); },
           rt::Placement{CX, CY + H / 2 - 8});
}

void paintTips(rt::MovieClip& mc) {
  // The frame count, the loop below, the size of the tip table and the "of 15" caption must all
  // agree when a tip is added or removed.
  mc.setTotalFrames(15);
  for (int f = 1; f <= 15; ++f) paintTip(mc, f);
}
RT_REGISTER_ART("core.PopUp_TipsAndTutorial", paintTips);
}  // namespace
