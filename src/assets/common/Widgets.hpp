#pragma once
// Shared drawing helpers for every screen: text styles, a labelled button with
// over and down states, a close button, panels and pop-up frames. Shapes are
// centred on their origin unless a function says otherwise, so a button can
// be bobbed or scaled about its middle.
#include <cstdint>
#include <memory>
#include <string>

#include "assets/common/Palette.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"

namespace art::widgets {

// Colour arithmetic: lighten (amount > 0) or darken (amount < 0) towards white
// or black by |amount| in 0..1.
std::uint32_t shade(std::uint32_t rgb, double amount);
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

// Text styles.
rt::TextFormat titleStyle(double size = 30, std::uint32_t color = palette::TEXT_DARK);
rt::TextFormat bodyStyle(double size = 18, std::uint32_t color = palette::TEXT_DARK);
rt::TextFormat labelStyle(double size = 22, std::uint32_t color = palette::TEXT_LIGHT);
rt::TextFormat numberStyle(double size = 20, std::uint32_t color = palette::TEXT_DARK);

// A text field whose box is centred on (cx, cy); width 0 sizes it to the text.
std::shared_ptr<rt::TextField> makeText(const std::string& text, const rt::TextFormat& format, double cx = 0,
                                        double cy = 0, double boxWidth = 0, double boxHeight = 0);
// A label with a soft dark shadow under it (readable on any gradient), centred on (0, 0).
std::shared_ptr<rt::Sprite> makeShadowText(const std::string& text, const rt::TextFormat& format,
                                           double boxWidth = 0, double shadowAlpha = 0.35);

enum class ButtonState { Up, Over, Down };

struct ButtonStyle {
  double width = 170;
  double height = 54;
  std::uint32_t color = palette::BUTTON;
  double fontSize = 22;
  std::uint32_t textColor = palette::TEXT_LIGHT;
  double radius = -1;  // corner radius; -1: half the height (a pill)
};

// The face of a rounded gradient button, centred on (0, 0).
void drawButtonFace(rt::Graphics& g, const ButtonStyle& style, ButtonState state);
// A button with a readable label and up, over and down states.
std::shared_ptr<rt::SimpleButton> makeLabelButton(const std::string& label, const ButtonStyle& style = {});
// The round red close button with a white cross, centred on (0, 0).
std::shared_ptr<rt::SimpleButton> makeCloseButton(double diameter = 44);

struct PanelStyle {
  std::uint32_t fill = palette::PANEL;
  std::uint32_t edge = palette::PANEL_EDGE;
  double radius = 22;
  double edgeWidth = 5;
  bool shadow = true;
  // How far the shadow falls below the panel; a panel that ends near the
  // picture's bottom edge wants less.
  double shadowDrop = 8;
};

// A rounded panel in the box x, y, w, h with a drop shadow, a thick edge and a
// soft highlight at the top.
void drawPanel(rt::Graphics& g, double x, double y, double w, double h, const PanelStyle& style = {});
// The blue title ribbon of the pop-ups, its band centred on (0, 0).
std::shared_ptr<rt::Sprite> makeTitleRibbon(const std::string& title, double maxWidth = 560);
// A pop-up frame centred on (0, 0): a panel with a ribbon carrying the title
// across its top edge (no ribbon when the title is empty).
std::shared_ptr<rt::Sprite> makePopUpFrame(const std::string& title, double w, double h,
                                           const PanelStyle& style = {});
// A darkening veil over the whole 800 × 480 stage, drawn from (0, 0).
void drawVeil(rt::Graphics& g, double alpha = 0.45);
// A five-pointed star centred on (cx, cy).
void drawStar(rt::Graphics& g, double cx, double cy, double outer, double inner, double rotationDeg = -90);

}  // namespace art::widgets
