#pragma once
// What the program was asked on its command line: --help, --version, and
// --fullscreen or --window for this run only. It is read before any window
// or display is sought, so a question or a typo never opens a window.
//
// Easy to get wrong: anything not understood ends the program with exit code
// 2 and one line on stderr naming it; it is never passed over, or a player's
// typo would start the game in a way they did not ask for.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rt {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::optional<bool> fullscreen;  // nothing: as the window was left
  std::string refused;             // the option not understood

  static CommandLine parse(const std::vector<std::string>& args);
  static CommandLine parse(int argc, const char* const* argv);

  // What the program names itself and keeps its files under.
  struct Program {
    std::string name;
    std::string version;
  };
  // Answers --help, --version and a refused option on `out` and `err`; the
  // exit code when the program ends here, nothing when the game runs.
  std::optional<int> answer(const Program& program, std::ostream& out, std::ostream& err) const;
  static std::string usage(const Program& program);
};

}  // namespace rt
