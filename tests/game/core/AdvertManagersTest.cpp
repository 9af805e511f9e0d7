#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ChartboostManager.hpp"
#include "game/product/AdmobManager.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/Services.hpp"

namespace {

TEST(AdmobManager, EveryShowHandsTheUnitIdOverAndHideTakesTheBannerDown) {
  rt::HeadlessHost host;
  auto& banner = rt::BannerAds::instance();
  banner.hideBanner();
  auto ads = std::make_shared<AdmobManager>("unit-7");
  host.stage().addChild(ads);
  for (int round = 0; round < 2; ++round) {
    banner.setUnitIds("", "");
    ads->hideBanner();
    EXPECT_FALSE(banner.bannerVisible());
    ads->showBanner();
    EXPECT_TRUE(banner.bannerVisible());
    EXPECT_EQ(banner.bannerUnitId(), "unit-7");
  }
  ads->hideBanner();
  EXPECT_FALSE(banner.bannerVisible());
  EXPECT_EQ(AdmobManager::getInstance(), ads);
}

TEST(ChartboostManager, StartsOnStageAndRelaysTheServicesOutcomes) {
  rt::HeadlessHost host;
  auto manager = std::make_shared<ChartboostManager>("0123456789abcdef01234567", "");
  std::vector<std::string> heard;
  for (const char* type : {ChartboostManager::EVENT_ADS_SHOWN, ChartboostManager::EVENT_AD_FAILED,
                           ChartboostManager::EVENT_MORE_APPS_SHOWN, ChartboostManager::EVENT_MORE_APPS_FAILED})
    manager->addEventListener(type, [&heard](rt::Event& e) { heard.push_back(e.type()); });
  EXPECT_FALSE(manager->isStarted());
  host.stage().addChild(manager);
  ASSERT_TRUE(manager->isStarted());
  EXPECT_TRUE(rt::Interstitials::instance().started());
  manager->showMoreApps();
  EXPECT_TRUE(rt::Interstitials::instance().overlayVisible());
  rt::Interstitials::instance().closeOverlay();
  manager->showInterstitial();
  rt::Interstitials::instance().closeOverlay();
  EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_MORE_APPS_SHOWN", "EVENT_ADS_SHOWN"}));
  EXPECT_EQ(ChartboostManager::getInstance(), manager);
  // A manager that is gone relays nothing and nothing breaks.
  host.stage().removeChild(manager.get());
  manager.reset();
  rt::Interstitials::instance().showMoreApps();
  rt::Interstitials::instance().closeOverlay();
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
