#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/MathFunctions.hpp"

int main(int argc, char** argv) {
  // Every test program keeps its saved games in a fresh folder of its own,
  // never in the player's.
  std::string dir = "/tmp/bv-test-XXXXXX";
  if (mkdtemp(dir.data())) setenv("XDG_DATA_HOME", dir.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The same numbers on every run; tests that need particular ones seed again.
  MathFunctions::seed(20261226);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
