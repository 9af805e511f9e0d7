// The seller figures: head_mc with the 18 heads, shirt_mc and apron_mc with the
// four seller colours. The small form (on a stand body) keeps its parts in
// seller_mc; the large form (stand pop-up) holds them directly.
#include "assets/market/ParkPeople.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace {

using art::park::SELLER_COLOURS;
using art::park::SELLER_HEADS;

std::shared_ptr<rt::MovieClip> partClip(int frames, const std::function<void(rt::Graphics&, int)>& draw) {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(frames);
  for (int f = 1; f <= frames; ++f) clip->placeShape(f, f, [draw, f](rt::Graphics& g) { draw(g, f); });
  clip->gotoAndStop(1);
  return clip;
}

// The three parts of a seller at a scale; the shoulders sit at y = -22 × scale.
void placeParts(rt::MovieClip& into, double scale) {
  into.setTotalFrames(1);
  into.place(1, 1, "shirt_mc", [scale] {
    return partClip(4, [scale](rt::Graphics& g, int f) { art::park::drawSellerShirt(g, SELLER_COLOURS[f], scale); });
  });
  into.place(1, 1, "apron_mc", [scale] {
    return partClip(4, [scale](rt::Graphics& g, int f) { art::park::drawSellerApron(g, SELLER_COLOURS[f], scale); });
  });
  into.place(1, 1, "head_mc", [scale] {
    return partClip(18, [scale](rt::Graphics& g, int f) {
      art::park::drawHeadFront(g, SELLER_HEADS[f - 1], 0, -32 * scale, 10 * scale);
    });
  });
  into.gotoAndStop(1);
}

RT_REGISTER_ART("market.SellerOfStandIso", [](rt::MovieClip& mc) {
  mc.setTotalFrames(1);
  mc.place(1, 1, "seller_mc", [] {
    auto seller = std::make_shared<rt::MovieClip>();
    placeParts(*seller, 0.62);
    return seller;
  });
  mc.gotoAndStop(1);
});

RT_REGISTER_ART("market.SellerOfStand", [](rt::MovieClip& mc) { placeParts(mc, 3.2); });

}  // namespace
