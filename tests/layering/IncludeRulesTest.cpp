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
  std::vector<std::string> folders;  // folders or files under src/
  std::regex forbidden;              // matched against the included path
  std::vector<std::string> allowed;  // files (under src/) that may break it, each with its reason
};

const std::regex SCREENS(R"(^game/(mainmenu|equipment|livewell|market|ruvezuzivevad)/)");
// A screen, or a quest or achievement panel: everything in those two folders
// but the engines and the banners they show as their own children.
const std::regex SCREENS_AND_PANELS(
    R"(^game/(mainmenu|equipment|livewell|market|ruvezuzivevad)/|^game/(quest|achievement)/)"
    R"((?!(QuestManager|AchievementManager|BannerList|BannerSlide|PopUp_QuestNotification)\.hpp$))"
    R"((?!PopUp_AchievementNotification\.hpp$))");

std::vector<Rule> rules() {
  return {
      {"game state includes no screen",
       {"game/core", "game/quest", "game/achievement", "game/database"},
       SCREENS,
       // The shell builds, shows and hides the screens: it has to know them.
       {"game/core/Main.cpp"}},
      {"the data core calls no screen or panel",
       {"game/core", "game/database", "game/quest/QuestManager.hpp", "game/quest/QuestManager.cpp",
        "game/achievement/AchievementManager.hpp", "game/achievement/AchievementManager.cpp"},
       SCREENS_AND_PANELS,
       {"game/core/Main.cpp"}},
      {"art includes no game header", {"assets"}, std::regex(R"(^game/)"), {}},
      {"the shell's own pop-ups and the hub screens include no shell",
       {"game/core", "game/mainmenu"},
       std::regex(R"(^game/core/Main\.hpp$)"),
       // The shell itself, and the one place where the hub screens ask it for a service.
       {"game/core/Main.cpp", "game/mainmenu/HubServices.cpp"}},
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

// The files of a rule: every file of its folders, and its single files.
std::vector<fs::path> filesOf(const fs::path& root, const Rule& rule) {
  std::vector<fs::path> out;
  for (const auto& name : rule.folders) {
    const fs::path at = root / name;
    if (fs::is_regular_file(at)) out.push_back(at);
    if (!fs::is_directory(at)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(at))
      if (entry.is_regular_file()) out.push_back(entry.path());
  }
  return out;
}

std::vector<std::string> breaches(const fs::path& root, const Rule& rule) {
  std::vector<std::string> out;
  for (const auto& file : filesOf(root, rule)) {
    const std::string rel = fs::relative(file, root).generic_string();
    if (std::find(rule.allowed.begin(), rule.allowed.end(), rel) != rule.allowed.end()) continue;
    for (const auto& inc : includesOf(file))
      if (std::regex_search(inc, rule.forbidden)) out.push_back(rel + " includes " + inc);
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

TEST(IncludeRules, AnEngineCallingAPanelIsFound) {
  // The quest engine refreshing its list directly, a table opening a shop; the
  // engines' own banners and a panel reading its engine are fine.
  const fs::path root = fs::temp_directory_path() / ("bv-include-panels-" + std::to_string(::getpid()));
  for (const char* dir : {"game/quest", "game/achievement", "game/database"}) fs::create_directories(root / dir);
  std::ofstream(root / "game/quest/QuestManager.cpp")
      << "#include \"game/quest/PopUp_QuestNotification.hpp\"\n#include \"game/quest/QuestManagerUI.hpp\"\n";
  std::ofstream(root / "game/quest/QuestManagerUI.cpp") << "#include \"game/quest/QuestManager.hpp\"\n";
  std::ofstream(root / "game/achievement/AchievementManager.cpp")
      << "#include \"game/achievement/PopUp_AchievementNotification.hpp\"\n#include \"game/quest/BannerList.hpp\"\n";
  std::ofstream(root / "game/database/DatabaseFish.cpp")
      << "#include \"game/achievement/PopUp_AchievementList.hpp\"\n#include \"game/equipment/EquipmentShop.hpp\"\n";
  auto found = breaches(root, rules()[1]);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{
                       "game/database/DatabaseFish.cpp includes game/achievement/PopUp_AchievementList.hpp",
                       "game/database/DatabaseFish.cpp includes game/equipment/EquipmentShop.hpp",
                       "game/quest/QuestManager.cpp includes game/quest/QuestManagerUI.hpp",
                   }));
}

}  // namespace
