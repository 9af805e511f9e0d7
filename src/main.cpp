// Answers the command line, then opens the game's window with the game's
// document class on its stage.
#include <iostream>

#include "assets/core/AppIconArt.hpp"
#include "game/core/Main.hpp"
#include "game/core/Settings.hpp"
#include "runtime/host/CommandLine.hpp"
#include "runtime/host/SdlHost.hpp"
#include "runtime/store/LocalStore.hpp"

int main(int argc, char** argv) {
  auto line = rt::CommandLine::parse(argc, argv);
  // A command line that yields an exit code ends the program here, before any window opens or the
  // store's folder is named.
  if (auto code = line.answer({Settings::PROGRAM_NAME, Settings::PROGRAM_VERSION}, std::cout, std::cerr)) return *code;
  rt::LocalStore::setFolderName(Settings::PROGRAM_NAME);
  rt::WindowOptions window;
  window.title = Settings::GAME_TITLE;
  window.programName = Settings::PROGRAM_NAME;
  window.windowClass = Settings::APPLICATION_ID;
  window.icon = [](int size) { return art::makeAppIcon(size); };
  window.settingsFolder = Settings::PROGRAM_NAME;
  window.fullscreen = line.fullscreen;
  // The game is handed over as a factory, so Main is built only when the host calls it, with the
  // store's folder name and window options already set.
  return rt::SdlHost::runGame([] { return std::make_shared<Main>(); }, window);
}
