#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  // Every test program keeps its saved games in a fresh folder of its own,
  // never in the player's.
  std::string dir = "/tmp/bv-test-XXXXXX";
  if (mkdtemp(dir.data())) setenv("XDG_DATA_HOME", dir.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
