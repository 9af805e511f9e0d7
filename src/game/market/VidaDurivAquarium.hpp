#pragma once
// A park aquarium: still pictures of the species the player has caught, at most
// six. The fresh-water tank shows lake and river species of which a monster was
// caught, the salt-water tank beach and ocean species caught at any size. The
// park fills both each time it is shown and empties them when it is hidden.
//
// The fish live in a layer of their own under the glass layer, which holds the
// drawn glass front (aquariumGlass_mc), so the glass covers them. Both layers
// and the drawn parts are cached as bitmaps: nothing in a tank moves.
#include <memory>
#include <vector>

#include "game/core/PopUpList.hpp"
#include "game/market/AquariumFish.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"

class VidaDurivAquarium : public rt::MovieClip {
 public:
  static constexpr int ID_FISH_WATER_TYPE_FRESH_WATER = 1;
  static constexpr int ID_FISH_WATER_TYPE_SALT_WATER = 2;
  static constexpr int NUMBER_OF_MAX_FISH_ATTACHED = 6;
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  VidaDurivAquarium();

  // Adds every qualifying species, lowest FishId first, until the tank holds six.
  void activateFish(int idWaterType);
  // Whether a species belongs in a tank of the water type by the catches so far.
  static bool isFishQualified(int idWaterType, int idFish);
  // A place in the tank for a new fish: a region, then x, then y, drawn in that order.
  static void drawFishPosition(int idWaterType, double& x, double& y);

  void attachAquariumFish(int idFish, double x, double y);
  std::shared_ptr<AquariumFish> getAquariumFish(int index = 0) const;
  int getNumberOfAquariumFish() const;
  void removeAllAquariumFishs();
  const std::shared_ptr<rt::Sprite>& getFishLayer();

 protected:
  explicit VidaDurivAquarium(const char* artName);

 private:
  void init();
  void buildLayers();

  std::shared_ptr<rt::Sprite> fishContainer, glassContainer;
  PopUpList<AquariumFish> arrayOfAquariumFishs;
};

// The second tank: the same constants, parts and behaviour under its own drawing.
class VidaDurivAquarium2 : public VidaDurivAquarium {
 public:
  VidaDurivAquarium2();
};
