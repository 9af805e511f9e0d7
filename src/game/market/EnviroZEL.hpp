#pragma once
// The market park screen: five stand slots, the gate with its ticket price, the
// report button, the money text and the popularity bar. It owns every stand,
// visitor, flying coin and park pop-up as a child, one list per kind.
//
// The park keeps running while it is hidden (visible false): visitors keep
// coming and the stands keep selling. Only remove() stops it. The simulation is
// driven by delayed calls and tweens of the main tweener, never per frame, so it
// pauses with the application.
//
// getInstance() is the park built last, also after it was removed; it is null
// before any park was built (callers check).
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class Stand;
class NPCZEL;
class FlyingCoin;
class PopUp_StandManagement;
class PopUp_ManageStock;
class PopUp_Report;
class PopUp_TicketPrice;
class PopUp_BuyANewStand;

class EnviroZEL : public rt::MovieClip {
 public:
  static constexpr const char* SHOW_MAIN_MENU = "SHOW_MAIN_MENU";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* SPLITTER_SAVE = "inisplitter";
  static constexpr int TOTAL_NUMBER_OF_STAND_CAVLING = 5;
  static constexpr double CONSTANTA_CUSTOMER_DELAY = 5;
  static constexpr double TIME_REARRANGE_PERIOD = 0.1;
  static constexpr int DEPTH_REARRANGE_PRECISION = 480;

  // The argument is accepted and ignored: the park always uses layout 1.
  explicit EnviroZEL(int idEnviro = 1);
  ~EnviroZEL() override;

  // The park built last (refreshing its ticket text first), or null.
  static std::shared_ptr<EnviroZEL> getInstance();
  // Tests: forget the record of the park built last.
  static void resetInstance();

  virtual void show();
  virtual void hide();
  bool isHidden() const;
  virtual void updatePopularityStar();
  virtual void updateUserMoney_txt();
  void updateTicketPrice_txt();

  // A new stand on a free slot (takes a seller head from the pool); saves.
  virtual void attachStandFromPanel(int idTypeStand, int idPosition, int idColourUpper = 1, int idColourLower = 1);
  void attachStandFromSavedData(int idTypeStand, int idColourUpper, int idColourLower, int idPosition,
                                int idFaceTo = 0, int idQuadrantSeller = 0, bool sellerOnUpperPosition = false,
                                int idHeadSeller = 0, int standValue = 0);
  std::shared_ptr<Stand> getStand(int index = 0) const;
  int getNumberOfStand() const;
  virtual void removeAllStands();
  // The stands text (saved entry 15) and its reading; a bad stand is dropped.
  virtual std::string getAllStandsOnSingleString() const;
  virtual void setAllStandsFromSingleString(const std::string& text);

  virtual void removeAllAquariumFishs();
  std::shared_ptr<PopUp_TicketPrice> getPopUp_TicketPrice(int index = 0) const;

  // Visitors and coins.
  void attachCustomer(double x, double y, int idTypeCustomer);
  std::shared_ptr<NPCZEL> getCustomer(int index = 0) const;
  int getNumberOfCustomer() const;
  void removeAllCustomers();
  std::shared_ptr<NPCZEL> getCustomerWithIdPositionStandBuyGoods(int idPosition) const;
  void attachFlyingCoin(double x, double y);
  int getNumberOfFlyingCoin() const;
  void removeAllFlyingCoins();
  // Fish sold over every species living in one of the given waters.
  static int getTotalFishSoldOnSelectedEnviro(const std::vector<int>& environments);

  // Tears the park down and sends EVENT_REMOVE.
  virtual void remove();

 private:
  void init();
  bool hidden_ = false;
  bool removed_ = false;
  std::vector<std::shared_ptr<Stand>> arrayOfStands;
  std::vector<std::shared_ptr<NPCZEL>> arrayOfCustomers;
  std::vector<std::shared_ptr<FlyingCoin>> arrayOfFlyingCoins;
  std::vector<std::shared_ptr<PopUp_TicketPrice>> arrayOfPopUp_TicketPrices;
};
