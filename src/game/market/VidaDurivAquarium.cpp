/*
 * Fills a park tank with pictures of the species that qualify for its water type and empties it
 * again. activateFish walks the fish ids, asks isFishQualified, draws a place and attaches each
 * picture to the fish layer. buildLayers makes the layers once, either when the tank reaches the
 * stage or when the first fish needs them. Both tank classes share this code and differ only in
 * the name of the drawing they are painted with.
 */
#include "game/market/VidaDurivAquarium.hpp"

#include "game/core/MathFunctions.hpp"
#include "game/database/DatabaseFish.hpp"
#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS("market.VidaDurivAquarium", VidaDurivAquarium);
RT_REGISTER_CLASS("market.VidaDurivAquarium2", VidaDurivAquarium2);

namespace {
int R(double n) { return MathFunctions::getRandom(n); }
}  // namespace

VidaDurivAquarium::VidaDurivAquarium() : VidaDurivAquarium("market.VidaDurivAquarium") {}
VidaDurivAquarium2::VidaDurivAquarium2() : VidaDurivAquarium("market.VidaDurivAquarium2") {}

VidaDurivAquarium::VidaDurivAquarium(const char* artName) {
  rt::ClassRegistry::instance().paint(artName, *this);
  gotoAndStop(1);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

void VidaDurivAquarium::init() {
  buildLayers();
  // Runs after buildLayers so that the two new layers are among the children being cached.
  for (const auto& child : children()) child->setCacheAsBitmap(true);
}

// The layers come on first need as well: the park may fill a tank before the
// tank itself has been put on stage.
void VidaDurivAquarium::buildLayers() {
  // fishContainer doubles as the "already built" mark, so init and getFishLayer may come in either
  // order.
  if (fishContainer) return;
  fishContainer = std::make_shared<rt::Sprite>();
  glassContainer = std::make_shared<rt::Sprite>();
  fishContainer->setMouseEnabled(false);
  fishContainer->setMouseChildren(false);
  glassContainer->setMouseEnabled(false);
  glassContainer->setMouseChildren(false);
  addChild(fishContainer);
  // Added after the fish layer, which puts the glass on top of the fish.
  addChild(glassContainer);
  if (auto glass = getChildByName("aquariumGlass_mc")) glassContainer->addChild(glass);
}

const std::shared_ptr<rt::Sprite>& VidaDurivAquarium::getFishLayer() {
  buildLayers();
  return fishContainer;
}

bool VidaDurivAquarium::isFishQualified(int water, int fish) {
  const auto& table = DatabaseFish::getInstance();
  const int living = table.getIdEnvironmentLiving(fish);
  if (water == ID_FISH_WATER_TYPE_FRESH_WATER)
    return (living == DatabaseFish::ID_ENVIRONMENT_LIVING_LAKE || living == DatabaseFish::ID_ENVIRONMENT_LIVING_RIVER) &&
           table.isMonsterFishFound(fish);
  if (water == ID_FISH_WATER_TYPE_SALT_WATER)
    return (living == DatabaseFish::ID_ENVIRONMENT_LIVING_BEACH || living == DatabaseFish::ID_ENVIRONMENT_LIVING_OCEAN) &&
           table.isFishFound(fish);
  return false;
}

// The height of a slanted region depends on the x just drawn, so x must come first. Fresh water
// with x 45 gives 20 * 25 / 50, so y is 120 + R(10). Salt water with x 105 gives 7.5, cut to 7, so
// y is 155 + R(7); with x 135 in the second region y is 170 - R(6).
void VidaDurivAquarium::drawFishPosition(int water, double& x, double& y) {
  // Each tank has two regions of the floor; the slanted ones follow the glass.
  const bool second = R(2) == 1;
  if (water == ID_FISH_WATER_TYPE_FRESH_WATER) {
    x = 20 + R(50);
    y = second ? 120 + R(static_cast<int>(20 * (x - 20) / 50)) : 95 + R(20);
  } else {
    if (!second) {
      x = 90 + R(30);
      y = 155 + R(static_cast<int>(15 * (x - 90) / 30));
    } else {
      x = 125 + R(25);
      y = 170 - R(static_cast<int>(15 * (x - 125) / 25));
    }
  }
}

void VidaDurivAquarium::activateFish(int water) {
  if (water != ID_FISH_WATER_TYPE_FRESH_WATER && water != ID_FISH_WATER_TYPE_SALT_WATER) return;
  for (int fish = 1; fish <= DatabaseFish::NUMBER_OF_FISH; ++fish) {
    // Fish already in the tank count towards the limit, and species are not checked for
    // duplicates, so empty the tank before filling it anew.
    if (getNumberOfAquariumFish() >= NUMBER_OF_MAX_FISH_ATTACHED) return;
    if (!isFishQualified(water, fish)) continue;
    double x = 0, y = 0;
    drawFishPosition(water, x, y);
    attachAquariumFish(fish, x, y);
  }
}

void VidaDurivAquarium::attachAquariumFish(int fish, double x, double y) {
  arrayOfAquariumFishs.attach(*getFishLayer(), std::make_shared<AquariumFish>(fish, x, y));
}

std::shared_ptr<AquariumFish> VidaDurivAquarium::getAquariumFish(int index) const {
  return arrayOfAquariumFishs.get(index);
}

int VidaDurivAquarium::getNumberOfAquariumFish() const { return arrayOfAquariumFishs.count(); }

void VidaDurivAquarium::removeAllAquariumFishs() {
  // Without a layer no fish was ever attached, since attaching goes through getFishLayer.
  if (fishContainer) arrayOfAquariumFishs.removeAll(*fishContainer);
}
