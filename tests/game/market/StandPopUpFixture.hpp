#pragma once
// A park with a lake stand on slot 3 and next to nothing else (ticket 10: a
// visitor seldom comes), opened the way a player does: by clicking the stand.
// Pointer helpers press, release and click at a drawn object's stage centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ParkFixture.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/StandBodyManager.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "support/SoundRecorder.hpp"

class StandPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.recordReports();
    s.openPark(10);
    s.park->attachStandFromPanel(1, 3);
    stand = s.park->getStandOnSlot(3);
  }

  static rt::Point centreOf(const rt::DisplayObject& o) {
    rt::Rect r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void click(const rt::DisplayObject& o) {
    ASSERT_TRUE(o.visible()) << o.name();
    auto p = centreOf(o);
    s.stage->click(p.x, p.y);
  }
  void press(const rt::DisplayObject& o) {
    auto p = centreOf(o);
    s.stage->pointerMove(p.x, p.y);
    s.stage->pointerDown(p.x, p.y);
  }
  void releaseAt(double x, double y) { s.stage->pointerUp(x, y); }

  // Clicks a stand and lets its pop-up slide in.
  std::shared_ptr<PopUp_StandManagement> openStandPopUp(const std::shared_ptr<Stand>& which = nullptr) {
    click(*(which ? which : stand));
    s.seconds(0.4);
    return s.park->getPopUp_StandManagement();
  }
  std::shared_ptr<GoodsBox> box(int n) {
    auto p = s.park->getPopUp_StandManagement();
    return p ? p->getGoodsBox(n) : nullptr;
  }
  // Opens the stock manager from goods box n (its stock button must show).
  std::shared_ptr<PopUp_ManageStock> openStockManager(int n) {
    if (!s.park->getPopUp_StandManagement()) openStandPopUp();
    click(*box(n)->manageStock_btn);
    return s.park->getPopUp_ManageStock(s.park->getNumberOfPopUp_ManageStock() - 1);
  }
  static bool shown(const std::shared_ptr<rt::DisplayObject>& o) { return o && o->visible(); }
  static std::string text(const std::shared_ptr<rt::TextField>& t) { return t ? t->text() : "<missing>"; }
  static std::string textIn(const std::shared_ptr<rt::MovieClip>& panel, const char* name) {
    auto t = panel ? panel->getChild<rt::TextField>(name) : nullptr;
    return t ? t->text() : "<missing>";
  }
  GlobalVariableManager& state() { return s.state(); }
  int today() { return state().getDay(); }

  SoundRecorder sounds;
  ParkStage s;
  std::shared_ptr<Stand> stand;
};
