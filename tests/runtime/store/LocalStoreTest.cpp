/*
 * Checks that fields flushed by one store are found by a later open of the same name, and that
 * neither a broken file nor a failed write costs the player what was on disk. The fixture points
 * XDG_DATA_HOME at a fresh folder and names the store folder before a test opens anything. Tests
 * then make trouble directly in that folder, with hand-written files, permissions or folders in
 * the way, and compare the store's own report with the files found there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/store/LocalStore.hpp"

namespace fs = std::filesystem;

namespace {

// Each test gets a store folder of its own, through XDG_DATA_HOME as players
// have it, under the folder the program names.
class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    base = fs::temp_directory_path() / ("bv-store-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returns.
    oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    rt::LocalStore::setFolderName("store-test");
    dir = base / "store-test";
  }
  void TearDown() override {
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    std::error_code ec;
    // A test that stops while the folder is read-only would otherwise block the removal below. The
    // error code keeps a store folder that was never created from throwing.
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(base);
  }
  // Sorted because a directory is listed in no fixed order. The store folder must exist, or the
  // iterator throws.
  std::vector<fs::path> filesInFolder() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path base, dir;
  std::string oldXdg;
};

TEST_F(LocalStoreTest, FieldsSurviveAFlushAndAReopen) {
  auto s = rt::LocalStore::open("TarvickGames_x");
  s->set("oosneoyz", "abc");
  // The length is given because the text holds a nul: 4 + 1 + 7 characters, the nul, then 7 more
  // make 20. Without it the string would end after 12.
  s->set("other", std::string("with\nnewline\0and nul", 20));
  ASSERT_TRUE(s->flush());
  auto t = rt::LocalStore::open("TarvickGames_x");
  EXPECT_EQ(t->get("oosneoyz"), "abc");
  EXPECT_EQ(t->get("other"), std::string("with\nnewline\0and nul", 20));
  EXPECT_FALSE(t->get("missing"));
  EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"TarvickGames_x.store"});
  EXPECT_EQ(t->unreadable(), rt::LocalStore::Unreadable::None);
  // A file that does not exist is simply an empty store, unlike the empty file further down, which
  // counts as unreadable.
  EXPECT_EQ(rt::LocalStore::open("never_written")->unreadable(), rt::LocalStore::Unreadable::None);

  // No flush follows, so clearing has to reach the disk by itself.
  ASSERT_TRUE(t->clear());
  EXPECT_TRUE(rt::LocalStore::open("TarvickGames_x")->fields().empty());
}

TEST_F(LocalStoreTest, ALeftoverTempFileNeverReplacesAGoodStore) {
  auto s = rt::LocalStore::open("game");
  s->set("oosneoyz", "good");
  ASSERT_TRUE(s->flush());
  // A write cut off before its rename leaves a partial temp file behind.
  std::ofstream(dir / "game.store.tmp") << "BVSTORE1\n8 3\noosneoyzba";
  auto t = rt::LocalStore::open("game");
  EXPECT_EQ(t->get("oosneoyz"), "good");
  t->set("oosneoyz", "newer");
  ASSERT_TRUE(t->flush());
  EXPECT_EQ(rt::LocalStore::open("game")->get("oosneoyz"), "newer");
  EXPECT_FALSE(fs::exists(dir / "game.store.tmp"));
}

TEST_F(LocalStoreTest, AnUnreadableFileIsMovedAsideAndKept) {
  struct Case {
    const char* name;
    std::string content;
  };
  // Takes the bytes of a real store file, so the damaged variants differ from a valid one only
  // where they are spoiled. The probe file is removed once read.
  auto good = [&] {
    auto s = rt::LocalStore::open("probe");
    s->set("f", "value");
    s->flush();
    std::ifstream in(dir / "probe.store", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    fs::remove(dir / "probe.store");
    return all;
  }();
  std::string flipped = good;
  // One letter changes and the length does not, so a check of sizes alone would miss it.
  flipped[good.find("value")] = 'V';
  const Case cases[] = {{"garbage", "not a store at all"},
                        {"truncated", good.substr(0, good.size() / 2)},
                        {"flipped", flipped},
                        {"empty", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "game.store", std::ios::binary) << c.content;
    auto s = rt::LocalStore::open("game");
    EXPECT_TRUE(s->fields().empty());
    EXPECT_EQ(s->unreadable(), rt::LocalStore::Unreadable::MovedAside) << "the store says it set the file aside";
    auto files = filesInFolder();
    ASSERT_EQ(files.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(files[0].string().rfind("game.store.unreadable-", 0), 0u) << files[0];
    std::ifstream kept(dir / files[0], std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.content);
  }
}

// A write that fails says why, in the system's words, and leaves the old file:
// a read-only folder, a folder standing where the new file is written, and a
// store folder whose parent is a file (the last two stop root as well).
TEST_F(LocalStoreTest, AFailedWriteIsReportedWithItsReasonAndLeavesTheOldFile) {
  // The fault is set after a good flush and the mend undoes it, so the roads can share one folder.
  // The reason is the errno whose text the store must report.
  struct Road {
    const char* name;
    std::function<void()> fault, mend;
    int reason;
    bool stopsRoot;
  };
  const Road roads[] = {
      {"read-only folder", [&] { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
       [&] { fs::permissions(dir, fs::perms::owner_all); }, EACCES, false},
      {"a folder where the new file goes", [&] { fs::create_directories(dir / "game.store.tmp"); },
       [&] { fs::remove_all(dir / "game.store.tmp"); }, EISDIR, true},
      {"the store folder's parent is a file",
       [&] {
         // The folder is moved, not deleted, so the good store inside survives until the mend. The
         // suffix is added to a temporary copy, which leaves the base path itself unchanged.
         fs::rename(base, fs::path(base) += ".moved");
         std::ofstream(base) << "a file";
       },
       [&] {
         fs::remove(base);
         fs::rename(fs::path(base) += ".moved", base);
       },
       ENOTDIR, true},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    if (!road.stopsRoot && ::geteuid() == 0) continue;  // root writes into read-only folders
    auto s = rt::LocalStore::open("game");
    EXPECT_EQ(s->path(), (dir / "game.store").string());
    s->set("oosneoyz", "good");
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->lastError(), "");
    road.fault();
    s->set("oosneoyz", "lost");
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(s->lastError(), std::strerror(road.reason));
    road.mend();
    // Read through a fresh store, since the first one has already been given the lost value.
    EXPECT_EQ(rt::LocalStore::open("game")->get("oosneoyz"), "good");
    // Whatever this leaves in the file, the next road starts by writing the good value again.
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->lastError(), "") << "the reason goes with a write that worked";
  }
}

// An unreadable file whose aside name the system refuses (too long) stays in
// place, and the store says so; a flush writes over it only when its owner
// says the new file may take its place.
TEST_F(LocalStoreTest, AnUnreadableFileThatCannotBeMovedStaysUntilItMayBeReplaced) {
  // With ".store" the name has 246 characters, and 250 with ".tmp", both within the usual limit of
  // 255. The aside name adds at least the 12 of ".unreadable-", which makes 258.
  const std::string name(240, 's');  // with ".store" it fits; with its aside suffix it does not
  const fs::path file = dir / (name + ".store");
  fs::create_directories(dir);
  std::ofstream(file, std::ios::binary) << "not a store at all";
  auto s = rt::LocalStore::open(name);
  EXPECT_EQ(s->unreadable(), rt::LocalStore::Unreadable::LeftInPlace);
  EXPECT_EQ(s->lastError(), std::strerror(ENAMETOOLONG));
  EXPECT_TRUE(s->fields().empty());
  auto onDisk = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  s->set("f", "new");
  EXPECT_FALSE(s->flush()) << "never written over unasked";
  EXPECT_EQ(onDisk(), "not a store at all");
  EXPECT_FALSE(s->clear()) << "nor emptied unasked";
  EXPECT_EQ(onDisk(), "not a store at all");
  // Set again so that the value expected below does not depend on what the refused clear did to
  // the fields in memory.
  s->set("f", "new");
  ASSERT_TRUE(s->flush(rt::LocalStore::LeftFile::Replace));
  auto again = rt::LocalStore::open(name);
  EXPECT_EQ(again->get("f"), "new");
  EXPECT_EQ(again->unreadable(), rt::LocalStore::Unreadable::None);
}

TEST_F(LocalStoreTest, NamesAndPathsStayInsideTheStoreFolder) {
  auto s = rt::LocalStore::open("../../escape", "/../up/");
  s->set("f", "v");
  ASSERT_TRUE(s->flush());
  // Taken literally, the path "/../up/" would lead from the store folder to "up" beside it, so
  // both checks look one level above the store folder.
  EXPECT_FALSE(fs::exists(base / "escape.store"));
  EXPECT_FALSE(fs::exists(base / "up"));
  // The same odd names must lead to the same file each time, or a saved game would not be found
  // again.
  EXPECT_EQ(rt::LocalStore::open("../../escape", "/../up/")->get("f"), "v");
}

}  // namespace
