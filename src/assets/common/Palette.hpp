/*
 * Holds the shared colours as compile-time 0xRRGGBB numbers with no alpha byte; opacity goes
 * separately to the fill calls. The widget code takes its highlights, rims and pressed tones from
 * these values through shade(), so changing one entry also shifts the gradients built on it.
 */
#pragma once
// The game's colours, shared by every drawing so that screens look of a piece.
#include <cstdint>

namespace art::palette {

// Sky and water
constexpr std::uint32_t SKY_TOP = 0x5EC8F2;
constexpr std::uint32_t SKY_BOTTOM = 0xBFEBFF;
constexpr std::uint32_t WATER_LIGHT = 0x3FB6D9;
constexpr std::uint32_t WATER_MID = 0x1F86B8;
constexpr std::uint32_t WATER_DEEP = 0x0D4E80;
constexpr std::uint32_t FOAM = 0xE9FBFF;
// Land
constexpr std::uint32_t SAND = 0xF2D79B;
constexpr std::uint32_t SAND_SHADE = 0xD9B573;
constexpr std::uint32_t GRASS = 0x7CC65A;
constexpr std::uint32_t GRASS_SHADE = 0x4F9A3C;
constexpr std::uint32_t WOOD = 0xA8703F;
constexpr std::uint32_t WOOD_DARK = 0x6E4423;
constexpr std::uint32_t ROCK = 0x8E9AA3;
// Interface
constexpr std::uint32_t PANEL = 0xFFF4DC;
constexpr std::uint32_t PANEL_EDGE = 0x8A5A2B;
// Default face colour of ButtonStyle. drawButtonFace computes the hover face, the pressed face and
// the rim from whichever face colour it gets.
constexpr std::uint32_t BUTTON = 0xFFB636;
constexpr std::uint32_t BUTTON_EDGE = 0xC26D12;
constexpr std::uint32_t BUTTON_GREEN = 0x5DBB46;
constexpr std::uint32_t BUTTON_RED = 0xE5533D;
constexpr std::uint32_t BUTTON_BLUE = 0x3E9BE0;
constexpr std::uint32_t TEXT_DARK = 0x3B2A1A;
constexpr std::uint32_t TEXT_LIGHT = 0xFFFFFF;
constexpr std::uint32_t GOLD = 0xFFD23F;
constexpr std::uint32_t GOLD_DARK = 0xB8860B;
constexpr std::uint32_t LOCK = 0x55606B;
constexpr std::uint32_t SHADOW = 0x000000;  // use with alpha 0.25

}  // namespace art::palette
