#pragma once
// The game state's change notices.
//
// Who announces: the data core (GlobalVariableManager, BreedingManager, the
// quest and achievement managers, the tables in database/, the shell's tips)
// says what changed, and nothing more. Who listens: the screens that show that value, for as long
// as they are on stage (they subscribe when added and drop the Subscription on
// removal), and tests, the same way. Why: the state must not know the screens.
// It cannot tell whether a screen is still alive, and a maintainer must be able
// to change a screen without reading the data core, or test the core alone.
//
// Easy to get wrong: a notice reaches the subscribers in the order they
// subscribed; one added while a notice goes out first hears the next notice;
// one dropped while a notice goes out (even by an earlier subscriber of the
// same notice) is not called again, not even for the notice under way.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

enum class GameNotice {
  // Each: what changed (detail) -- who announces -> who listens.
  UserMoneyChanged,   // gold went up or down -- addUserMoney -> shop, player status
  OwnedFishChanged,   // live-well stock (fish id) -- addOwnedFishAmount -> live-well detail built last
  StandStockChanged,  // a stand's stock, prices or restock amounts (detail: its slot)
  GameReset,          // resetAllData ran: a new game's values are in place
  FishBred,           // a batch was bred (fish id) -- BreedingManager -> stock pop-up built last
  PlaceUnlocked,      // a map place opened (place id) -- QuestManager -> the map built last redraws
  LevelUpShown,       // a level-up's banners are over -- QuestManager -> the map opens the quest panel
  QuestMet,           // a report met a quest (its level) -- QuestManager -> the quest list on stage
  TipClosed,          // a tip's OK (tip id) -- tips pop-up -> the park slides its ticket pop-up out
  TipDue,             // a point that has a tip (tip id) -- the fish table -> the shell built last
  GameSaved,          // the saved game was written -- SaveLoadManager -> tests that count saves
  Count
};

class GameNotices {
 public:
  using Handler = std::function<void(int detail)>;

  // Held by the listener; destroying it (or reset()) ends the subscription.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();
    void reset();
    bool active() const;

   private:
    friend class GameNotices;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<bool> alive_;
  };

  static GameNotices& getInstance();

  [[nodiscard]] Subscription subscribe(GameNotice notice, Handler handler);
  // Calls every live subscriber of `notice` that was there when the call began.
  void announce(GameNotice notice, int detail = 0);
  // How many live subscribers a notice has (for tests and leak checks).
  std::size_t subscriberCount(GameNotice notice) const;
  // Drops every subscription (tests start from nothing).
  void clear();

 private:
  struct Slot {
    std::shared_ptr<bool> alive;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Slot> slots_[static_cast<int>(GameNotice::Count)];
};
