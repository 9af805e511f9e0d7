// The command line: what each run asks for, and what is answered before a
// window is ever sought.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/host/CommandLine.hpp"

using rt::CommandLine;
using Action = CommandLine::Action;

namespace {

// The name and version are passed in, so the answers below must be built from them.
const CommandLine::Program PROGRAM{"some-game", "2.3.4"};

// No code means that the run goes on; a code is the exit status to end with.
struct Answer {
  std::optional<int> code;
  std::string out, err;
};

Answer answer(const std::vector<std::string>& args) {
  Answer a;
  std::ostringstream out, err;
  a.code = CommandLine::parse(args).answer(PROGRAM, out, err);
  a.out = out.str();
  a.err = err.str();
  return a;
}

}  // namespace

TEST(CommandLine, EachRunGetsWhatItAskedFor) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::optional<bool> fullscreen;
    std::string refused;
  };
  // The later of two window options wins, while help beats version in either order. An unknown
  // argument beats them all, though a window option read before it stays set. Options match
  // exactly: other capitals or an added value are refused.
  const std::vector<Case> cases = {
      {{}, Action::Run, std::nullopt, ""},
      {{"--fullscreen"}, Action::Run, true, ""},
      {{"--window"}, Action::Run, false, ""},
      {{"--fullscreen", "--window"}, Action::Run, false, ""},
      {{"--help"}, Action::Help, std::nullopt, ""},
      {{"--version"}, Action::Version, std::nullopt, ""},
      {{"--version", "--help"}, Action::Help, std::nullopt, ""},
      {{"--help", "--version"}, Action::Help, std::nullopt, ""},
      {{"--fullscreen", "--bogus"}, Action::Refuse, true, "--bogus"},
      {{"--help", "-x"}, Action::Refuse, std::nullopt, "-x"},
      {{"--Help"}, Action::Refuse, std::nullopt, "--Help"},
      {{"--help=1"}, Action::Refuse, std::nullopt, "--help=1"},
      {{"savegame"}, Action::Refuse, std::nullopt, "savegame"},
      {{""}, Action::Refuse, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Brackets keep the arguments apart in the trace, so no argument and an empty one look
    // different.
    for (const auto& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    auto line = CommandLine::parse(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.fullscreen, c.fullscreen);
    EXPECT_EQ(line.refused, c.refused);
  }
}

// Status 0 goes with an answer and 2 with a refusal, and the stream not used must stay empty, so
// that a script can read stdout alone.
TEST(CommandLine, QuestionsAreAnsweredOnStdoutAndARefusalInOneLineOnStderr) {
  auto version = answer({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "some-game 2.3.4\n");
  EXPECT_EQ(version.err, "");

  auto help = answer({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  // Looks for parts only, so the wording around them may change. For both folders it wants the XDG
  // variable and the path under the home folder.
  for (const char* part : {"Usage: some-game", "--fullscreen", "--window", "--help", "--version", "F11", "Alt+Enter",
                           "$XDG_DATA_HOME/some-game/", "~/.local/share/some-game/",
                           "$XDG_CONFIG_HOME/some-game/window.conf", "~/.config/some-game/window.conf"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part << " missing from:\n" << help.out;

  auto refused = answer({"--fulscreen"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "some-game: unknown option '--fulscreen'; see 'some-game --help'\n");

  // A plain run prints nothing and gives no status, which tells the caller to carry on and start
  // the game.
  for (auto args : {std::vector<std::string>{}, {"--window"}}) {
    auto run = answer(args);
    EXPECT_FALSE(run.code.has_value());
    EXPECT_EQ(run.out + run.err, "");
  }
}
