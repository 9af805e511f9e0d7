// The forty swimming-fish holders, FlappyFish<FishId>_<SizeId + 1>: the normal
// and the monster of every species, facing the way they swim (left). The monster
// Arowana holds its drawing without a named child.
#include <string>

#include "assets/common/FishPainter.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

bool registerAll() {
  for (int id = 1; id <= art::FISH_SPECIES; ++id) {
    for (int size : {art::FISH_SIZE_NORMAL, art::FISH_SIZE_MONSTER}) {
      std::string name = "ruvezuzivevad.flappyfish.FlappyFish" + std::to_string(id) + "_" + std::to_string(size + 1);
      std::string child = (id == 1 && size == art::FISH_SIZE_MONSTER) ? "" : "fish_mc";
      rt::ClassRegistry::instance().add(name, [id, size, child](rt::MovieClip& mc) {
        mc.place(1, 1, child, [id, size] { return art::makeFishSwimClip(id, size); });
      });
    }
  }
  return true;
}

const bool registered = registerAll();

}  // namespace
