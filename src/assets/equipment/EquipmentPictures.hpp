#pragma once
// Pictures of the equipment items (EquipmentId 1..17), of the shop's item
// card and of its blocker plate; the shop, the purchase question and the
// loadout picker draw from here so an item looks the same everywhere.
#include <cstdint>
#include <memory>

#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"

namespace art::equipment {

constexpr int NUMBER_OF_ITEMS = 17;
constexpr double CARD_W = 112, CARD_H = 96;

// The item's picture centred on (0, 0), about `size` across.
void drawItemPicture(rt::Graphics& g, int equipmentId, double size);
// A clip of 17 frames, frame n showing item n's picture.
std::shared_ptr<rt::MovieClip> makeItemPictureClip(double size);
// The shop card of an item: frame 1 on the shelf, frame 2 lifted and glowing.
std::shared_ptr<rt::MovieClip> makeItemCard(int equipmentId);
// A slot of the loadout picker for an item (-1: the regular rod): frame 1
// owned, frame 2 in use, frame 3 not owned.
std::shared_ptr<rt::MovieClip> makeLoadoutSlot(int equipmentId);
// The plate drawn over a place whose item is not for sale.
std::shared_ptr<rt::MovieClip> makeBlockerPlate();

}  // namespace art::equipment
