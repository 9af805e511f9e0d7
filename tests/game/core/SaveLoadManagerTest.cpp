/*
 * Follows a saved game from the game state to the store and back, and through the ways it can go
 * wrong. A save is 39 entries joined by "@@@@", wrapped with a marker and a digest and kept as one
 * field of a named store. SaveLoadManager is a singleton with its own view of that store, so a
 * test that changes the store from outside calls reopenStore before asking it anything. A refused
 * save goes to a second store, or stays where it is when no copy can be made. Saving also depends
 * on whether a game is in play, which the tests switch directly or through the new game, load and
 * end calls.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "support/GameStateFixture.hpp"
#include "game/core/QVArrayText.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "runtime/crypto/Crypto.hpp"
#include "runtime/store/LocalStore.hpp"
#include "support/StoreFaults.hpp"

namespace {

// The helpers reach the store by name, beside the manager, so what they read is a check on the
// manager and not its own word.
class SavedGame : public GameStateTest {
 protected:
  static std::shared_ptr<rt::LocalStore> store() {
    return rt::LocalStore::open("TarvickGames_brinmoor_vestral");
  }
  // Empty when the field is absent, so it serves both as the value and as the test for whether
  // there is a save.
  static std::optional<std::string> stored() { return store()->get("oosneoyz"); }
  static void putStored(const std::string& value) {
    auto s = store();
    s->set("oosneoyz", value);
    // The value must be flushed before the manager reopens the store. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(s->flush());
    SaveLoadManager::getInstance().reopenStore();
  }
  static std::vector<std::string> asideFields() {
    std::vector<std::string> out;
    auto aside = rt::LocalStore::open("TarvickGames_brinmoor_vestral_damaged");
    // Only the values are returned, so the tests don't depend on the names the copies are kept
    // under.
    for (auto& [k, v] : aside->fields()) out.push_back(v);
    return out;
  }
  // The stored form, built by hand from the format's description.
  static std::string wrapByHand(const std::string& payload) {
    // The digest is taken over the plain payload, not over its Base64 text. The marker stands
    // between the two and lets a reader find where the payload ends.
    return rt::base64Encode(rt::base64Encode(payload) + rt::sha256Hex(Settings::FUSER) + rt::sha256Hex(payload));
  }
  void SetUp() override {
    GameStateTest::SetUp();
    auto aside = rt::LocalStore::open("TarvickGames_brinmoor_vestral_damaged");
    // Copies left by an earlier test would upset the exact counts below.
    aside->clear();
  }
  // A late-game save in the store, and the state that wrote it.
  std::vector<std::string> saveLateGame() {
    p.fillLateGame(state());
    // This has to be an EXPECT: an ASSERT returns without a value and doesn't compile in a
    // function that returns one.
    EXPECT_TRUE(SaveLoadManager::getInstance().saveGame());
    return snapshot();
  }
  // A bad stored text must not load, must change nothing and must be kept aside.
  void expectRefused(const std::string& value, const std::string& what) {
    SCOPED_TRACE(what);
    // Emptied on each call, because the check below wants exactly one copy and the helper is
    // called many times in one test.
    rt::LocalStore::open("TarvickGames_brinmoor_vestral_damaged")->clear();
    putStored(value);
    auto before = snapshot();
    auto& saves = SaveLoadManager::getInstance();
    // Turned off first, so that the later check shows the failed load didn't put a game in play.
    saves.setIsGameInPlay(false);
    EXPECT_FALSE(saves.loadGame());
    expectSameEntries(snapshot(), before);
    EXPECT_FALSE(saves.isGameInPlay());
    EXPECT_FALSE(saves.isSavedDataExist());
    EXPECT_FALSE(stored());
    // The copy must equal the refused text byte for byte, with nothing repaired or cut.
    EXPECT_EQ(asideFields(), std::vector<std::string>{value});
    EXPECT_TRUE(saves.isSavedGameSetAside());
  }
};

TEST_F(SavedGame, ALateGameComesBackWhole) {
  auto saved = saveLateGame();
  auto fakes = p;
  // Both the state and the fake partners are wiped, so whatever matches after the load can only
  // have come from the save. The copy taken above keeps the partners' old values for comparison.
  state().resetAllData();
  p = FakePartners{};
  ASSERT_TRUE(SaveLoadManager::getInstance().loadGame());
  expectSameEntries(snapshot(), saved);
  EXPECT_EQ(p.mapOriginSetOnLoad, 7);
  EXPECT_EQ(p.stands, fakes.stands);
  EXPECT_EQ(p.heads, fakes.heads);
  EXPECT_EQ(p.quests, fakes.quests);
  EXPECT_EQ(p.achievements, fakes.achievements);
  EXPECT_EQ(state().getUserMoney(), 987654);
  EXPECT_EQ(state().getOriginOfExplorer(), 7);
  EXPECT_EQ(DatabaseFish::getInstance().getNumberOfMonsterFoundFish(7), 4);
  EXPECT_TRUE(state().isHasConqueredTheVilla());
}

TEST_F(SavedGame, TheContinueFlowEqualsOneLoad) {
  auto saved = saveLateGame();
  auto& saves = SaveLoadManager::getInstance();
  ASSERT_TRUE(saves.loadGame());
  state().resetAllData();
  // A second load works only if the first one left the save in the store.
  ASSERT_TRUE(saves.loadGame());
  expectSameEntries(snapshot(), saved);
}

TEST_F(SavedGame, AHandBuiltSaveLoads) {
  // The payload of a new game, entry by entry, written without the game's code.
  auto zeros = [](int n, const char* tag) {
    std::string t;
    // For example, zeros(2, "MD") gives "0#0#0#MD_1#0#0#MD".
    for (int i = 0; i < n; ++i) t += (i ? "_" : "") + std::to_string(i) + "#0#0#" + tag;
    return t;
  };
  // Entries that aren't filled below, such as 28 and 36, stay empty but still count, since the
  // reader goes by position.
  std::vector<std::string> e(39);
  e[0] = "0#0#1#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#0#MD_5#0#0#MD_6#0#1#MD_7#0#0#MD_8#0#-1#MD_9#0#-1#MD_10#0#-1#MD_"
         "11#0#1#MD_12#0#0#MD_13#0#0#MD_14#0#-1#MD_15#0#-1#MD_16#0#-1#MD";
  // The first piece, "0#0#0#MD", is 8 characters long. Cutting it off and putting "0#0#3#MD" in
  // front gives species 1 a count of 3 and leaves the rest at zero.
  e[1] = "0#0#3#MD" + zeros(20, "MD").substr(8);
  e[2] = zeros(20, "MD");
  e[3] = "5";
  e[4] = "1500";
  e[5] = "0#0#2#NM_1#0#4#NM";
  e[6] = "12";
  for (int i : {7, 8, 9, 10, 11, 30, 31}) e[i] = zeros(30, "MD");
  e[12] = "3";
  e[13] = zeros(21, "MD");
  e[14] = "0#0#7#NM";
  e[15] = "";
  e[16] = "0#0#4#NM";
  e[17] = "2";
  e[18] = "4";
  e[19] = "1";
  std::string levels;
  // The number of quest flags in each of the twelve levels. The check on the payload looks at
  // these lengths, so a level with one flag too many would make the whole save fail.
  const int counts[] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
  for (int l = 0; l < 12; ++l)
    levels += (l ? "_" : "") + std::to_string(l) + "#0#" + rt::base64Encode(zeros(counts[l], "MD")) + "#MA";
  // Level 1 completed, the rest open.
  e[20] = "0#0#" + rt::base64Encode("0#0#1#MD_1#0#1#MD") + "#MA" + levels.substr(levels.find("_1#0#"));
  e[21] = "2";
  // Each of these entries holds its own index, so a mix-up shows at once: the income from stands
  // must read 22 and the total breed 27.
  for (int i : {22, 23, 24, 25, 26, 27}) e[i] = std::to_string(i);
  e[35] = "0#0#0#MD_1#0#0#MD_2#0#0#MD_3#0#0#MD_4#0#1#MD_5#0#0#MD_6#0#0#MD_7#0#0#MD_8#0#0#MD_9#0#0#MD_10#0#0#MD_11#0#0#MD";
  e[37] = "0#0#1#BO_1#0#0#BO";
  e[38] = "1";
  std::string payload;
  // The separator goes between entries, also around empty ones, so 39 entries give 38 separators.
  for (int i = 0; i < 39; ++i) payload += (i ? "@@@@" : "") + e[i];
  putStored(wrapByHand(payload));

  ASSERT_TRUE(SaveLoadManager::getInstance().isSavedDataExist());
  ASSERT_TRUE(SaveLoadManager::getInstance().loadGame());
  auto& s = state();
  EXPECT_EQ(DatabaseEquipmentShop::getInstance().getIdEquipmentStatus(1), DatabaseEquipmentShop::BOUGHT);
  EXPECT_EQ(DatabaseFish::getInstance().getNumberOfFoundFish(1), 3);
  EXPECT_EQ(p.mapOriginSetOnLoad, 5);
  EXPECT_EQ(s.getUserMoney(), 1500);
  EXPECT_EQ(p.heads, (std::vector<int>{2, 4}));
  EXPECT_EQ(s.getDay(), 12);
  EXPECT_EQ(s.getTicketPrice(), 3);
  EXPECT_EQ(s.getIdRodUsed(), 2);
  EXPECT_EQ(s.getIdBaitUsed(), 4);
  EXPECT_EQ(s.getIdRadarUsed(), 1);
  // Quest levels and flags count from 1 here but from 0 in the text: the first nested list holds
  // the two flags of level 1.
  EXPECT_TRUE(p.quests[1][1] && p.quests[1][2] && !p.quests[2][1]);
  EXPECT_EQ(s.getCurrentLevelQuest(), 2);
  EXPECT_EQ(s.getTotalIncomeFromStands(), 22);
  EXPECT_EQ(s.getTotalBreed(), 27);
  EXPECT_EQ(s.getSubdayCounter(), 26);
  // Achievement 5 is the element at index 4 of entry 35, the only one set to 1.
  EXPECT_TRUE(p.achievements[5] && !p.achievements[1]);
  EXPECT_EQ(p.tips->getContentOnString(), "0#0#1#BO_1#0#0#BO");
  EXPECT_TRUE(s.isHasConqueredTheVilla());
  EXPECT_EQ(s.getTotalFishCatchUsingCertainBait(1), 0);  // saved empty: fills anew
}

TEST_F(SavedGame, ASaveDecodesByHand) {
  saveLateGame();
  auto value = stored();
  ASSERT_TRUE(value);
  auto inner = rt::base64Decode(*value);
  ASSERT_TRUE(inner);
  std::string marker = rt::sha256Hex(Settings::FUSER);
  // The inner text is cut at the marker: Base64 of the payload before it, the digest after it.
  auto at = inner->find(marker);
  ASSERT_NE(at, std::string::npos);
  auto payload = rt::base64Decode(inner->substr(0, at));
  ASSERT_TRUE(payload);
  EXPECT_EQ(inner->substr(at + marker.size()), rt::sha256Hex(*payload));
  std::vector<std::string> entries;
  for (std::size_t start = 0;;) {
    auto end = payload->find("@@@@", start);
    // On the last entry, end is npos and substr simply runs to the end of the text. The entry is
    // stored before the loop is left, or the last one would be lost.
    entries.push_back(payload->substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 4;
  }
  ASSERT_EQ(entries.size(), 39u);
  EXPECT_EQ(entries[3], "7");
  EXPECT_EQ(entries[4], "987654");
  EXPECT_EQ(entries[6], "437");
  // The head pool uses plain numbers, tagged NM, where the item statuses in entry 0 use MD.
  EXPECT_EQ(entries[5], "0#0#3#NM_1#0#9#NM_2#0#12#NM_3#0#17#NM");
  EXPECT_EQ(entries[36], "");
  EXPECT_NE(payload->find("@@@@@@@@"), std::string::npos);  // entry 36 between 35 and 37
  EXPECT_EQ(entries[38], "1");
  EXPECT_EQ(entries[0].substr(0, 24), "0#0#1#MD_1#0#1#MD_2#0#1#");
}

TEST_F(SavedGame, NothingIsSavedWhileNoGameIsInPlay) {
  saveLateGame();
  auto good = stored();
  auto& saves = SaveLoadManager::getInstance();
  saves.setIsGameInPlay(false);
  // The state is reset so that a save slipping through would replace the late game with an empty
  // one and show up in the next comparison.
  state().resetAllData();
  EXPECT_FALSE(saves.saveGame());
  EXPECT_EQ(stored(), good);
  ASSERT_TRUE(saves.loadGame());  // a continue puts the game in play
  EXPECT_TRUE(saves.isGameInPlay());
}

TEST_F(SavedGame, TwoSavesWithoutAChangeAreEqualAndANewGameStartsEmpty) {
  auto& saves = SaveLoadManager::getInstance();
  ASSERT_TRUE(saves.saveGame());
  auto first = stored();
  ASSERT_TRUE(saves.saveGame());
  // Equal texts mean that nothing which changes between two saves, such as a time or a random
  // value, gets into the save.
  EXPECT_EQ(stored(), first);
  EXPECT_TRUE(saves.isSavedDataExist());
  saves.clearAllSavedData();
  EXPECT_FALSE(saves.isSavedDataExist());
  EXPECT_FALSE(saves.loadGame());
}

TEST_F(SavedGame, ALoadReplacesTheHeadPoolAndStatisticsInsteadOfLeavingATail) {
  p.heads = {1, 2};
  ASSERT_TRUE(SaveLoadManager::getInstance().saveGame());  // bait statistics saved empty
  // The pool is made longer than the saved one on purpose. Lists are read by position and reading
  // never shortens them, so without emptying the pool first, 3, 4 and 5 would remain after the
  // saved 1 and 2.
  p.heads = {1, 2, 3, 4, 5};
  state().addTotalFishCatchUsingCertainBait(3, 9);
  ASSERT_TRUE(SaveLoadManager::getInstance().loadGame());
  EXPECT_EQ(p.heads, (std::vector<int>{1, 2}));
  EXPECT_EQ(state().getTotalFishCatchUsingCertainBait(3), 0);
}

TEST_F(SavedGame, DamagedStoredTextsNeverLoad) {
  saveLateGame();
  std::string good = *stored();
  std::string marker = rt::sha256Hex(Settings::FUSER);
  std::string inner = *rt::base64Decode(good);
  std::string payload = *rt::base64Decode(inner.substr(0, inner.find(marker)));

  expectRefused("", "empty");
  expectRefused("not base64 at all", "garbage");
  // The digest has the right length but the wrong value, so a check of the length alone would let
  // it through.
  expectRefused(rt::base64Encode(rt::base64Encode(payload) + marker + std::string(64, '0')), "wrong digest");
  expectRefused(rt::base64Encode(rt::base64Encode(payload) + rt::sha256Hex(payload)), "no marker");
  expectRefused(rt::base64Encode(rt::base64Encode(payload) + marker), "no digest");
  expectRefused(good.substr(0, good.size() / 2), "cut in half");
  std::string flipped = good;
  flipped[good.size() / 3] ^= 1;
  expectRefused(flipped, "one byte flipped");

  // Every cut and every flipped byte, through the checks alone (no store writes).
  auto loads = [](std::string_view value) {
    auto payload = SavedGameEnvelope::open(value);
    // When the envelope gives nothing, && stops before the payload is read.
    return payload && SavedGamePayload::check(*payload);
  };
  ASSERT_TRUE(loads(good));
  // The loop stops one short of the full length, because the whole text is the one that does load.
  for (std::size_t cut = 0; cut < good.size(); ++cut) EXPECT_FALSE(loads(good.substr(0, cut))) << "cut at " << cut;
  for (std::size_t at = 0; at < good.size(); ++at) {
    // Bit 32 swaps the case of a letter, as from "A" to "a", and bit 4 turns "A" into "E". Both
    // results are still Base64 characters, so the decoder can't be relied on to notice them. Bit 1
    // turns "A" into "@", which is not one.
    for (char bit : {1, 4, 32}) {
      std::string f = good;
      f[at] = static_cast<char>(f[at] ^ bit);
      EXPECT_FALSE(loads(f)) << "flipped at " << at;
    }
  }
}

// A damaged save, set aside by the store (a file it cannot read) or by the
// checks (a store whose saved game fails them): reported until the next good
// save, and its kept copy is never written over, also by a second damage.
TEST_F(SavedGame, ADamagedSaveIsReportedUntilTheNextGoodSaveAndItsCopyIsKept) {
  namespace fs = std::filesystem;
  const fs::path folder = rt::LocalStore::rootDirectory();
  const fs::path file = folder / "TarvickGames_brinmoor_vestral.store";
  // What is kept: the store's unreadable files and the checks' aside fields.
  auto kept = [&] {
    std::vector<std::string> out = asideFields();
    for (auto& f : fs::directory_iterator(folder))
      if (f.path().filename().string().rfind("TarvickGames_brinmoor_vestral.store.unreadable-", 0) == 0) {
        std::ifstream in(f.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    // Sorted, because a directory is listed in no fixed order and the results are compared as
    // whole lists.
    std::sort(out.begin(), out.end());
    return out;
  };
  auto& saves = SaveLoadManager::getInstance();
  struct Road {
    const char* name;
    // Takes the bytes of the good store file and the good field, and returns the bytes the file is
    // to have afterwards.
    std::function<std::string(const std::string& storeFile, const std::string& field)> damage;
  };
  const Road roads[] = {
      {"the store cannot read its file", [](const std::string& storeFile, const std::string&) {
         std::string bad = storeFile;
         // One changed byte in the middle of the file, so the store itself finds the fault.
         bad[bad.size() / 2] ^= 1;
         return bad;
       }},
      {"the saved game fails the checks", [](const std::string&, const std::string& field) {
         std::string bad = field;
         bad[bad.size() / 3] ^= 1;
         auto s = rt::LocalStore::open("TarvickGames_brinmoor_vestral");
         s->set("oosneoyz", bad);
         // The bad field is written through the store, so the file stays readable and only the
         // saved game inside it is wrong. The bytes returned are those already on disk.
         s->flush();
         std::ifstream in(rt::LocalStore::rootDirectory() + "/TarvickGames_brinmoor_vestral.store", std::ios::binary);
         return std::string(std::istreambuf_iterator<char>(in), {});
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    std::vector<fs::path> old;
    for (auto& f : fs::directory_iterator(folder))
      if (f.path().filename().string().find(".unreadable-") != std::string::npos) old.push_back(f.path());
    // Removed in a second loop, since it isn't specified whether a running directory listing still
    // shows files removed meanwhile.
    for (auto& f : old) fs::remove(f);
    rt::LocalStore::open("TarvickGames_brinmoor_vestral_damaged")->clear();
    std::vector<std::string> before;
    for (int damage = 1; damage <= 2; ++damage) {
      saveLateGame();
      std::ifstream in(file, std::ios::binary);
      std::string good((std::istreambuf_iterator<char>(in)), {});
      in.close();
      std::string bad = road.damage(good, *stored());
      // The stream is a temporary and closes at the end of this statement, so the bytes are on
      // disk before the store is reopened.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
      saves.reopenStore();  // a start-up on the damaged store
      saves.setIsGameInPlay(false);
      EXPECT_FALSE(saves.isSavedDataExist());
      EXPECT_TRUE(saves.isSavedGameSetAside()) << "damage " << damage;
      auto now = kept();
      // The count matters beside the search below: if both damages give the same bytes, a copy
      // written over by its equal would still be found, but the number would fall short.
      EXPECT_EQ(now.size(), before.size() + 1) << "damage " << damage;
      for (auto& k : before) EXPECT_NE(std::find(now.begin(), now.end(), k), now.end()) << "an earlier copy went";
      // A new game's first save is good: the report ends, the copies stay.
      saves.setIsGameInPlay(true);
      ASSERT_TRUE(saves.saveGame());
      EXPECT_FALSE(saves.isSavedGameSetAside());
      EXPECT_EQ(kept(), now);
      before = now;
    }
  }
}

// A damaged save whose copy cannot be written, by the store (no name for the
// aside file fits the system) or by the checks (a folder stands where the
// copy's file is written): it stays where it was, and is said to; nothing is
// saved over it until the player chooses a new game, whose save then takes its
// place.
TEST_F(SavedGame, ADamagedSaveThatCannotBeKeptAsideStaysInPlaceUntilANewGame) {
  namespace fs = std::filesystem;
  // storeRoad picks where the damage is done, and reason is the system error whose text must
  // appear in the message.
  struct Road {
    const char* name;
    bool storeRoad;
    int reason;
  } roads[] = {{"the store cannot read its file", true, ENAMETOOLONG},
               {"the saved game fails the checks", false, EISDIR}};
  auto& saves = SaveLoadManager::getInstance();
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    std::optional<storefaults::StoreFolder> deep;
    if (road.storeRoad) deep.emplace(storefaults::tooDeepForTheAsideName());
    saves.reopenStore();
    // Read after the deep folder is set up, as the root may have changed with it.
    const fs::path folder = rt::LocalStore::rootDirectory();
    const fs::path file = folder / "TarvickGames_brinmoor_vestral.store";
    saveLateGame();
    std::optional<storefaults::FolderInTheWay> blocker;
    if (road.storeRoad) {
      storefaults::damageTheFile(file);
    } else {
      ASSERT_TRUE(storefaults::damageTheField("TarvickGames_brinmoor_vestral", "oosneoyz"));
      // A folder can't be opened as a file for writing, so the copy fails with EISDIR.
      blocker.emplace(folder / "TarvickGames_brinmoor_vestral_damaged.store.tmp");
    }
    auto onDisk = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string damaged = onDisk();

    // Capturing covers the reopening and both questions, so the single line break counted below
    // proves that asking again doesn't repeat the message.
    testing::internal::CaptureStderr();
    saves.reopenStore();  // a start-up on the damaged store
    EXPECT_FALSE(saves.isSavedDataExist());
    EXPECT_FALSE(saves.isSavedDataExist());  // the PLAY choice asks more than once
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saves.isSavedGameSetAside()) << "no copy was written";
    EXPECT_TRUE(saves.isSavedGameLeftInPlace());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("brinmoor-vestral: ", 0), 0u) << said;
    EXPECT_NE(said.find(file.string() + " stays there"), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(road.reason)), std::string::npos) << said;
    EXPECT_EQ(onDisk(), damaged);

    // Not before the player chose a new game: it is the only copy.
    saves.setIsGameInPlay(true);
    EXPECT_FALSE(saves.saveGame());
    EXPECT_EQ(onDisk(), damaged);
    saves.clearAllSavedData();
    EXPECT_EQ(onDisk(), damaged) << "nor erased";
    EXPECT_EQ(saves.damagedSave(), SaveLoadManager::DamagedSave::LeftInPlace);
    // The choice alone changes only what is reported. The file keeps its bytes until saveGame,
    // which needs newGameSetUp to have put the game in play.
    saves.newGameChosen();
    EXPECT_EQ(saves.damagedSave(), SaveLoadManager::DamagedSave::None) << "the player let it go";
    EXPECT_EQ(onDisk(), damaged) << "until the new game's first save";
    EXPECT_FALSE(saves.isSavedDataExist());
    saves.newGameSetUp();
    ASSERT_TRUE(saves.saveGame()) << "the new game's save takes its place";
    EXPECT_FALSE(saves.isSavedGameLeftInPlace());
    EXPECT_FALSE(saves.isLastSaveFailed());
    saves.reopenStore();
    EXPECT_TRUE(saves.isSavedDataExist());
    EXPECT_FALSE(saves.isSavedGameLeftInPlace());
    blocker.reset();
    deep.reset();
    // Reopened once the folders are gone, so the manager goes back to the usual store before the
    // next round.
    saves.reopenStore();
  }
}

// A damaged save copied aside whose store then cannot be written without it (a
// folder where the store writes its new file): told like every failed save,
// with the store's path and the system's reason, and asked until a save works.
TEST_F(SavedGame, AStoreThatCannotBeWrittenAfterItsSaveWasSetAsideIsTold) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(rt::LocalStore::rootDirectory()) / "TarvickGames_brinmoor_vestral.store";
  auto& saves = SaveLoadManager::getInstance();
  saveLateGame();
  ASSERT_TRUE(storefaults::damageTheField("TarvickGames_brinmoor_vestral", "oosneoyz"));
  // Read before the manager looks at it, because the copy set aside is compared with this text.
  const std::string damaged = *stored();
  saves.reopenStore();
  // Here the main store is blocked and not the one for copies, so copying works and only the
  // removal of the bad field fails. The += adds to the file name itself, where / would go one
  // folder deeper.
  std::optional<storefaults::FolderInTheWay> blocker(fs::path(file) += ".tmp");
  testing::internal::CaptureStderr();
  // The saved game is checked when it is asked for, not when the store is reopened, which is why
  // the message falls inside the capture.
  EXPECT_FALSE(saves.isSavedDataExist());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "brinmoor-vestral: the saved game could not be written to " + file.string() + ": " +
                      std::strerror(EISDIR) + "\n");
  EXPECT_TRUE(saves.isLastSaveFailed());
  EXPECT_TRUE(saves.isSavedGameSetAside()) << "its copy is safe";
  EXPECT_EQ(asideFields(), std::vector<std::string>{damaged});
  blocker.reset();
  saves.setIsGameInPlay(true);
  ASSERT_TRUE(saves.saveGame());
  EXPECT_FALSE(saves.isLastSaveFailed());
  saves.reopenStore();
}

// A save the store cannot write, in a store folder that cannot be made (its
// parent is a file) or with a folder where the store writes its new file: the
// save is refused and told, on stderr once for each run of failures, with the
// store's path and the system's reason, and asked until a save works. On both
// roads an old save is there, and it stays.
TEST_F(SavedGame, ASaveThatCannotBeWrittenIsToldUntilASaveWorks) {
  namespace fs = std::filesystem;
  const fs::path underAFile = storefaults::folderUnderAFile();
  const fs::path away = fs::path(underAFile.parent_path()) += ".away";
  struct Road {
    const char* name;
    fs::path folder;
    // Both get the path of the store file. mend also runs before any fault has been made, so it
    // must do no harm when there is nothing to undo.
    std::function<void(const fs::path& file)> fault, mend;
    int reason;
  };
  const Road roads[] = {
      // The folder with the old save is moved off and a file takes its name.
      {"a store folder under a file", underAFile,
       [&](const fs::path&) {
         // The folder is moved, not deleted, so the old save inside can come back unchanged.
         fs::rename(underAFile.parent_path(), away);
         std::ofstream(underAFile.parent_path()) << "x";
       },
       [&](const fs::path&) {
         // Only a regular file is removed here; the real folder may already be in place.
         if (fs::is_regular_file(underAFile.parent_path())) fs::remove(underAFile.parent_path());
         if (fs::exists(away)) fs::rename(away, underAFile.parent_path());
       },
       ENOTDIR},
      {"a folder where the new file is written", rt::LocalStore::rootDirectory(),
       [](const fs::path& file) { fs::create_directories(fs::path(file) += ".tmp"); },
       [](const fs::path& file) { fs::remove_all(fs::path(file) += ".tmp"); }, EISDIR},
  };
  auto& saves = SaveLoadManager::getInstance();
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    storefaults::StoreFolder folder(road.folder);
    const fs::path file = road.folder / "TarvickGames_brinmoor_vestral.store";
    // Clears the way for the old save, which has to be written before the first fault.
    road.mend(file);
    saves.reopenStore();
    saveLateGame();
    const auto before = stored();
    const std::string line = "brinmoor-vestral: the saved game could not be written to " + file.string() + ": " +
                             std::strerror(road.reason) + "\n";
    auto saveTelling = [&] {
      testing::internal::CaptureStderr();
      // The save has its own statement because the order in which a call's arguments are evaluated
      // isn't fixed, and the capture must end after it.
      bool ok = saves.saveGame();
      return std::make_pair(ok, testing::internal::GetCapturedStderr());
    };
    // The second round shows that a save that works makes the message due again: each round's
    // first failure is told and its second is silent.
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      road.fault(file);
      EXPECT_EQ(saveTelling(), std::make_pair(false, line));
      EXPECT_TRUE(saves.isLastSaveFailed());
      EXPECT_EQ(saveTelling(), std::make_pair(false, std::string())) << "said once";
      EXPECT_TRUE(saves.isLastSaveFailed());
      road.mend(file);
      // Checked after mend, since on the first road the old save is out of reach while its folder
      // is moved away.
      EXPECT_EQ(stored(), before) << "the old save stays";
      EXPECT_EQ(saveTelling(), std::make_pair(true, std::string()));
      EXPECT_FALSE(saves.isLastSaveFailed());
    }
  }
  // The folder object of the last road is gone by now, so this takes the manager back to the usual
  // store.
  saves.reopenStore();
}

// Whether a game is in play, and so may be saved, as its owner says: a new
// game once set up, a continued one once loaded, until the run ends.
TEST_F(SavedGame, AGameIsInPlayFromItsSetUpOrItsLoadUntilTheRunEnds) {
  auto& saves = SaveLoadManager::getInstance();
  saves.setIsGameInPlay(false);  // as at start-up
  // Setting up counts only after a new game was chosen, so this call must change nothing.
  saves.newGameSetUp();
  EXPECT_FALSE(saves.isGameInPlay()) << "no new game was chosen";
  saves.newGameChosen();
  EXPECT_FALSE(saves.saveGame()) << "during the slide and the wipe";
  saves.newGameSetUp();
  EXPECT_TRUE(saves.saveGame());
  saves.playEnded();
  EXPECT_FALSE(saves.saveGame()) << "after the run's last save";
  // Ending the play also cancels a choice still waiting for its set-up, so the set-up that arrives
  // late doesn't put a game in play.
  saves.newGameChosen();
  saves.playEnded();
  saves.newGameSetUp();
  EXPECT_FALSE(saves.isGameInPlay()) << "a set-up after the end";
  // Loads what the one allowed save above has stored; without that save there would be nothing to
  // continue.
  ASSERT_TRUE(saves.loadGame());
  EXPECT_TRUE(saves.saveGame()) << "a continued game";
}

TEST_F(SavedGame, PayloadsOutsideWhatTheGameWritesNeverLoad) {
  auto saved = saveLateGame();
  // Works on a copy with one entry replaced, so the other 38 stay as the game wrote them and the
  // refusal points at that entry.
  auto with = [&](int entry, const std::string& text) {
    auto e = saved;
    e[static_cast<std::size_t>(entry)] = text;
    return e;
  };
  auto join = [](const std::vector<std::string>& e) { return SavedGamePayload::join(e); };
  auto cutList = [&](int entry) {
    auto l = *QVArrayText::parseStrict(saved[static_cast<std::size_t>(entry)]);
    // Drops the last element and writes the list again. The text is well formed, only one too
    // short: 17 item statuses become 16.
    l.truncate(l.length() - 1);
    return l.getContentOnString();
  };
  // The text of one stand, up to the first separator. Used twice below, it puts two stands on the
  // same slot.
  const std::string firstStand = saved[15].substr(0, saved[15].find("inisplitter"));
  struct Case {
    std::string what, payload;
  };
  // Several values sit just past a limit: place 7 loads in the late game, 8 must not. The gold of
  // 400 nines is all digits but larger than a double can hold, so checking the characters isn't
  // enough.
  std::vector<Case> cases = {
      {"38 entries", join(std::vector<std::string>(saved.begin(), saved.end() - 1))},
      {"40 entries", join(saved) + "@@@@0"},
      {"place 0", join(with(3, "0"))},
      {"place 8", join(with(3, "8"))},
      {"gold with a letter", join(with(4, "12x"))},
      {"gold past any number", join(with(4, std::string(400, '9')))},
      {"day 0", join(with(6, "0"))},
      {"day negative", join(with(6, "-4"))},
      {"rod 5", join(with(17, "5"))},
      {"bait 0", join(with(18, "0"))},
      {"radar 4", join(with(19, "4"))},
      {"quest level 13", join(with(21, "13"))},
      {"tick huge", join(with(26, "99999999999"))},
      {"villa 2", join(with(38, "2"))},
      {"16 item statuses", join(with(0, cutList(0)))},
      {"item status 2", join(with(0, "0#0#2#MD" + saved[0].substr(saved[0].find('_'))))},
      {"19 species", join(with(1, cutList(1)))},
      {"more monsters than catches", join(with(2, saved[1].substr(0, saved[1].find('_')).replace(4, 2, "99")
                                                    + saved[2].substr(saved[2].find('_'))))},
      {"29 ring slots", join(with(9, cutList(9)))},
      {"negative ring slot", join(with(9, "0#0#-5#MD" + saved[9].substr(saved[9].find('_'))))},
      {"fraction in a counter list", join(with(13, "0#0#0.5#MD" + saved[13].substr(saved[13].find('_'))))},
      {"head 19", join(with(5, "0#0#19#NM"))},
      {"breeder of species 21", join(with(14, "0#0#21#NM"))},
      {"more progress than breeders", join(with(16, "0#0#1#NM"))},
      {"11 quest levels", join(with(20, cutList(20)))},
      {"quest level with 5 flags", join(with(20, "0#0#" + rt::base64Encode("0#0#1#MD_1#0#1#MD_2#0#0#MD") + "#MA" +
                                                    saved[20].substr(saved[20].find('_'))))},
      {"delayed achievements filled", join(with(36, "0#0#1#MD"))},
      {"16 tips", join(with(37, QVArray{true, true, true, true, true, true, true, true, true, true, true, true, true,
                                        true, true, true}.getContentOnString()))},
      {"stands with a control byte", join(with(15, "1<<CUPCUP>>\x01"))},
      {"a stand that does not read back", join(with(15, "garbage<<CUPCUP>>1"))},
      {"two stands on one slot", join(with(15, firstStand + "inisplitter" + firstStand))},
      {"ring entry as a number", join(with(7, "5"))},
      {"number entry as a list", join(with(6, "0#0#5#NM"))},
  };
  // Each payload gets a correct marker and digest, so the envelope opens and the refusal must come
  // from the check of the contents.
  for (const auto& c : cases) expectRefused(wrapByHand(c.payload), c.what);
}

}  // namespace

namespace {

// The fuzz seeds are saves written by a script of their own, outside the game.
TEST(SavedGameSeeds, SavesWrittenOutsideTheGamePassTheChecks) {
  const char* root = std::getenv("BV_SOURCE_DIR");
  if (!root) GTEST_SKIP() << "BV_SOURCE_DIR not set";
  int seen = 0;
  for (auto& file : std::filesystem::directory_iterator(std::filesystem::path(root) / "tests/fuzz/save_loader")) {
    std::ifstream in(file.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Files ending in .stored hold the wrapped form and go through the envelope first; the others
    // are taken as bare payloads.
    bool stored = file.path().extension() == ".stored";
    auto payload = stored ? SavedGameEnvelope::open(text) : std::optional<std::string>(text);
    // Stops here when the envelope gives nothing, since the next line reads through the pointer.
    ASSERT_TRUE(payload) << file.path();
    EXPECT_TRUE(SavedGamePayload::check(*payload)) << file.path();
    ++seen;
  }
  // Without this an empty folder would pass, because the loop would check nothing.
  EXPECT_GE(seen, 2);
}

}  // namespace
