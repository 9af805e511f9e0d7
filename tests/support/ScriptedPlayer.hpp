#pragma once
// A player for whole-game runs on a headless stage. It sees what a player
// sees: named buttons and clips on the display tree, clicked at their stage
// positions with pointer events, but only when they show and nothing drawn on
// top takes the click. It reads the game's numbers as a player reads the
// screen, and never sets them.
//
// The shell is its own: `boot()` throws the old one away and starts a fresh
// program on the same saved-game store (a new host, a new Main, the store read
// again from disk), as quitting and starting the game again would.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/host/HeadlessHost.hpp"

class Main;
class MainMenuManager;
class KAVMap;
class EnviroZEL;
class FishingSceneAnimation;
class RuvezuZivevadManager;
namespace rt {
class DisplayObject;
class Container;
}

class ScriptedPlayer {
 public:
  ScriptedPlayer();
  ~ScriptedPlayer();

  rt::HeadlessHost& host() { return *host_; }
  Main& main() { return *main_; }
  std::shared_ptr<Main> shell() const { return main_; }
  MainMenuManager* menu() const;
  KAVMap* map() const;
  EnviroZEL* park() const;

  // A fresh program up to the title (loading and splash included).
  void boot();
  // Lets the game clock run; the player answers tips and the advert page
  // meanwhile, as anyone would who waits.
  void wait(double seconds);
  // Ticks until `done` holds (true) or the game time runs out (false).
  bool waitFor(const std::function<bool()>& done, double seconds);
  // Called after every tick the player lets pass (progress tables, checks).
  std::function<void()> onTick;

  // The topmost object of that name inside `within` (the stage by default)
  // that shows and takes a click at its centre; null when there is none.
  std::shared_ptr<rt::DisplayObject> clickable(std::string_view name, const rt::DisplayObject* within = nullptr);
  // Clicks it; false when there is nothing of that name to click.
  bool click(std::string_view name, const rt::DisplayObject* within = nullptr);
  // Clicks the button until `done` holds, giving each click `patience` seconds.
  bool clickUntil(std::string_view name, const std::function<bool()>& done, double seconds = 20,
                  const rt::DisplayObject* within = nullptr, double patience = 0.5);
  void clickAt(double x, double y);
  // Clicks a drawn object the player can see (a stand, a plot marker) at its
  // centre; false when it does not show or something on top would take the click.
  bool clickObject(const rt::DisplayObject& o);

  // Answers what asks for an answer now: a tip's OK, the quest panel's OK, the
  // advert page's close button. True when it clicked something.
  bool answerPopUps();

  // The title: Play and then New Game (yes when it asks to erase the old one),
  // into the market; Play and Continue, onto the map.
  bool startNewGame();
  bool continueGame();
  // Back to the title from the map (this saves the game).
  bool leaveMapForTitle();

  // In the park: the gate's pop-up, its arrows until it shows the price, OK.
  bool setTicketPrice(int price);

  // True when the map shows and waits for a choice.
  bool onMap();
  // Walks the explorer to a place (KAVMap's PlaceId) and waits for it to open.
  bool travel(int place);
  // From whatever place is open back to the map.
  bool backToMap();

  // One cast at the open fishing place: throw, play the catch minigame, pull in,
  // close the caught-fish scene. The result is the landed FishId, or -1.
  int fishOnce();
  int trips() const { return trips_; }
  int landed() const { return landed_; }

 private:
  void tickOnce();
  std::unique_ptr<rt::HeadlessHost> host_;
  std::shared_ptr<Main> main_;
  int trips_ = 0;
  int landed_ = 0;
  int answerCountdown_ = 0;
};
