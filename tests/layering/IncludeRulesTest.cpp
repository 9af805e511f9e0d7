// The layers of the code, read from the includes: the game state stands below
// the screens, and the art knows nothing of the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rule {
  const char* name;
  std::vector<std::string> folders;  // under src/
  std::regex forbidden;              // matched against the included path
  std::vector<std::string> allowed;  // files (under src/) that may break it, each with its reason
};

const std::regex SCREENS(R"(^game/(mainmenu|equipment|livewell|market|ruvezuzivevad)/)");

std::vector<Rule> rules() {
  return {
      {"game state includes no screen",
       {"game/core", "game/quest", "game/achievement", "game/database"},
       SCREENS,
       // The shell builds, shows and hides the screens: it has to know them.
       {"game/core/Main.cpp"}},
      {"art includes no game header", {"assets"}, std::regex(R"(^game/)"), {}},
  };
}

fs::path sourceRoot() {
  const char* dir = std::getenv("BV_SOURCE_DIR");
  return fs::path(dir ? dir : ".") / "src";
}

// The quoted includes of a file.
std::vector<std::string> includesOf(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::ifstream in(file);
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, include)) out.push_back(m[1]);
  return out;
}

std::vector<std::string> breaches(const fs::path& root, const Rule& rule) {
  std::vector<std::string> out;
  for (const auto& folder : rule.folders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      if (std::find(rule.allowed.begin(), rule.allowed.end(), rel) != rule.allowed.end()) continue;
      for (const auto& inc : includesOf(entry.path()))
        if (std::regex_search(inc, rule.forbidden)) out.push_back(rel + " includes " + inc);
    }
  }
  return out;
}

TEST(IncludeRules, EveryLayerKeepsToItsOwn) {
  const fs::path root = sourceRoot();
  ASSERT_TRUE(fs::exists(root / "game/core")) << "no sources at " << root;
  for (const auto& rule : rules()) {
    auto found = breaches(root, rule);
    EXPECT_TRUE(found.empty()) << rule.name << ":\n  " << [&] {
      std::string all;
      for (auto& f : found) all += f + "\n  ";
      return all;
    }();
  }
}

TEST(IncludeRules, ABreachIsFound) {
  // A scratch tree with one offending include and one allowed file.
  const fs::path root = fs::temp_directory_path() / ("bv-include-rules-" + std::to_string(::getpid()));
  fs::create_directories(root / "game/core");
  std::ofstream(root / "game/core/Bad.cpp") << "#include \"game/core/Fine.hpp\"\n  #include \"game/market/Stand.hpp\"\n";
  std::ofstream(root / "game/core/Main.cpp") << "#include \"game/market/EnviroZEL.hpp\"\n";
  auto found = breaches(root, rules()[0]);
  fs::remove_all(root);
  EXPECT_EQ(found, std::vector<std::string>{"game/core/Bad.cpp includes game/market/Stand.hpp"});
}

}  // namespace
