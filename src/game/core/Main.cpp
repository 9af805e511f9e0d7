/*
 * Runs the shell of the game: it stacks three layers, keeps a list for each kind of screen and
 * moves the player between the map and the places. Screens ask for a change by dispatching events,
 * and the handlers in Impl remove or hide the sender and attach what comes next. Start-up goes
 * from the loading frames to the splash screen, whose removal leads to startGame2, where the state
 * is reset and the title menu and a hidden park are made. A timer that books itself again turns
 * ticks into game days. Screens are made through `creators` and most game state is reached through
 * `game`, both filled in the constructor.
 */
#include "game/core/Main.hpp"

#include <algorithm>
#include <vector>

#include "assets/core/GameSounds.hpp"
#include "game/achievement/AchievementManager.hpp"
#include "game/core/ChartboostManager.hpp"
#include "game/core/DayInfo.hpp"
#include "game/core/LastInstance.hpp"
#include "game/core/PopUpList.hpp"
#include "game/core/PopUp_Intercontent.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/Preloader.hpp"
#include "game/core/PreloaderCatcher.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/Settings.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/WholeCount.hpp"
#include "game/equipment/EquipmentShop.hpp"
#include "game/livewell/LiveWellManager.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/product/AdmobManager.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "game/splashscreen/DeveloperSplashScreen.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/tween/TweenEngine.hpp"


namespace {
// A newer shell takes over the record. Destroying the older one afterwards leaves it alone,
// because forget() clears it only when the pointers match.
LastInstance<Main> lastBuilt;

// With 0.1 seconds a tick and 1000 ticks a day, a game day lasts about 100 seconds of unpaused
// time.
constexpr double DAY_TICK_SECONDS = 0.1;
constexpr int SUBDAY_COUNTER_MAX_AS_NEW_DAY = GlobalVariableManager::SUBDAY_COUNTER_MAX_AS_NEW_DAY;
constexpr double MEMORY_CLEANUP_SECONDS = 10;
// Time between putting up the wipe in container2 and swapping the screens in container1 beneath
// it.
constexpr double WIPE_STEP_SECONDS = 0.25;
constexpr double ISLAND_TIP_SECONDS = 0.5;
// The least number of frames the loading screen is seen for.
constexpr int LOADING_TICKS = 30;

// Where the day display sits on the map part of the title menu and in the park.
constexpr double DAY_INFO_MAP_X = 94.9, DAY_INFO_MAP_Y = 930.05, DAY_INFO_MAP_SCALE = 1;
constexpr double DAY_INFO_PARK_X = 254, DAY_INFO_PARK_Y = 30.7, DAY_INFO_PARK_SCALE = 0.88;

// Map events that all lead to gotoAPlace. An event added here also needs a branch in runPlaceStep,
// or the wipe plays and the map stays as it was.
const char* const PLACE_EVENTS[] = {KAVMap::GO_TO_BEACH,  KAVMap::GO_TO_EQUIPMENTSHOP, KAVMap::GO_TO_LAKE,
                                    KAVMap::GO_TO_MARKET, KAVMap::GO_TO_RIVER,         KAVMap::GO_TO_LIVEWELL,
                                    KAVMap::GO_TO_SHIP};

}  // namespace

// Owned by the shell and bound to it for life, so `main` stays valid. Many callbacks capture the
// raw Impl pointer, and guard() goes along with them so that their holder can tell when the shell
// is gone.
struct Main::Impl {
  Main& main;
  explicit Impl(Main& m) : main(m) {}

  // The code below takes index 0 of a list as the current screen and checks it for null, since a
  // list may be empty.
  PopUpList<MainMenuManager> menus;
  PopUpList<EnviroZEL> parks;
  PopUpList<FishingSceneAnimation> fishing;
  PopUpList<RuvezuZivevadManager> minigames;
  PopUpList<EquipmentShop> shops;
  PopUpList<LiveWellManager> liveWells;
  PopUpList<QuestManager> quests;
  PopUpList<AchievementManager> achievements;
  PopUpList<PopUp_TipsAndTutorial> tips;
  PopUpList<PopUp_Intercontent> wipes;
  PopUpList<DeveloperSplashScreen> splashes;
  PopUpList<ChartboostManager> chartboosts;
  PopUpList<AdmobManager> admobs;

  // One display serves both the map and the park. It is moved from one to the other as the player
  // travels, not made twice.
  std::shared_ptr<DayInfo> dayInfo;
  GameNotices::Subscription tipDue;
  // The booked next tick; 0 means that the clock is stopped or was not started.
  rt::TweenId dayTick = 0;
  bool started = false;
  // Set from the first deactivation until the next activation, and tells whether the volumes have
  // already been recorded.
  bool deactivated = false;
  // True from a travel request until the wipe's delayed step runs. A new game and a trip to a
  // place share it, so one shuts out the other.
  bool travelPending = false;
  int loadingChecks = 0;

  // For use after construction: inside the constructor no shared_ptr owns the shell yet.
  std::weak_ptr<const void> guard() { return std::weak_ptr<const void>(main.sharedSelf()); }
  // A void pointer keeps no type, and one object seen through two base classes can have two
  // addresses. The cast fixes which address is used, so that what is registered under this key can
  // be found again by it.
  const void* key() const { return static_cast<const rt::DisplayObject*>(&main); }

  // Operation 1 of every list: append and add on top of the layer (which starts
  // the child when the layer is on stage). With `keepReturn` the child's
  // SHOW_MAIN_MENU is still heard after its removal.
  template <class T, class OnRemove>
  void attach(PopUpList<T>& list, const std::shared_ptr<T>& child, rt::Container& layer, OnRemove onRemove,
              bool keepReturn = false) {
    // Held weakly so that the removal callback does not keep the child alive. If the child is
    // already gone when the callback runs, onRemove is skipped too.
    std::weak_ptr<T> weak = child;
    list.attachOn(main, layer, child, [weak, onRemove] {
      if (auto c = weak.lock()) {
        // Tweens on the child end before onRemove runs, so none of them goes on moving a removed
        // screen while the next one is being opened.
        rt::Tweener::killTweensOf(c.get());
        onRemove(*c);
      }
    }, keepReturn ? PopUpList<T>::Leave::KeepOtherListeners : PopUpList<T>::Leave::DropListeners);
  }
  template <class T>
  void attach(PopUpList<T>& list, const std::shared_ptr<T>& child, rt::Container& layer) {
    attach(list, child, layer, [](T&) {});
  }

  // A screen's request to go back to the map (or, from the minigame, on to the pull-in).
  template <class T>
  void hearReturn(const std::shared_ptr<T>& child, const char* type) {
    // The listener is stored on the child itself, so a strong pointer in it would be a cycle and
    // the child would never be freed. The lock taken when the event comes keeps the sender alive
    // while backToKAVMap removes it.
    std::weak_ptr<T> weak = child;
    listen(*child, type, [this, weak](rt::Event& e) {
      if (auto c = weak.lock()) backToKAVMap(*c, e);
    });
  }

  template <class T>
  void listen(T& child, const char* type, std::function<void(rt::Event&)> fn) {
    // Someone else may hold the child longer than the shell lives, so the listener is registered
    // with the guard.
    child.addEventListener(type, std::move(fn), guard());
  }

  // --- Start-up ---------------------------------------------------------
  void startUp();
  void scheduleMemoryCleanup();
  // Frame 3 is where the constructor places the PreloaderCatcher, whose event in turn moves the
  // shell on to frame 4.
  void onPreloaderPlayButtonClicked() { main.gotoAndStop(3); }
  void onThisGameIsLoadedPerfectly() {
    // No screen is placed on frame 4. From here on the visible screens are children of the
    // containers, which are independent of the frame.
    main.gotoAndStop(4);
    main.attachDeveloperSplashScreen();
  }

  // --- Routing ------------------------------------------------------------
  void gotoAPlace(const std::string& type);
  void runPlaceStep(const std::string& type);
  // The menu is hidden and stays in its list, so backToKAVMap can show the same one again.
  void hideMainMenu() {
    if (auto m = menus.get(0)) m->hide();
  }
  void goToMarket();
  void backToKAVMap(rt::DisplayObject& sender, rt::Event& e);
  void relayEndOfTrip(rt::Event& e);
  void onPlayFishing(FishingSceneAnimation& screen, rt::Event& e);
  void showAd(rt::Event& e);
  void placeDayInfo(rt::Container& into, double x, double y, double scale) {
    if (!dayInfo) return;
    into.addChild(dayInfo);
    dayInfo->setPosition(x, y);
    dayInfo->setScale(scale);
  }
  // On the menu's map side the display goes under the map's pop-ups.
  void placeDayInfoOnMap(MainMenuManager& menu) {
    if (!dayInfo) return;
    menu.placeOnMapSide(dayInfo, DAY_INFO_MAP_X, DAY_INFO_MAP_Y);
    dayInfo->setScale(DAY_INFO_MAP_SCALE);
  }
  void ensureDayInfo();

  // --- Day clock ----------------------------------------------------------
  void dayTickOnce();

  // --- Tips ---------------------------------------------------------------
  void onTipRemoved(PopUp_TipsAndTutorial& tip);
};

namespace {
// The number at `index` of an event's payload, or `fallback` when there is none.
double payloadNumber(rt::Event& e, int index, double fallback);
// The flag at `index` of an event's payload (false when there is none).
bool payloadFlag(rt::Event& e, int index);
}  // namespace

// ===========================================================================
// Construction and start-up

Main::Main() : impl_(std::make_unique<Impl>(*this)) {
  // The game state's tips (the first quest level done) open on the shell built last.
  impl_->tipDue = GameNotices::getInstance().subscribe(GameNotice::TipDue, [this](int tip) {
    // If several shells exist, each has subscribed. This test lets one notice open the tip on the
    // newest shell only.
    if (getInstance().get() == this) attachPopUp_TipsAndTutorialIfHasNotBeenShown(tip);
  });
  // getInstance() still gives null until construction is over, because the record hands out a
  // shared_ptr and none owns the object yet.
  lastBuilt.record(this);
  // The loop in startUp that adds a stop to each frame counts to the same 5, so the two have to
  // change together.
  setTotalFrames(5);
  place(1, 1, "preloader_mc", [] { return std::make_shared<Preloader>(); });
  place(3, 3, "preloaderCatcher_mc", [] { return std::make_shared<PreloaderCatcher>(); });
  // The black frame is drawn on the shell; start-up moves it to the top layer.
  rt::ClassRegistry::instance().paint("core.Main", *this);
  // Null when the drawing has no child of that name; startUp tests for this before moving it.
  blackFrame_mc = getChildByName("blackFrame_mc");

  // An attach method whose creator is empty, or gives null, opens nothing. runPlaceStep also looks
  // at the shop and live-well creators before it hides the menu.
  creators.mainMenuManager = [] { return std::make_shared<MainMenuManager>(); };
  creators.enviroZEL = [] { return std::make_shared<EnviroZEL>(); };
  creators.fishingSceneAnimation = [](int place, int action, int fish, int size, bool lost) {
    return std::make_shared<FishingSceneAnimation>(place, action, fish, size, lost);
  };
  creators.ruvezuZivevadManager = [](int env, double strength) {
    return std::make_shared<RuvezuZivevadManager>(env, strength);
  };
  creators.equipmentShop = [] { return std::make_shared<EquipmentShop>(); };
  creators.liveWellManager = [] { return std::make_shared<LiveWellManager>(); };
  creators.questManager = [] { return std::make_shared<QuestManager>(); };
  creators.achievementManager = [] { return std::make_shared<AchievementManager>(); };
  creators.admobManager = [] { return std::make_shared<AdmobManager>(Settings::ADMOB_AD_UNIT_ID); };
  creators.chartboostManager = [](const std::string& id, const std::string& signature) {
    return std::make_shared<ChartboostManager>(id, signature);
  };

  // The singletons are looked up at each call, so nothing is held here. The four functions the day
  // clock uses are called without a test and must be set, since calling an empty std::function
  // throws. The others are tested before use.
  game.resetAllData = [] { GlobalVariableManager::getInstance().resetAllData(); };
  game.getSubdayCounter = [] { return GlobalVariableManager::getInstance().getSubdayCounter(); };
  game.setSubdayCounter = [](int v) { GlobalVariableManager::getInstance().setSubdayCounter(v); };
  game.getDay = [] { return GlobalVariableManager::getInstance().getDay(); };
  game.addDay = [] { GlobalVariableManager::getInstance().addDay(); };
  game.isHasConqueredTheVilla = [] { return GlobalVariableManager::getInstance().isHasConqueredTheVilla(); };
  game.saveGame = [] { SaveLoadManager::getInstance().saveGame(); };
  game.newGameSetUp = [] { SaveLoadManager::getInstance().newGameSetUp(); };

  // The game state's reset and the saved game reach the tips-shown list here.
  auto& links = GlobalVariableManager::getInstance().links;
  // The links outlive this shell, so they ask for the current one at each call instead of
  // capturing `this`. With no shell alive, reading gives null and setting does nothing. A later
  // shell fills them again to the same effect.
  links.getTutorialShown = [] {
    auto m = Main::getInstance();
    return m ? m->arrayOfIdTutorialShown : nullptr;
  };
  links.setTutorialShown = [](std::shared_ptr<QVArray> list) {
    if (auto m = Main::getInstance()) m->arrayOfIdTutorialShown = std::move(list);
  };

  resetTutorialShown();
  addEventListener(
      rt::Event::ADDED_TO_STAGE,
      [this](rt::Event& e) {
        // Only the shell's own arrival on the stage starts the game, not that of a child whose
        // event reaches this listener.
        if (e.target() == this) impl_->startUp();
      },
      this);
}

Main::~Main() {
  // The destructor's body runs before impl_ is destroyed, so key() can still be taken here to drop
  // the delayed calls and application listeners that point into Impl.
  lastBuilt.forget(this);
  rt::Tweener::killDelayedCallsTo(impl_->key());
  rt::AppNotices::instance().removeEventListenersOf(impl_->key());
}

std::shared_ptr<Main> Main::getInstance() { return lastBuilt.get(); }

// Order matters here: the layers come first, because the quest and achievement managers and the
// black frame are put into them, and the public attach methods return at once while their
// container is null.
void Main::Impl::startUp() {
  // Leaving the stage and coming back must not build the layers and managers a second time.
  if (started) return;
  started = true;
  scheduleMemoryCleanup();

  main.container1 = std::make_shared<rt::Sprite>();
  main.container2 = std::make_shared<rt::Sprite>();
  main.container3 = std::make_shared<rt::Sprite>();
  main.container1->setName("container1");
  main.container2->setName("container2");
  main.container3->setName("container3");
  // The order of adding is the order of drawing: screens and the menu at the bottom in container1,
  // the splash, wipes, tips, quests and achievements above them in container2, and the black frame
  // over both in container3.
  main.addChild(main.container1);
  main.addChild(main.container2);
  main.addChild(main.container3);

  if (main.creators.admobManager) attach(admobs, main.creators.admobManager(), main);
  if (main.creators.chartboostManager)
    attach(chartboosts,
           main.creators.chartboostManager(Settings::INTERSTITIAL_APP_ID, Settings::interstitialAppSignature()),
           main);

  if (main.blackFrame_mc) main.container3->addChild(main.blackFrame_mc);

  if (main.creators.questManager)
    attach(quests, main.creators.questManager(), *main.container2);
  if (main.creators.achievementManager)
    attach(achievements, main.creators.achievementManager(), *main.container2);

  // With a stop on all five frames, the shell does not play on by itself and changes frame only
  // through a gotoAndStop call.
  for (int f = 1; f <= 5; ++f) main.addFrameScript(f, [this] { main.stop(); });

  main.addEventListener(Main::EVENT_OPEN_SPONSOR_LINK_SPECIFIC, [](rt::Event&) {
    if (auto cb = ChartboostManager::getInstance()) cb->showMoreApps();
  }, key());
  main.addEventListener(Preloader::EVENT_PRELOADER_PLAY_BUTTON_CLICKED,
                        [this](rt::Event&) { onPreloaderPlayButtonClicked(); }, key());
  main.addEventListener(PreloaderCatcher::EVENT_THIS_GAME_IS_LOADED_PERFECTLY,
                        [this](rt::Event&) { onThisGameIsLoadedPerfectly(); }, key());
  // Both events go to the same handler, which picks the kind of ad by the event's target, not by
  // its type.
  main.addEventListener(Main::EVENT_SHOW_ADS, [this](rt::Event& e) { showAd(e); }, key());
  main.addEventListener(Main::FISHING_SCENE_EVENT_SHOW_ADS, [this](rt::Event& e) { showAd(e); }, key());

  if (auto preloader = main.getChild<Preloader>("preloader_mc")) {
    double size = preloader->expectedSize();
    // What there is to load on the desktop are the synthesized sounds, one a
    // frame; the screen stays up for at least a moment all the same.
    preloader->startLoading([this, size] {
      // Capped at 30, so the share below does not go over 1 however often the preloader asks.
      loadingChecks = std::min(loadingChecks + 1, LOADING_TICKS);
      art::sounds::registerNextGameSound();
      // The slower of the two shares decides. With 0.8 of the sounds ready and 12 of 30 calls
      // made, the answer is 0.4 of the expected size. The full size is reached when both shares
      // are 1.
      return size * std::min(art::sounds::gameSoundsReady(), static_cast<double>(loadingChecks) / LOADING_TICKS);
    });
  }

  auto& notices = rt::AppNotices::instance();
  notices.addEventListener(rt::Event::EXITING, [](rt::Event& e) {
    // Only the quit pop-up of the title menu ends the game.
    e.preventDefault();
    // Listeners that would be called after this one do not hear the notice.
    e.stopImmediatePropagation();
  }, guard());
  notices.addEventListener(rt::AppNotices::BACK_KEY, [](rt::Event& e) {
    e.preventDefault();
    e.stopImmediatePropagation();
  }, guard());
  notices.addEventListener(rt::AppNotices::WINDOW_CLOSE, [this](rt::Event&) { main.onWindowClose(); }, guard());
  notices.addEventListener(rt::Event::DEACTIVATE, [this](rt::Event&) { main.onDeactivateNative(); }, guard());
  notices.addEventListener(rt::Event::ACTIVATE, [this](rt::Event&) { main.onActivateNative(); }, guard());

  auto& analytics = rt::Analytics::instance();
  if (analytics.isSupported()) {
    analytics.startTracker(Settings::ID_GOOGLE_ANALYTICS);
    analytics.trackPageview("Home");
  }
}

void Main::Impl::scheduleMemoryCleanup() {
  rt::Tweener::delayedCall(MEMORY_CLEANUP_SECONDS, [this] {
    // Booked again before the clean-up is requested, so a failure in the request does not end the
    // chain.
    scheduleMemoryCleanup();
    rt::requestMemoryCleanup();
  }, guard());
}

void Main::attachDeveloperSplashScreen() {
  if (!container2) return;
  // Removing the splash is what starts the game, as its onRemove callback calls startGame2. Taking
  // it out of the layer for another reason would start the game as well.
  impl_->attach(impl_->splashes, std::make_shared<DeveloperSplashScreen>(), *container2,
                [this](DeveloperSplashScreen&) { startGame2(); });
}

std::shared_ptr<DeveloperSplashScreen> Main::getDeveloperSplashScreen(int i) const { return impl_->splashes.get(i); }
int Main::getNumberOfDeveloperSplashScreen() const { return impl_->splashes.count(); }

void Main::startGame2() {
  // Reset first, so that the menu, the day display and the park are built on the start values and
  // not on those of an earlier game.
  if (game.resetAllData) game.resetAllData();
  attachMainMenuManager();
  // Must follow attachMainMenuManager: without a menu in the list it returns and no day display is
  // placed.
  impl_->ensureDayInfo();
  auto& sound = SoundManager::getInstance();
  sound.stopAllSounds();
  sound.play_BGM_MainMenu();
  attachEnviroZEL();
  // The park just added is the last in the list, hence count minus 1. As long as it stays there,
  // goToMarket shows this park and does not build a new one with a first stand.
  if (auto park = getEnviroZEL(getNumberOfEnviroZEL() - 1)) park->hide();
}

void Main::Impl::ensureDayInfo() {
  auto menu = menus.get(0);
  if (!menu) return;
  // The title menu's drawing may bring its own day display; otherwise the
  // shell puts one on the map part.
  auto existing = DayInfo::getInstance();
  // A display that exists elsewhere, for instance in the park, is not taken over; it has to be
  // inside this menu.
  if (existing && menu->contains(existing.get())) {
    dayInfo = existing;
    return;
  }
  // A display made by an earlier call is used again, so a repeated call moves it back to the map
  // instead of adding a second.
  if (!dayInfo) dayInfo = std::make_shared<DayInfo>();
  dayInfo->setName("dayInfo_mc");
  placeDayInfoOnMap(*menu);
}

// ===========================================================================
// Child lists

void Main::attachMainMenuManager() {
  if (!container1 || !creators.mainMenuManager) return;
  auto menu = creators.mainMenuManager();
  if (!menu) return;
  auto* impl = impl_.get();
  impl->attach(impl->menus, menu, *container1);
  for (const char* type : PLACE_EVENTS)
    impl->listen(*menu, type, [impl](rt::Event& e) { impl->gotoAPlace(e.type()); });
  impl->listen(*menu, MainMenuManager::EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME, [impl](rt::Event&) {
    // Uses the same flag as gotoAPlace, so a new game and a trip to a place cannot both be under
    // way during the quarter second of the wipe.
    if (impl->travelPending) return;
    impl->travelPending = true;
    impl->main.attachPopUp_Intercontent(400, 240);
    rt::Tweener::delayedCall(WIPE_STEP_SECONDS, [impl] {
      impl->travelPending = false;
      // The new game is in play once its park is there: the first stand's
      // placement saves it, and a close before that leaves no half-made save.
      if (impl->main.game.newGameSetUp) impl->main.game.newGameSetUp();
      impl->goToMarket();
    }, impl->guard());
  });
}
std::shared_ptr<MainMenuManager> Main::getMainMenuManager(int i) const { return impl_->menus.get(i); }
int Main::getNumberOfMainMenuManager() const { return impl_->menus.count(); }
void Main::removeAllMainMenuManagers() {
  impl_->menus.removeAll(*this);
}

void Main::attachEnviroZEL() {
  if (!container1 || !creators.enviroZEL) return;
  auto park = creators.enviroZEL();
  if (!park) return;
  auto* impl = impl_.get();
  impl->attach(impl->parks, park, *container1);
  impl->hearReturn(park, EnviroZEL::SHOW_MAIN_MENU);
}
std::shared_ptr<EnviroZEL> Main::getEnviroZEL(int i) const { return impl_->parks.get(i); }
int Main::getNumberOfEnviroZEL() const { return impl_->parks.count(); }
void Main::removeAllEnviroZELs() {
  impl_->parks.removeAll(*this);
}

// A fishing trip comes through here twice: first from runPlaceStep with ID_ACTION_THROW_BAIT,
// then, after the minigame, from relayEndOfTrip with ID_ACTION_PULL_BAIT and the result of the
// catch.
void Main::attachFishingSceneAnimation(int idPlace, int idAction, int idFish, int idSize, bool justLostAFish) {
  if (!container1 || !creators.fishingSceneAnimation) return;
  auto screen = creators.fishingSceneAnimation(idPlace, idAction, idFish, idSize, justLostAFish);
  if (!screen) return;
  auto* impl = impl_.get();
  impl->attach(impl->fishing, screen, *container1);
  impl->hearReturn(screen, FishingSceneAnimation::EVENT_BACK_TO_MAP);
  // As in hearReturn, the listener lives on the screen and must not own it.
  std::weak_ptr<FishingSceneAnimation> weak = screen;
  impl->listen(*screen, FishingSceneAnimation::EVENT_PLAY_FISHING, [impl, weak](rt::Event& e) {
    if (auto s = weak.lock()) impl->onPlayFishing(*s, e);
  });
}
std::shared_ptr<FishingSceneAnimation> Main::getFishingSceneAnimation(int i) const { return impl_->fishing.get(i); }
int Main::getNumberOfFishingSceneAnimation() const { return impl_->fishing.count(); }
void Main::removeAllFishingSceneAnimations() {
  impl_->fishing.removeAll(*this);
}

void Main::attachRuvezuZivevadManager(int idEnviro, double throwStrength) {
  if (!container1 || !creators.ruvezuZivevadManager) return;
  // This local hides the shell's own `game` member for the rest of the method.
  auto game = creators.ruvezuZivevadManager(idEnviro, throwStrength);
  if (!game) return;
  auto* impl = impl_.get();
  impl->attach(impl->minigames, game, *container1);
  impl->hearReturn(game, RuvezuZivevadManager::SHOW_MAIN_MENU);
}
std::shared_ptr<RuvezuZivevadManager> Main::getRuvezuZivevadManager(int i) const {
  return impl_->minigames.get(i);
}
int Main::getNumberOfRuvezuZivevadManager() const { return impl_->minigames.count(); }
void Main::removeAllRuvezuZivevadManagers() {
  impl_->minigames.removeAll(*this);
}

// The shop and the live well are heard after their removal: the live well
// asks to go back to the map once it has removed itself.
void Main::attachEquipmentShop() {
  if (!container1 || !creators.equipmentShop) return;
  auto shop = creators.equipmentShop();
  if (!shop) return;
  impl_->attach(impl_->shops, shop, *container1, [](EquipmentShop&) {}, true);
  impl_->hearReturn(shop, EquipmentShop::SHOW_MAIN_MENU);
}
std::shared_ptr<EquipmentShop> Main::getEquipmentShop(int i) const { return impl_->shops.get(i); }
int Main::getNumberOfEquipmentShop() const { return impl_->shops.count(); }
void Main::removeAllEquipmentShops() {
  impl_->shops.removeAll(*this);
}

void Main::attachLiveWellManager() {
  if (!container1 || !creators.liveWellManager) return;
  auto well = creators.liveWellManager();
  if (!well) return;
  impl_->attach(impl_->liveWells, well, *container1, [](LiveWellManager&) {}, true);
  impl_->hearReturn(well, LiveWellManager::SHOW_MAIN_MENU);
}
std::shared_ptr<LiveWellManager> Main::getLiveWellManager(int i) const { return impl_->liveWells.get(i); }
int Main::getNumberOfLiveWellManager() const { return impl_->liveWells.count(); }
void Main::removeAllLiveWellManagers() {
  impl_->liveWells.removeAll(*this);
}

std::shared_ptr<PopUp_TipsAndTutorial> Main::getPopUp_TipsAndTutorial(int i) const { return impl_->tips.get(i); }
int Main::getNumberOfPopUp_TipsAndTutorial() const { return impl_->tips.count(); }
void Main::removeAllPopUp_TipsAndTutorials() {
  impl_->tips.removeAll(*this);
}

void Main::attachPopUp_Intercontent(double x, double y) {
  if (!container2) return;
  auto wipe = std::make_shared<PopUp_Intercontent>();
  wipe->setPosition(x, y);
  impl_->attach(impl_->wipes, wipe, *container2);
}
std::shared_ptr<PopUp_Intercontent> Main::getPopUp_Intercontent(int i) const { return impl_->wipes.get(i); }
int Main::getNumberOfPopUp_Intercontent() const { return impl_->wipes.count(); }

std::shared_ptr<QuestManager> Main::getQuestManager(int i) const { return impl_->quests.get(i); }
std::shared_ptr<AchievementManager> Main::getAchievementManager(int i) const { return impl_->achievements.get(i); }
std::shared_ptr<ChartboostManager> Main::getChartboostManager(int i) const { return impl_->chartboosts.get(i); }
std::shared_ptr<AdmobManager> Main::getAdmobManager(int i) const { return impl_->admobs.get(i); }

// ===========================================================================
// Routing

void Main::Impl::gotoAPlace(const std::string& type) {
  // One place at a time: a second arrival before the first screen is open
  // would open a second screen.
  if (travelPending) return;
  travelPending = true;
  main.attachPopUp_Intercontent(400, 240);
  // `type` is captured by value, because the string behind the reference may be gone when the call
  // runs a quarter second later.
  rt::Tweener::delayedCall(WIPE_STEP_SECONDS, [this, type] {
    // Cleared before the step, so that a step that throws does not leave the map deaf to later
    // requests.
    travelPending = false;
    runPlaceStep(type);
  }, guard());
}

void Main::Impl::runPlaceStep(const std::string& type) {
  struct Water {
    const char* event;
    int location;
  };
  // Places that share the fishing screen and differ only in the location passed to it. GO_TO_SHIP,
  // for example, opens it with ID_LOCATION_OCEAN. Another water needs just a row here and its
  // event in PLACE_EVENTS.
  static const Water WATERS[] = {{KAVMap::GO_TO_BEACH, Main::ID_LOCATION_BEACH},
                                 {KAVMap::GO_TO_LAKE, Main::ID_LOCATION_LAKE},
                                 {KAVMap::GO_TO_RIVER, Main::ID_LOCATION_RIVER},
                                 {KAVMap::GO_TO_SHIP, Main::ID_LOCATION_OCEAN}};
  for (auto& w : WATERS) {
    // One side is a std::string, so this compares the text and not the pointers.
    if (type != w.event) continue;
    hideMainMenu();
    main.attachFishingSceneAnimation(w.location, Main::ID_ACTION_THROW_BAIT);
    return;
  }
  // A place whose screen cannot be made leaves the map shown, and usable again.
  auto stayOnMap = [this] {
    if (auto m = menus.get(0)) m->show();
  };
  if (type == KAVMap::GO_TO_EQUIPMENTSHOP) {
    // Tested before the menu is hidden; otherwise the player would be left with neither the map
    // nor a shop.
    if (!main.creators.equipmentShop) return stayOnMap();
    hideMainMenu();
    // A shop still in the list is shown again, and a new one is made only when there is none. The
    // live well below is made anew on each visit.
    if (auto shop = main.getEquipmentShop(0)) shop->show();
    else main.attachEquipmentShop();
  } else if (type == KAVMap::GO_TO_LIVEWELL) {
    if (!main.creators.liveWellManager) return stayOnMap();
    hideMainMenu();
    main.attachLiveWellManager();
  } else if (type == KAVMap::GO_TO_MARKET) {
    goToMarket();
  }
}

void Main::Impl::goToMarket() {
  hideMainMenu();
  auto park = parks.get(0);
  if (!park) {
    main.attachEnviroZEL();
    // attachEnviroZEL returns nothing and may have made no park, so the list is asked again. As
    // the list had no first entry before, a new park is found at index 0.
    park = parks.get(0);
    if (park) park->attachStandFromPanel(1, 3);
  } else {
    park->show();
  }
  // Takes the day display along from the map; backToKAVMap puts it back there.
  if (park) placeDayInfo(*park, DAY_INFO_PARK_X, DAY_INFO_PARK_Y, DAY_INFO_PARK_SCALE);
}

// Each kind of sender leaves in its own way before the menu is shown. The caller holds a locked
// pointer to the sender, so it is still valid after its own removal in here.
void Main::Impl::backToKAVMap(rt::DisplayObject& sender, rt::Event& e) {
  // The end of the minigame does not lead to the map: the trip goes on with the pull-in screen,
  // whose own event comes back here later.
  if (dynamic_cast<RuvezuZivevadManager*>(&sender)) {
    relayEndOfTrip(e);
    return;
  }
  bool fromFishing = false;
  if (auto* s = dynamic_cast<FishingSceneAnimation*>(&sender)) {
    fromFishing = true;
    // A screen that has already left the list is not removed a second time.
    if (fishing.has(s)) s->remove();
  } else if (dynamic_cast<EnviroZEL*>(&sender)) {
    // The park hides itself and keeps running.
  } else {
    if (auto* shop = dynamic_cast<EquipmentShop*>(&sender); shop && shops.has(shop)) shop->remove();
    // A live well that has already gone is not touched again.
    if (auto* well = dynamic_cast<LiveWellManager*>(&sender); well && liveWells.has(well)) well->remove();
  }
  if (auto menu = menus.get(0)) {
    menu->show();
    placeDayInfoOnMap(*menu);
  }
  // Only a return from fishing starts the menu music again; after the park, shop or live well the
  // sound is left as it is.
  if (fromFishing) {
    auto& sound = SoundManager::getInstance();
    sound.stopAllSounds();
    sound.play_BGM_MainMenu();
  }
  // Asked for on each return to the map, but the shown flag keeps a tip that was already seen from
  // opening again.
  rt::Tweener::delayedCall(ISLAND_TIP_SECONDS, [this] {
    main.attachPopUp_TipsAndTutorialIfHasNotBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_ISLAND_AND_PLACES_EXPLANATION);
  }, guard());
}

void Main::Impl::relayEndOfTrip(rt::Event& e) {
  // The payload holds the place, fish, size and lost flag, in that order. An event without a
  // payload gives the lake, -1, -1 and false. The casts cut fractions, so 2.9 becomes 2.
  int env = static_cast<int>(payloadNumber(e, 0, Main::ID_LOCATION_LAKE));
  int fish = static_cast<int>(payloadNumber(e, 1, -1));
  int size = static_cast<int>(payloadNumber(e, 2, -1));
  bool lost = payloadFlag(e, 3);
  if (auto game = minigames.get(0)) game->remove();
  main.attachFishingSceneAnimation(env, Main::ID_ACTION_PULL_BAIT, fish, size, lost);
}

void Main::Impl::onPlayFishing(FishingSceneAnimation& screen, rt::Event& e) {
  // Entry 0 is the place, with the screen's own place as the fallback, and entry 1 is the throw
  // strength, or 0. Both are read before the screen is removed.
  int env = static_cast<int>(payloadNumber(e, 0, screen.idPlace));
  double strength = payloadNumber(e, 1, 0);
  if (fishing.has(&screen)) screen.remove();
  main.attachRuvezuZivevadManager(env, strength);
}

void Main::Impl::showAd(rt::Event& e) {
  // The target is the object that dispatched the event, whichever parent is listening. A null
  // target, or one of another class, fails the casts below and shows no ad.
  auto* sender = e.target();
  if (dynamic_cast<GotFishScene*>(sender)) {
    main.removeAds();
    if (auto cb = chartboosts.get(0)) cb->showInterstitial();
  } else if (dynamic_cast<FishingSceneAnimation*>(sender) || dynamic_cast<RuvezuZivevadManager*>(sender)) {
    // The banner that may still be up is hidden before a new one is asked for.
    main.removeAds();
    if (auto ad = admobs.get(0)) ad->showBanner();
  }
}

void Main::removeAds() {
  // Concerns the banner only; an interstitial is not touched.
  if (auto ad = impl_->admobs.get(0)) ad->hideBanner();
}

void Main::openDeveloperLink() { rt::Links::instance().open(Settings::DEVELOPER_URL); }

rt::Analytics* Main::getGATracker() const {
  // Gives null where analytics is not supported, so a caller has to test the pointer.
  auto& analytics = rt::Analytics::instance();
  return analytics.isSupported() ? &analytics : nullptr;
}

// ===========================================================================
// Day clock

void Main::activateDayTimer() { impl_->dayTickOnce(); }

void Main::stopDayTimer() {
  rt::Tweener::engine().kill(impl_->dayTick);
  // With the id back at 0, isDayTimerRunning answers false without asking the engine.
  impl_->dayTick = 0;
}

bool Main::isDayTimerRunning() const { return impl_->dayTick && rt::Tweener::engine().isActive(impl_->dayTick); }

// activateDayTimer calls this directly, so starting the clock counts one tick at once. On a
// running clock the call also adds a tick, but still leaves just one call pending.
void Main::Impl::dayTickOnce() {
  // The next tick is booked first, so a failing step cannot stop the clock,
  // and any pending tick is dropped, so the clock never runs twice over.
  rt::Tweener::engine().kill(dayTick);
  dayTick = rt::Tweener::delayedCall(DAY_TICK_SECONDS, [this] { dayTickOnce(); }, guard());

  auto& g = main.game;
  int counter = WholeCount::sum(g.getSubdayCounter(), 1);
  g.setSubdayCounter(counter);
  if (auto info = DayInfo::getInstance())
    info->updateCircularLoader(static_cast<double>(counter) / SUBDAY_COUNTER_MAX_AS_NEW_DAY);
  // At 998 the counter becomes 999, the loader is set to 0.999 and the step ends here. At 999 it
  // becomes 1000, the loader gets 1.0, and the lines below set it to 0 and begin the next day.
  if (counter < SUBDAY_COUNTER_MAX_AS_NEW_DAY) return;
  g.setSubdayCounter(0);
  // Comes before getDay() is read for the display, which would otherwise show the day that has
  // just ended.
  g.addDay();
  if (auto info = DayInfo::getInstance()) info->updateDay(g.getDay());
  if (auto park = EnviroZEL::getInstance()) park->updatePopularityStar();
}

// ===========================================================================
// Tips

void Main::resetTutorialShown() {
  auto list = std::make_shared<QVArray>();
  for (int i = 1; i < PopUp_TipsAndTutorial::NUMBER_OF_TUTORIALS; ++i) list->push(false);
  // Replaces the list object instead of clearing the old one, so anyone who still holds the old
  // list keeps its flags and does not see later changes.
  arrayOfIdTutorialShown = list;
}

bool Main::isTutorialHasBeenShown(int id) const {
  // Ids start at 1 and entries at 0, so tip 3 is entry 2. With no list, or an id below 1, the tip
  // counts as not shown.
  return arrayOfIdTutorialShown && id >= 1 && arrayOfIdTutorialShown->get(id - 1).boolean();
}

void Main::setTutorialHasBeenShown(int id) {
  if (id < 1 || id > PopUp_TipsAndTutorial::NUMBER_OF_TUTORIALS) return;
  if (!arrayOfIdTutorialShown) resetTutorialShown();
  // Entries before it that the list lacks are filled in, not left unset, so
  // the saved text keeps every position.
  for (int i = arrayOfIdTutorialShown->length(); i < id - 1; ++i) arrayOfIdTutorialShown->set(i, false);
  // With a list of 2 entries and id 5, the loop has put false at entries 2 and 3, and this sets
  // entry 4.
  arrayOfIdTutorialShown->set(id - 1, true);
}

void Main::saveGame() {
  if (game.saveGame) game.saveGame();
}

void Main::attachPopUp_TipsAndTutorialIfHasNotBeenShown(int id) {
  if (!container2 || id < 1 || id > PopUp_TipsAndTutorial::NUMBER_OF_TUTORIALS) return;
  if (isTutorialHasBeenShown(id)) return;
  // Marked before the pop-up is built, so a second request for the same tip while it is open
  // returns at the test above.
  setTutorialHasBeenShown(id);
  auto* impl = impl_.get();
  auto tip = std::make_shared<PopUp_TipsAndTutorial>(id);
  impl->attach(impl->tips, tip, *container2, [impl](PopUp_TipsAndTutorial& t) { impl->onTipRemoved(t); });
  // The pop-up turned to another tip: that one is shown now, and saved so.
  std::weak_ptr<PopUp_TipsAndTutorial> weak = tip;
  // Turning a tip is followed by a save; opening one sets the flag without a call to saveGame
  // here.
  impl->listen(*tip, PopUp_TipsAndTutorial::EVENT_TURNED, [this, weak](rt::Event&) {
    auto t = weak.lock();
    if (!t) return;
    setTutorialHasBeenShown(t->getIdTutorial());
    saveGame();
  });
}

void Main::updatePopUp_TipsAndTutorialIfHasNotBeenShown(int id) {
  // An open tip is turned to the new id without asking whether that one was shown before. The test
  // for that applies only when a new pop-up is needed.
  if (auto open = impl_->tips.get(0)) open->updateIdTutorial(id);
  else attachPopUp_TipsAndTutorialIfHasNotBeenShown(id);
}

void Main::remove_PopUp_TipsAndTutorial() {
  if (auto open = impl_->tips.get(0)) open->remove();
}

void Main::Impl::onTipRemoved(PopUp_TipsAndTutorial& tip) {
  // Goes by the tip on show at removal, which may differ from the one it was opened with, since an
  // open pop-up can be turned to another.
  if (tip.getIdTutorial() != PopUp_TipsAndTutorial::ID_TUTORIAL_BOUGHT_EMERALD_VILLA) return;
  // The tip alone is not enough: the villa must also be marked as conquered in the game state, or
  // the menu is left alone.
  if (!main.game.isHasConqueredTheVilla || !main.game.isHasConqueredTheVilla()) return;
  if (auto menu = MainMenuManager::getInstance()) menu->backToShowKAVMapAfterConqueredTheVilla();
}

// ===========================================================================
// Application notices

void Main::onDeactivateNative() {
  auto& sound = SoundManager::getInstance();
  // A second deactivation would record the zeros of the first.
  if (!impl_->deactivated) {
    soundBGMBeforeDeactivated = sound.getBGMVolume();
    soundSFXBeforeDeactivated = sound.getSFXVolume();
    soundVOIBeforeDeactivated = sound.getVoiceVolume();
    impl_->deactivated = true;
  }
  sound.setBGMVolume(0);
  sound.setSFXVolume(0);
  sound.setVoiceVolume(0);
  // The day clock and the travel steps are delayed calls of the same engine, so game time stands
  // still as well until onActivateNative.
  rt::Tweener::pauseAll();
}

void Main::onWindowClose() {
  saveGame();
  // That save is the last of this run: nothing the program's end sets off
  // may write over it.
  SaveLoadManager::getInstance().playEnded();
}

void Main::onActivateNative() {
  // -1 stands for no recorded volume. The three volumes are recorded together, so testing the
  // first is enough, and an activation with nothing recorded leaves the sound as it is.
  if (soundBGMBeforeDeactivated != -1) {
    auto& sound = SoundManager::getInstance();
    sound.setBGMVolume(soundBGMBeforeDeactivated);
    sound.setSFXVolume(soundSFXBeforeDeactivated);
    sound.setVoiceVolume(soundVOIBeforeDeactivated);
  }
  // Lets the next deactivation record the volumes afresh, including changes the player has made
  // since.
  impl_->deactivated = false;
  rt::Tweener::resumeAll();
}

namespace {
// The cast gives null for an event that is not a QVEvent, such as a plain rt::Event, and the
// fallback is then the answer.
double payloadNumber(rt::Event& e, int index, double fallback) {
  auto* q = dynamic_cast<QVEvent*>(&e);
  return q ? q->getSentNumber(index, fallback) : fallback;
}
bool payloadFlag(rt::Event& e, int index) {
  auto* q = dynamic_cast<QVEvent*>(&e);
  return q && q->getSentValue(index).boolean();
}
}  // namespace
