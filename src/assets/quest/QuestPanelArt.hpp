#pragma once
// Layout of the quest panel and its list, shared by the painters and the code
// that wires them (stage coordinates: the panel covers the whole stage).
namespace art::quest {

constexpr double PANEL_CX = 400, PANEL_CY = 252, PANEL_W = 680, PANEL_H = 420;
constexpr double LEVEL_BTN_W = 96, LEVEL_BTN_H = 40;
constexpr double ROW_W = 600, ROW_H = 48;

// Centre of level button n (1..12): two rows of six.
inline double levelButtonX(int n) { return 135 + ((n - 1) % 6) * 106; }
inline double levelButtonY(int n) { return n <= 6 ? 100 : 148; }
// Centre of quest row r (1..4).
inline double rowY(int r) { return 208 + (r - 1) * 53; }
constexpr double ROW_X = 420;
constexpr double ROW_NUMBER_X = 96;
constexpr double OK_Y = 422;

}  // namespace art::quest
