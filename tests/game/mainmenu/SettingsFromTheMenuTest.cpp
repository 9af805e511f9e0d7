#include <gtest/gtest.h>

#include "FakeHubServices.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// The options button opens a settings pop-up on the menu; it leaves the
// menu's list by its own close button, or by the menu's removal mid-slide.
TEST(SettingsFromTheMenu, OptionsOpensSettingsAndEveryWayOutEmptiesTheList) {
  for (bool byMenuRemoval : {false, true}) {
    SCOPED_TRACE(byMenuRemoval ? "menu removed while it slides in" : "closed by its button");
    DatabaseKAVMap::resetInstance();
    auto services = std::make_shared<FakeHubServices>();
    HubServices::use(services);
    rt::HeadlessHost host;
    auto menu = std::make_shared<MainMenuManager>();
    host.stage().addChild(menu);
    services->calls.clear();
    ASSERT_TRUE(host.clickObject(*menu->find<rt::SimpleButton>("options_btn")));
    ASSERT_EQ(menu->getNumberOfPopUp_Settings(), 1);
    auto popUp = menu->getPopUp_Settings();
    EXPECT_EQ(popUp->parent(), menu.get());
    EXPECT_EQ(services->count("drip"), 1);
    if (byMenuRemoval) {
      host.tick(5);
      menu->remove();
    } else {
      host.seconds(1.2);
      ASSERT_TRUE(host.clickObject(*popUp->find<rt::SimpleButton>("quitBtn_btn")));
      host.seconds(1);
      EXPECT_EQ(services->count("drip"), 2);
    }
    EXPECT_EQ(menu->getNumberOfPopUp_Settings(), 0);
    EXPECT_EQ(popUp->parent(), nullptr);
    host.seconds(2);  // no late tween on the removed pop-up
    EXPECT_EQ(popUp->parent(), nullptr);
    HubServices::use(nullptr);
  }
}

}  // namespace
