#pragma once
// The load-complete marker on the shell's third frame: the moment it is put on
// the stage it reports, bubbling, that the game is loaded.
#include "runtime/display/MovieClip.hpp"

class PreloaderCatcher : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_THIS_GAME_IS_LOADED_PERFECTLY = "EVENT_THIS_GAME_IS_LOADED_PERFECTLY";
  PreloaderCatcher();
};
