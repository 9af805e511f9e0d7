#pragma once
// The market park screen: five stand slots, the gate with its ticket price, the
// report button, the money text and the popularity bar. It owns every stand,
// visitor, flying coin and park pop-up as a child, one list per kind, and runs
// the simulation: it admits paying visitors, routes them over the path graph,
// binds them to stands, books every sale and reports progress.
//
// The park keeps running while it is hidden (visible false): visitors keep
// coming and the stands keep selling. Only remove() stops it. Everything runs on
// delayed calls and tweens of the main tweener, never per frame, so it pauses
// with the application.
//
// getInstance() is the park built last, also after it was removed; it is null
// before any park was built (callers check).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameNotices.hpp"
#include "game/core/PopUpList.hpp"
#include "game/market/PopUp_BuyANewStand.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/TweenEngine.hpp"

class Stand;
class NPCZEL;
class FlyingCoin;
class PopUp_TicketPrice;
class PopUp_Report;
class VidaDurivAquarium;
class PopUp_StandManagement;
class PopUp_ManageStock;

class EnviroZEL : public rt::MovieClip {
 public:
  static constexpr const char* SHOW_MAIN_MENU = "SHOW_MAIN_MENU";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* SPLITTER_SAVE = "inisplitter";
  static constexpr int TOTAL_NUMBER_OF_STAND_CAVLING = 5;
  static constexpr double CONSTANTA_CUSTOMER_DELAY = 5;
  static constexpr double TIME_REARRANGE_PERIOD = 0.1;
  static constexpr int DEPTH_REARRANGE_PRECISION = 480;
  static constexpr int ID_ENVIRO = 1;
  static constexpr const char* EVENT_TRADE_IN_A_STAND_CONFIRMED = PopUp_BuyANewStand::EVENT_TRADE_IN_A_STAND_CONFIRMED;

  // Slot table: face-to, seller quadrant and seller-upper of each slot 1..5.
  struct SlotOrientation {
    int faceTo, quadrant;
    bool sellerUpper;
  };
  static const std::array<SlotOrientation, 6> arrayOfIdStandFaceTo;

  // The argument is accepted and ignored: the park always uses layout 1.
  explicit EnviroZEL(int idEnviro = 1);
  ~EnviroZEL() override;

  // The park built last (refreshing its ticket text first), or null.
  static std::shared_ptr<EnviroZEL> getInstance();
  // Tests: forget the record of the park built last.
  static void resetInstance();

  virtual void show();
  virtual void hide();
  bool isHidden() const { return hidden_; }
  bool isRemoved() const { return removed_; }
  virtual void updatePopularityStar();
  virtual void updateUserMoney_txt();
  void updateTicketPrice_txt();

  // A new stand on a free slot (takes a seller head from the pool); saves.
  // Ignored for an unknown type or slot and for a slot that holds a stand.
  virtual void attachStandFromPanel(int idTypeStand, int idPosition, int idColourUpper = 1, int idColourLower = 1);
  void attachStandFromSavedData(int idTypeStand, int idColourUpper, int idColourLower, int idPosition,
                                int idFaceTo = 0, int idQuadrantSeller = 0, bool sellerOnUpperPosition = false,
                                int idHeadSeller = 0, int standValue = 0);
  std::shared_ptr<Stand> getStand(int index = 0) const;
  int getNumberOfStand() const { return static_cast<int>(arrayOfStands.size()); }
  std::shared_ptr<Stand> getStandOnSlot(int idPosition) const;
  virtual void removeAllStands();
  // The stands text (saved entry 15) and its reading; a bad stand is dropped.
  virtual std::string getAllStandsOnSingleString() const;
  virtual void setAllStandsFromSingleString(const std::string& text);

  // Buying, selling and trading in (the buy-a-stand pop-up and the stand
  // pop-up's body tab send the events that lead here). A buy goes to the slot
  // the open buy pop-up carries, a trade-in to the stand the open trade-in
  // pop-up holds; each is refused for a locked type, a taken or unknown slot, a
  // stand no longer in the park, and a buy also when the money falls short.
  void onBuyANewStand(int idTypeStand);
  void onSellStand(const std::shared_ptr<Stand>& stand, double value);
  // Opens the buy-a-stand pop-up in trade-in mode for the stand (the stand
  // pop-up's trade-in button leads here).
  void onTradeInAStand(const std::shared_ptr<Stand>& stand);
  void onTradeInAStandConfirmed(int idTypeStand);
  int getIdChoosenStandPosition() const { return idChoosenStandPosition; }
  bool isSlotMarkerActive(int idPosition) const;
  std::shared_ptr<rt::MovieClip> getSlotMarker(int idPosition) const;

  virtual void removeAllAquariumFishs();
  std::shared_ptr<VidaDurivAquarium> getAquarium(int n) const;
  std::shared_ptr<PopUp_BuyANewStand> getPopUp_BuyANewStand(int index = 0) const;
  int getNumberOfPopUp_BuyANewStand() const { return arrayOfPopUp_BuyANewStands.count(); }
  // Park pop-ups: one PopUpList per kind behind the owner operations.
  std::shared_ptr<PopUp_TicketPrice> getPopUp_TicketPrice(int index = 0) const;
  int getNumberOfPopUp_TicketPrice() const { return arrayOfPopUp_TicketPrices.count(); }
  void removeAllPopUp_TicketPrices();
  std::shared_ptr<PopUp_Report> getPopUp_Report(int index = 0) const;
  int getNumberOfPopUp_Report() const { return arrayOfPopUp_Reports.count(); }
  void removeAllPopUp_Reports();
  std::shared_ptr<PopUp_StandManagement> getPopUp_StandManagement(int index = 0) const;
  int getNumberOfPopUp_StandManagement() const { return arrayOfPopUp_StandManagements.count(); }
  std::shared_ptr<PopUp_ManageStock> getPopUp_ManageStock(int index = 0) const;
  int getNumberOfPopUp_ManageStock() const { return arrayOfPopUp_ManageStocks.count(); }
  void removeAllPopUp_ManageStocks();

  // Visitors and coins.
  void attachCustomer(double x, double y, int idTypeCustomer);
  std::shared_ptr<NPCZEL> getCustomer(int index = 0) const;
  int getNumberOfCustomer() const { return static_cast<int>(arrayOfCustomers.size()); }
  void removeAllCustomers();
  std::shared_ptr<NPCZEL> getCustomerWithIdPositionStandBuyGoods(int idPosition) const;
  void attachFlyingCoin(double x, double y);
  std::shared_ptr<FlyingCoin> getFlyingCoin(int index = 0) const;
  int getNumberOfFlyingCoin() const { return static_cast<int>(arrayOfFlyingCoins.size()); }
  void removeAllFlyingCoins();
  // Fish sold over every species living in one of the given waters.
  static int getTotalFishSoldOnSelectedEnviro(const std::vector<int>& environments);

  // One depth sort of stands and visitors by their y (runs every 0.1 s while shown).
  void onFrequentlyRearrangeTheDepthOfAllCustomers();
  bool isDepthSortRunning() const { return depthSort_ != 0; }
  bool isSpawnLoopRunning() const { return spawn_ != 0; }
  const std::shared_ptr<rt::Sprite>& getCustomerContainer() const { return customerContainer; }

  // Tears the park down and sends EVENT_REMOVE.
  virtual void remove();

 protected:
  // Where the park pop-ups attach. A buy-a-stand pop-up replaces an open one.
  virtual std::shared_ptr<PopUp_BuyANewStand> attachPopUp_BuyANewStand(int idBusinessModel);
  void removeAllPopUp_BuyANewStands();
  virtual void attachPopUp_TicketPrice();
  virtual void attachPopUp_Report();
  virtual void attachPopUp_StandManagement(const std::shared_ptr<Stand>& stand);
  virtual void removeAllPopUp_StandManagements();
  virtual void attachPopUp_ManageStock(const std::shared_ptr<Stand>& stand, int idSequenceOfGoodsBox);

 private:
  void init();
  void startDay();
  void onFrequentlyAttachCustomer();
  void stopOnFrequentlyAttachCustomer();
  void startFrequentlyRearrangeTheDepthOfAllCustomers();
  void stopFrequentlyRearrangeTheDepthOfAllCustomers();
  void onCustomerReachNodePosition(const std::shared_ptr<NPCZEL>& v);
  void onCustomerHaveProblemIsTooLongWaitForStandService(const std::shared_ptr<NPCZEL>& v);
  void onCompleteATradingProcess(Stand& stand, double price, int idFish);
  void onThereIsAProblemInTheStand(Stand& stand);
  void onStandClicked(Stand& stand);
  // Ends a visitor's binding (any road: sale, problem, watchdog, the guard, removal).
  void unbind(NPCZEL& v);
  void releaseAndWalkOn(const std::shared_ptr<NPCZEL>& v);
  void walkTo(const std::shared_ptr<NPCZEL>& v, int node);
  void removeCustomer(NPCZEL* v);
  void removeFlyingCoin(FlyingCoin* c);
  void removeStand(Stand* s);
  void setSlotMarker(int idPosition, bool active);
  void wireButtons();
  void onClickClose_btn();
  // A stand about to go closes its stand pop-ups and its stock pop-ups first.
  void removePopUpsOfStand(const Stand& stand);
  bool ownsStand(const Stand* s) const;
  std::shared_ptr<Stand> buildStand(int type, int slot, int faceTo, int quadrant, bool sellerUpper, int head,
                                    int value);

  bool initialised_ = false;
  bool hidden_ = false;
  bool removed_ = false;
  int idChoosenStandPosition = 0;
  std::shared_ptr<rt::Sprite> gardenContainer, customerContainer, upperContainer;
  std::array<std::shared_ptr<rt::MovieClip>, 6> attacherStan_mc{};
  std::shared_ptr<rt::TextField> userMoney_txt, ticketPrice_txt;
  std::shared_ptr<rt::DisplayObject> loader_mc;
  std::array<bool, 6> markerActive_{};
  std::vector<std::shared_ptr<Stand>> arrayOfStands;
  std::vector<std::shared_ptr<NPCZEL>> arrayOfCustomers;
  std::vector<std::shared_ptr<FlyingCoin>> arrayOfFlyingCoins;
  PopUpList<PopUp_TicketPrice> arrayOfPopUp_TicketPrices;
  PopUpList<PopUp_Report> arrayOfPopUp_Reports;
  PopUpList<PopUp_BuyANewStand> arrayOfPopUp_BuyANewStands;
  PopUpList<PopUp_StandManagement> arrayOfPopUp_StandManagements;
  PopUpList<PopUp_ManageStock> arrayOfPopUp_ManageStocks;
  std::shared_ptr<VidaDurivAquarium> vidaDurivAquarium1_mc, vidaDurivAquarium2_mc;
  rt::TweenId spawn_ = 0, depthSort_ = 0;
  GameNotices::Subscription tipClosed_;
};
