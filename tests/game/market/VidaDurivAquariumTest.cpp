// The park aquariums: which species each tank shows for a set of catches, the
// places drawn for them, the six-fish limit, and the park filling the tanks on
// show and emptying them on hide and on a reset.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/market/VidaDurivAquarium.hpp"
#include "ParkFixture.hpp"

namespace {

constexpr int FRESH = VidaDurivAquarium::ID_FISH_WATER_TYPE_FRESH_WATER;
constexpr int SALT = VidaDurivAquarium::ID_FISH_WATER_TYPE_SALT_WATER;

std::vector<int> speciesIn(const VidaDurivAquarium& tank) {
  std::vector<int> ids;
  for (int i = 0; i < tank.getNumberOfAquariumFish(); ++i) ids.push_back(tank.getAquariumFish(i)->idFish);
  return ids;
}

void caught(int fish, int normal, int monster = 0) {
  auto& table = DatabaseFish::getInstance();
  table.arrayOfNumberOfFishCatched->set(fish - 1, normal + monster);
  table.arrayOfNumberOfMonsterFishCatched->set(fish - 1, monster);
}

TEST(VidaDurivAquariumTest, SpeciesShownForASetOfCatches) {
  struct Case {
    const char* what;
    std::function<void()> catches;
    std::vector<int> fresh, salt;
  } cases[] = {
      {"nothing caught", [] {}, {}, {}},
      {"lake and river at normal size only", [] { for (int f : {3, 10, 1, 5}) caught(f, 4); }, {}, {}},
      {"a monster each of two river and lake species", [] { caught(18, 0, 1); caught(16, 2, 1); }, {16, 18}, {}},
      {"one beach fish of any size", [] { caught(20, 1); }, {}, {20}},
      {"a sea monster counts as caught", [] { caught(13, 0, 1); }, {}, {13}},
      {"every species as a monster", [] { ParkStage::catchEverything(); }, {1, 3, 5, 8, 10, 14}, {2, 4, 6, 7, 9, 11}},
      {"every sea species, one lake monster",
       [] {
         for (int f : {2, 4, 6, 7, 9, 11, 12, 13, 19, 20}) caught(f, 1);
         caught(3, 0, 1);
       },
       {3}, {2, 4, 6, 7, 9, 11}},
  };
  for (const auto& c : cases) {
    ParkStage s;
    c.catches();
    auto fresh = std::make_shared<VidaDurivAquarium>();
    auto salt = std::make_shared<VidaDurivAquarium2>();
    s.stage->addChild(fresh);
    s.stage->addChild(salt);
    fresh->activateFish(FRESH);
    salt->activateFish(SALT);
    EXPECT_EQ(speciesIn(*fresh), c.fresh) << c.what;
    EXPECT_EQ(speciesIn(*salt), c.salt) << c.what;
    // The water type decides, not the class: the second tank fills fresh water the same way.
    auto other = std::make_shared<VidaDurivAquarium2>();
    other->activateFish(FRESH);
    EXPECT_EQ(speciesIn(*other), c.fresh) << c.what;
    other->activateFish(3);  // no such water: nothing more
    EXPECT_EQ(speciesIn(*other), c.fresh) << c.what;
  }
}

TEST(VidaDurivAquariumTest, PlacesFollowTheRegionsOfEachTank) {
  ParkStage s;
  bool seen[2][2] = {};
  for (int i = 0; i < 2000; ++i) {
    double x = 0, y = 0;
    VidaDurivAquarium::drawFishPosition(FRESH, x, y);
    ASSERT_GE(x, 20);
    ASSERT_LE(x, 69);
    const bool upper = y <= 114;
    seen[0][upper] = true;
    if (upper) {
      ASSERT_GE(y, 95);
    } else {
      ASSERT_GE(y, 120);
      ASSERT_LE(y, 138);
      if (x <= 22) {
        ASSERT_EQ(y, 120);
      }
    }
    VidaDurivAquarium::drawFishPosition(SALT, x, y);
    const bool left = x <= 119;
    seen[1][left] = true;
    if (left) {
      ASSERT_GE(x, 90);
      ASSERT_GE(y, 155);
      ASSERT_LE(y, 168);
      if (x <= 91) {
        ASSERT_EQ(y, 155);
      }
    } else {
      ASSERT_GE(x, 125);
      ASSERT_LE(x, 149);
      ASSERT_GE(y, 157);
      ASSERT_LE(y, 170);
      if (x <= 126) {
        ASSERT_EQ(y, 170);
      }
    }
  }
  for (auto& tank : seen) EXPECT_TRUE(tank[0] && tank[1]) << "both regions of both tanks are used";
}

// Every species at the far corners of its tank's regions, facing either way,
// stays under the glass of that tank.
TEST(VidaDurivAquariumTest, EveryPictureStaysInsideItsTank) {
  ParkStage s;
  struct Corner {
    double x, y;
  };
  const std::vector<Corner> fresh = {{20, 95}, {69, 95}, {20, 120}, {69, 138}, {69, 114}};
  const std::vector<Corner> salt = {{90, 155}, {119, 168}, {125, 170}, {149, 157}, {149, 170}};
  for (int water : {FRESH, SALT}) {
    std::shared_ptr<VidaDurivAquarium> tank =
        water == FRESH ? std::make_shared<VidaDurivAquarium>() : std::make_shared<VidaDurivAquarium2>();
    s.stage->addChild(tank);
    auto glass = tank->find<rt::DisplayObject>("aquariumGlass_mc");
    ASSERT_TRUE(glass);
    const rt::Rect under = glass->getBounds(tank.get());
    for (int fish = 1; fish <= 20; ++fish)
      for (const auto& c : water == FRESH ? fresh : salt)
        for (int turn = 0; turn < 2; ++turn) {
          tank->attachAquariumFish(fish, c.x, c.y);
          auto picture = tank->getAquariumFish(tank->getNumberOfAquariumFish() - 1);
          if (turn) picture->setScaleX(-picture->scaleX());
          const rt::Rect b = picture->getBounds(tank.get());
          EXPECT_GE(b.x, under.x) << fish << " at " << c.x << "," << c.y;
          EXPECT_LE(b.x + b.width, under.x + under.width) << fish << " at " << c.x << "," << c.y;
          EXPECT_GE(b.y, under.y) << fish << " at " << c.x << "," << c.y;
          EXPECT_LE(b.y + b.height, under.y + under.height) << fish << " at " << c.x << "," << c.y;
          tank->removeAllAquariumFishs();
        }
  }
}

TEST(VidaDurivAquariumTest, StillPicturesUnderTheGlassCachedAndAtMostSix) {
  ParkStage s;
  ParkStage::catchEverything();
  auto tank = std::make_shared<VidaDurivAquarium>();
  s.stage->addChild(tank);
  tank->attachAquariumFish(18, 40, 100);
  tank->activateFish(FRESH);  // adds to what is there, stops at six in all
  EXPECT_EQ(speciesIn(*tank), (std::vector<int>{18, 1, 3, 5, 8, 10}));
  tank->activateFish(FRESH);
  EXPECT_EQ(tank->getNumberOfAquariumFish(), 6);
  // The glass lies over the fish layer; every direct part is a cached bitmap.
  auto layer = tank->getFishLayer();
  auto glass = tank->find<rt::DisplayObject>("aquariumGlass_mc");
  ASSERT_TRUE(glass && glass->parent());
  EXPECT_GT(tank->getChildIndex(glass->parent()), tank->getChildIndex(layer.get()));
  for (const auto& child : tank->children()) EXPECT_TRUE(child->cacheAsBitmap());
  // Each picture: its species' frame, the normal size, scale 0.7 either way, and nothing playing.
  std::function<bool(const rt::DisplayObject&)> anythingPlays = [&](const rt::DisplayObject& o) {
    if (auto* mc = dynamic_cast<const rt::MovieClip*>(&o); mc && mc->isPlaying() && mc->totalFrames() > 1) return true;
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
      for (const auto& k : c->children())
        if (anythingPlays(*k)) return true;
    return false;
  };
  for (int i = 0; i < 6; ++i) {
    auto f = tank->getAquariumFish(i);
    auto species = f->getChild<rt::MovieClip>("fish_mc");
    ASSERT_TRUE(species);
    EXPECT_EQ(species->currentFrame(), f->idFish);
    EXPECT_EQ(species->getChild<rt::MovieClip>("fish_mc")->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(std::abs(f->scaleX()), 0.7);
    EXPECT_DOUBLE_EQ(f->scaleY(), 0.7);
  }
  s.seconds(2);
  EXPECT_FALSE(anythingPlays(*tank));
  tank->removeAllAquariumFishs();
  EXPECT_EQ(layer->numChildren(), 0);
  tank->removeAllAquariumFishs();  // emptying an empty tank does nothing
  EXPECT_EQ(tank->getNumberOfAquariumFish(), 0);
}

TEST(VidaDurivAquariumTest, ParkFillsOnShowAndEmptiesOnHideAndOnReset) {
  ParkStage s;
  caught(3, 0, 1);
  caught(6, 1);
  auto& park = s.openPark(10);
  auto fresh = park.getAquarium(1);
  auto salt = park.getAquarium(2);
  ASSERT_TRUE(fresh && salt);
  EXPECT_EQ(speciesIn(*fresh), (std::vector<int>{3}));
  EXPECT_EQ(speciesIn(*salt), (std::vector<int>{6}));
  park.hide();
  EXPECT_EQ(fresh->getNumberOfAquariumFish() + salt->getNumberOfAquariumFish(), 0);
  caught(10, 0, 2);  // caught while the park was hidden: seen at the next showing
  park.show();
  EXPECT_EQ(speciesIn(*fresh), (std::vector<int>{3, 10}));
  park.show();  // shown again without a hide: no species twice
  EXPECT_EQ(speciesIn(*fresh), (std::vector<int>{3, 10}));
  // A new game empties the tanks through the park (the park links itself to the reset).
  EnviroZEL::getInstance();
  s.state().resetAllData();
  EXPECT_EQ(fresh->getNumberOfAquariumFish() + salt->getNumberOfAquariumFish(), 0);
}

}  // namespace
