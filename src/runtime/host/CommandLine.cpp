/*
 * Turns the program's arguments into a CommandLine value, then that value into text and an exit
 * code. The argc/argv form of parse feeds the vector form, and answer acts on the result, taking
 * its help text from usage. Parsing prints nothing itself: a refused option is only recorded, and
 * answer reports it.
 */
#include "runtime/host/CommandLine.hpp"

namespace rt {

// Help outranks version in either order: `--version --help` overwrites the action, while a
// `--version` after `--help` changes nothing. Of --fullscreen and --window, the last one given
// wins.
CommandLine CommandLine::parse(const std::vector<std::string>& args) {
  CommandLine line;
  for (const auto& arg : args) {
    if (arg == "--help") line.action = Action::Help;
    else if (arg == "--version" && line.action != Action::Help) line.action = Action::Version;
    else if (arg == "--fullscreen") line.fullscreen = true;
    else if (arg == "--window") line.fullscreen = false;
    else if (arg != "--version") {
      // Returning at once reports the first unknown option, and it overrides an earlier question:
      // `--help --foo` ends in Refuse.
      line.action = Action::Refuse;
      line.refused = arg;
      return line;
    }
  }
  return line;
}

CommandLine CommandLine::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program's name, not an option.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

std::string CommandLine::usage(const Program& p) {
  const std::string& n = p.name;
  return "Usage: " + n + " [--fullscreen | --window]\n"
         "       " + n + " --help | --version\n"
         "\n"
         "Options:\n"
         "  --fullscreen  start in fullscreen this time, whatever the window was left as\n"
         "  --window      start in a window this time, whatever the window was left as\n"
         "  --help        show this text and end\n"
         "  --version     show the version and end\n"
         "\n"
         "Keys:\n"
         "  F11, Alt+Enter  switch between the window and fullscreen\n"
         "\n"
         "Files:\n"
         "  $XDG_DATA_HOME/" + n + "/ (default ~/.local/share/" + n + "/)\n"
         "      the saved game\n"
         "  $XDG_CONFIG_HOME/" + n + "/window.conf (default ~/.config/" + n + "/window.conf)\n"
         "      the window's size, and whether it is maximized or fullscreen\n";
}

std::optional<int> CommandLine::answer(const Program& program, std::ostream& out, std::ostream& err) const {
  switch (action) {
    case Action::Run: return std::nullopt;
    case Action::Help: out << usage(program); return 0;
    case Action::Version: out << program.name << ' ' << program.version << '\n'; return 0;
    case Action::Refuse:
      err << program.name << ": unknown option '" << refused << "'; see '" << program.name << " --help'\n";
      return 2;
  }
  return std::nullopt;
}

}  // namespace rt
