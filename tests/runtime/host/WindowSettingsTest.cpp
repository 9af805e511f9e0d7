// The remembered window: what is written is what is read back, and a file
// that is not a whole, sensible one gives the default window and a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "WindowSettingsPrint.hpp"
#include "runtime/host/WindowSettings.hpp"
#include "support/TestFolder.hpp"

namespace fs = std::filesystem;

namespace {

// The "game" folder is not made here, so a test that writes nothing starts with neither the file
// nor its folder.
class WindowSettingsTest : public ::testing::Test {
 protected:
  // Makes the parent folder first, as a stream does not create one. The temporary stream closes at
  // the end of the statement, so a load right after sees the whole text.
  void write(const std::string& text) const {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Must stay declared before the file path, whose initializer uses it: members are initialized in
  // order of declaration.
  testfolder::TestFolder folder{"bv-window"};
  std::string file = (folder.path() / "game" / "window.conf").string();
};

using testfolder::EnvVar;

}  // namespace

TEST_F(WindowSettingsTest, WhatIsSavedIsReadBackAndAMissingFileIsTheDefaultSilently) {
  auto missing = rt::WindowSettings::load(file);
  EXPECT_EQ(missing.settings, rt::WindowSettings{});
  EXPECT_EQ(missing.damage, "");

  // All three go to the same path, so the second and third saves also have to replace an existing
  // file.
  for (rt::WindowSettings s : {rt::WindowSettings{1000, 700, false, true}, rt::WindowSettings{400, 240, true, false},
                               rt::WindowSettings{16384, 16384, true, true}}) {
    std::string why;
    ASSERT_TRUE(s.save(file, why)) << why;
    auto loaded = rt::WindowSettings::load(file);
    EXPECT_EQ(loaded.damage, "");
    EXPECT_EQ(loaded.settings, s) << s.text();
  }
  // Nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator{}), 1);
}

TEST_F(WindowSettingsTest, TheFileLiesInTheUsersConfigurationFolder) {
  {
    EnvVar xdg("XDG_CONFIG_HOME", "/somewhere/conf");
    EXPECT_EQ(rt::WindowSettings::pathIn("game"), "/somewhere/conf/game/window.conf");
  }
  // HOME stays the same for all three rounds, so the fallback alone decides the path. The cast on
  // the null pointer gives the list one element type, which it needs to compile.
  EnvVar home("HOME", "/home/player");
  // Unset, empty or relative, the variable is not to be used.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/conf"}) {
    EnvVar xdg("XDG_CONFIG_HOME", value);
    EXPECT_EQ(rt::WindowSettings::pathIn("game"), "/home/player/.config/game/window.conf");
  }
}

TEST_F(WindowSettingsTest, ADamagedFileGivesTheDefaultAndSaysWhy) {
  const std::string whole = rt::WindowSettings{1000, 700, true, true}.text();
  // Most entries spoil one thing in an otherwise good file: a size out of range, a number too big
  // for 64 bits, a unit after the digits, a missing value, a repeated or an unknown key. The split
  // after \x7f is needed because the E of ELF is a hex digit and would be read as part of the
  // escape.
  std::vector<std::string> damaged = {
      "",
      "\x7f" "ELF\x02\x01\x01 garbage \xff\xfe",
      "width=1000 height=700",
      "width=0\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=-800\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=100000\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=1000\nheight=99999999999999999999\nmaximized=false\nfullscreen=false\n",
      "width=1000\nheight=10\nmaximized=false\nfullscreen=false\n",
      "width=1000px\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=1000\nheight=700\nmaximized=yes\nfullscreen=false\n",
      "width=1000\nwidth=900\nheight=700\nmaximized=false\nfullscreen=false\n",
      "width=1000\nheight=700\nmaximized=false\nfullscreen=false\nvolume=3\n",
      std::string(10000, 'w'),
  };
  // Cut short anywhere before its last line is complete.
  for (std::size_t n : {whole.size() - 3, whole.size() / 2, std::size_t{7}}) damaged.push_back(whole.substr(0, n));
  for (const auto& text : damaged) {
    // Cut to 80 characters so that the entry of 10000 letters does not flood a failure message.
    SCOPED_TRACE("file: " + text.substr(0, 80));
    write(text);
    auto loaded = rt::WindowSettings::load(file);
    EXPECT_NE(loaded.damage, "");
    // Nothing is salvaged: with width=0 and height=700 the good height is dropped too, and every
    // field is the default.
    EXPECT_EQ(loaded.settings, rt::WindowSettings{});
  }
  // A file without its last newline is still whole.
  write(whole.substr(0, whole.size() - 1));
  EXPECT_EQ(rt::WindowSettings::load(file).damage, "");
}

TEST_F(WindowSettingsTest, ADamagedFileIsWrittenWholeAtTheNextSave) {
  write("width=garbage");
  ASSERT_NE(rt::WindowSettings::load(file).damage, "");
  rt::WindowSettings s{900, 600, false, false};
  std::string why;
  ASSERT_TRUE(s.save(file, why)) << why;
  auto loaded = rt::WindowSettings::load(file);
  EXPECT_EQ(loaded.damage, "");
  EXPECT_EQ(loaded.settings, s);
}

TEST_F(WindowSettingsTest, AFolderInThePlaceOfTheFileIsDamageAndAFailedWriteNotACrash) {
  // The child makes the folder non-empty, so it can be neither replaced by a rename nor removed by
  // a plain delete, and its survival shows that the save left the folder alone.
  fs::create_directories(fs::path(file) / "inside");
  auto loaded = rt::WindowSettings::load(file);
  EXPECT_NE(loaded.damage, "");
  EXPECT_EQ(loaded.settings, rt::WindowSettings{});
  std::string why;
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_FALSE((rt::WindowSettings{900, 600, false, false}.save(file, why)));
  EXPECT_NE(why, "");
  EXPECT_TRUE(fs::is_directory(fs::path(file) / "inside"));
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}
