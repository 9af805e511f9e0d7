// Opens the game's window with the game's document class on its stage.
#include "game/core/Main.hpp"
#include "runtime/host/SdlHost.hpp"

int main() {
  return rt::SdlHost::runGame([] { return std::make_shared<Main>(); });
}
