// The desktop stand-ins for the phone's services.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "runtime/display/Sprite.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/store/LocalStore.hpp"

TEST(Links, OnlyPlainWebAddressesAreOpened) {
  auto& links = rt::Links::instance();
  // With launching off, open still gives its verdict and notes the accepted addresses. The object
  // is shared by the whole program, so the list is cleared first.
  links.setEnabled(false);
  links.clear();
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is matched without regard to case, a host must follow the slashes, and blanks or
  // line breaks are refused. A leading dash is refused too; a launcher could read it as an option.
  for (Case c : {Case{"https://example.org/games?ref=bv", true}, Case{"HTTP://example.org", true},
                 Case{"ftp://example.org", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                 Case{"https://", false}, Case{"https:///path", false}, Case{"https://a.org/x y", false},
                 Case{"https://a.org/\n--new-window", false}, Case{"-https://a.org", false}, Case{"", false}}) {
    EXPECT_EQ(links.open(c.url), c.ok) << c.url;
  }
  // Accepted addresses are kept in order and exactly as given, with "HTTP" still in capitals.
  EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.org/games?ref=bv", "HTTP://example.org"}));
}

namespace {
// A process's state letter ("R", "S", "D" running or asleep, "Z" a zombie),
// empty once it is gone.
std::string processState(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string id, name, state;
  // The fields are split at blanks, so this works only for a process whose name has none. If the
  // file cannot be opened the reads fail and the state stays empty.
  stat >> id >> name >> state;
  return state;
}
}  // namespace

// A launcher that stays open (as xdg-open does with a browser in the
// foreground) must not hold the frames, and is reaped once it ends.
TEST(Links, ALauncherThatStaysOpenNeitherHoldsTheFramesNorStaysAZombie) {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char dir[] = "/tmp/bv-links-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string launcher = std::string(dir) + "/stand-in-browser";
  {
    // The inner block closes the file before it is launched: the text must be written out, and
    // Linux refuses to run a file that is still open for writing.
    std::ofstream script(launcher);
    script << "#!/bin/sh\nsleep 2\n";
  }
  ASSERT_EQ(chmod(launcher.c_str(), 0700), 0);
  rt::HeadlessHost host;
  auto& links = rt::Links::instance();
  links.setLauncher(launcher);
  links.setEnabled(true);
  ASSERT_TRUE(links.open("https://example.org/"));
  ASSERT_EQ(links.running().size(), 1u);
  // The pid is copied now because the list is expected to be empty by the time it is needed again.
  const int pid = links.running()[0];
  host.tick(30);
  // The 30 ticks must be over before the script's two seconds are. Had the launch waited for the
  // script, the process would already be gone or a zombie here.
  const std::string during = processState(pid);
  EXPECT_TRUE(during != "" && during != "Z") << "the frames went on while it runs, yet it is " << during;
  // Waits at most 400 x 50 ms, or 20 seconds, and stops as soon as the list is empty. Ticking in
  // each pass lets the host notice that the launcher has ended.
  for (int i = 0; i < 400 && !links.running().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host.tick();
  }
  EXPECT_TRUE(links.running().empty());
  EXPECT_EQ(processState(pid), "") << "no zombie left";
  // -1 means there is no such child left to wait for; 0 would mean it still runs, and the pid
  // itself that nobody had collected it.
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "already reaped";
  // Later tests share this object, so launching is switched off and the usual launcher put back.
  links.setEnabled(false);
  links.setLauncher("xdg-open");
  std::remove(launcher.c_str());
  rmdir(dir);
}

TEST(Analytics, RecordsViewsAndEventsLocally) {
  auto& a = rt::Analytics::instance();
  a.clear();
  a.startTracker("UA-1");
  a.trackPageview("Home");
  a.trackEvent("click", "button", "play");
  // Starting the tracker leaves no entry in the log; its id is read separately.
  EXPECT_EQ(a.log(), (std::vector<std::string>{"view:Home", "event:click/button/play"}));
  EXPECT_EQ(a.trackingId(), "UA-1");
}

TEST(Ads, OfflineNoBannerNoInterstitialOnlyTheMoreAppsPage) {
  rt::HeadlessHost host;
  host.stage().addChild(std::make_shared<rt::Sprite>());
  auto& banner = rt::BannerAds::instance();
  EXPECT_FALSE(banner.isSupported());
  banner.showBanner();
  EXPECT_EQ(host.stage().numChildren(), 1) << "no banner is drawn";

  auto& pages = rt::Interstitials::instance();
  std::vector<rt::InterstitialOutcome> outcomes;
  pages.setListener([&](rt::InterstitialOutcome o) { outcomes.push_back(o); });
  pages.showMoreApps();  // before the service is started
  pages.start("app", "secret-signature");
  pages.showInterstitial();
  EXPECT_FALSE(pages.overlayVisible());
  pages.showMoreApps();
  EXPECT_TRUE(pages.overlayVisible());
  host.tick();
  pages.closeOverlay();
  // Each request reports one outcome, in the order of the calls; closing the page adds none.
  EXPECT_EQ(outcomes, (std::vector<rt::InterstitialOutcome>{rt::InterstitialOutcome::MoreAppsFailed,
                                                           rt::InterstitialOutcome::InterstitialFailed,
                                                           rt::InterstitialOutcome::MoreAppsShown}));
  // The listener holds a reference to the local vector, and the shared object outlives this test.
  pages.setListener(nullptr);
}

TEST(ScoreBoard, KeepsTheBestTenPerBoardInTheLocalStore) {
  auto& board = rt::ScoreBoard::instance();
  board.clear("test-board");
  board.clear("other-board");
  // The scores run from 10 to 120 and ten are kept, so 30 to 120 remain. The tie at 120 then goes
  // in second and pushes out the 30, which leaves 40 in last place.
  for (int i = 1; i <= 12; ++i) board.submit("test-board", "p" + std::to_string(i), i * 10);
  EXPECT_FALSE(board.submit("test-board", "low", 5));
  EXPECT_TRUE(board.submit("test-board", "tie", 120));  // after the earlier 120
  // The tab and the line break are dropped and the rest is cut to 24 characters. In the stored
  // text a tab follows the score, so one inside a name could be taken for a separator.
  board.submit("other-board", "x\tevil\nname that is much too long for the board", 1);
  auto top = board.top("test-board");
  ASSERT_EQ(top.size(), 10u);
  EXPECT_EQ(top[0].name, "p12");
  EXPECT_EQ(top[1].name, "tie");
  EXPECT_EQ(top[9].score, 40);
  auto other = board.top("other-board");
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].name, "xevilname that is much t");
  // What a fresh start reads back from the store.
  auto stored = rt::LocalStore::open("scoreboard")->get("test-board");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->substr(0, 4), "120\t");
  auto view = board.makeListView("test-board", 300, 360);
  EXPECT_GT(view->numChildren(), 20);
}

TEST(HostCommand, QuitEndsTheApplicationAndOtherCommandsOnlyLog) {
  auto& notices = rt::AppNotices::instance();
  // An exit request stays set in the shared object, so it is reset before the test and again after
  // it.
  notices.resetExit();
  auto& host = rt::HostCommand::instance();
  host.clear();
  host.send("fullscreen", "true");
  EXPECT_FALSE(notices.exitRequested());
  host.send("quit", "true");
  EXPECT_TRUE(notices.exitRequested());
  EXPECT_EQ(host.log(), (std::vector<std::string>{"fullscreen:true", "quit:true"}));
  notices.resetExit();
}

TEST(AppNotices, ExitRequestCanBeRefusedAndNoticesReachListeners) {
  auto& notices = rt::AppNotices::instance();
  std::vector<std::string> seen;
  // Only the address of this variable matters: it is the key under which the listeners are added
  // and later removed together.
  int owner = 0;
  for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE, rt::AppNotices::BACK_KEY})
    notices.addEventListener(type, [&seen, type](rt::Event&) { seen.push_back(type); }, &owner);
  notices.notifyDeactivate();
  notices.notifyActivate();
  notices.notifyBackKey();
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "backKey"}));
  // Nothing in this test listens for EXITING yet, so the request is granted; the listener added
  // next refuses it through preventDefault.
  EXPECT_TRUE(notices.requestExit());
  notices.addEventListener(rt::Event::EXITING, [](rt::Event& e) { e.preventDefault(); }, &owner);
  EXPECT_FALSE(notices.requestExit());
  // The listeners refer to the local list, so they must be gone before the test returns.
  notices.removeEventListenersOf(&owner);
}
