// The advert managers on the desktop, which behaves as a device without
// network: no banner, interstitials that fail at once, and the game's own
// more-apps page when the player asks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ChartboostManager.hpp"
#include "game/product/AdmobManager.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/Services.hpp"

namespace {

using Calls = std::vector<std::string>;

// The banner service is a single object shared by the tests. Its list of calls is cleared before
// each one, and the pretended support is withdrawn afterwards so that it can't reach a later test.
struct BannerDevice : ::testing::Test {
  rt::BannerAds& banner = rt::BannerAds::instance();
  void SetUp() override { banner.clearCalls(); }
  void TearDown() override { banner.standInSupportedDevice(false); }
};

TEST_F(BannerDevice, OfflineTheManagerOnlyAsksForSupportAndNothingIsDrawn) {
  rt::HeadlessHost host;
  auto ads = std::make_shared<AdmobManager>("unit-7");
  host.stage().addChild(ads);
  // Counted once the manager is on the stage, so that only what hiding and showing add would make
  // a difference.
  int children = host.stage().numChildren();
  auto before = host.renderPixels();
  ads->hideBanner();
  ads->showBanner();
  host.tick();
  // One question from hideBanner and one from showBanner; on a "no", neither goes any further.
  EXPECT_EQ(banner.calls(), (Calls{"supported?", "supported?"}));
  EXPECT_EQ(host.stage().numChildren(), children);
  EXPECT_EQ(host.renderPixels(), before) << "no banner on the stage";
  EXPECT_EQ(AdmobManager::getInstance(), ads);
}

TEST_F(BannerDevice, WhereSupportedEveryShowHandsTheUnitIdsOverFirst) {
  banner.standInSupportedDevice(true);
  auto ads = std::make_shared<AdmobManager>("unit-7");
  // The shell hides before every request for a banner.
  for (int round = 0; round < 2; ++round) {
    ads->hideBanner();
    ads->showBanner();
  }
  // Hiding asks and then hides; showing asks, hands over the ids and then shows. The single id
  // given to the manager fills both places. The second round has to repeat all of this: nothing is
  // remembered from the first.
  Calls once{"supported?", "hide", "supported?", "ids:unit-7/unit-7", "show"};
  Calls twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(banner.calls(), twice);
}

struct Adverts : ::testing::Test {
  rt::HeadlessHost host;
  std::shared_ptr<rt::Sprite> game = std::make_shared<rt::Sprite>();
  std::shared_ptr<ChartboostManager> manager = std::make_shared<ChartboostManager>("0123456789abcdef01234567", "");
  std::vector<std::string> heard;

  void SetUp() override {
    // Fills the whole 800 by 480 stage, so a hit test in the middle finds the game unless
    // something lies over it.
    game->graphics().beginFill(0x336699);
    game->graphics().drawRect(0, 0, 800, 480);
    game->graphics().endFill();
    host.stage().addChild(game);
    // Listens before the manager joins the stage, which is what starts it, so no event can be
    // missed. Events are noted in the order they arrive.
    for (const char* type : {ChartboostManager::EVENT_ADS_SHOWN, ChartboostManager::EVENT_AD_FAILED,
                             ChartboostManager::EVENT_MORE_APPS_SHOWN, ChartboostManager::EVENT_MORE_APPS_FAILED})
      manager->addEventListener(type, [this](rt::Event& e) { heard.push_back(e.type()); });
    EXPECT_FALSE(manager->isStarted());
    host.stage().addChild(manager);
  }
  // The overlay belongs to the shared service and not to this stage, so a page left open would
  // last into the next test.
  void TearDown() override { rt::Interstitials::instance().closeOverlay(); }
};

TEST_F(Adverts, AnInterstitialFailsAtOnceAndShowsNothing) {
  ASSERT_TRUE(manager->isStarted());
  EXPECT_TRUE(rt::Interstitials::instance().started());
  int children = host.stage().numChildren();
  manager->showInterstitial();
  EXPECT_TRUE(heard.empty()) << "outcomes come between frames, not inside the request";
  // A single frame is enough to deliver the outcome of a request.
  host.tick();
  EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_AD_FAILED"}));
  EXPECT_FALSE(rt::Interstitials::instance().overlayVisible());
  EXPECT_EQ(host.stage().numChildren(), children);
  EXPECT_EQ(host.stage().targetAt(400, 240), game) << "nothing takes the game's clicks";
  EXPECT_EQ(ChartboostManager::getInstance(), manager);
}

TEST_F(Adverts, TheMoreAppsPageIsTheHousePageAboveTheGameAndClosesByItsButton) {
  manager->showMoreApps();
  host.tick();
  EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_MORE_APPS_SHOWN"}));
  ASSERT_TRUE(rt::Interstitials::instance().overlayVisible());
  auto top = host.stage().targetAt(400, 240);
  ASSERT_NE(top, nullptr) << "the page takes the clicks";
  EXPECT_NE(top, game);
  host.click(652, 88);  // its close button
  EXPECT_FALSE(rt::Interstitials::instance().overlayVisible());
  // The player may ask again; the game never waits for either outcome.
  manager->showMoreApps();
  // Asked for in the same frame as the page; both outcomes arrive on the next tick, in the order
  // of the requests.
  manager->showInterstitial();
  host.tick();
  EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_MORE_APPS_SHOWN", "EVENT_MORE_APPS_SHOWN", "EVENT_AD_FAILED"}));
}

TEST_F(Adverts, AManagerThatIsGoneRelaysNothing) {
  manager->showInterstitial();
  // The request is still waiting when the stage and the test let go of the manager. Its outcome
  // then arrives with no manager to pass it on, and must neither fail nor reach the listeners.
  host.stage().removeChild(manager.get());
  manager.reset();
  host.tick();
  // Asks the service directly, so an outcome does come up, and a relay left behind by the manager
  // would put it in `heard`.
  rt::Interstitials::instance().showMoreApps();
  host.tick();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
