#pragma once
// One fish stall of the park. It stands on a slot and sells the five species of
// one water (its stand type), one sale at a time: the park binds a visitor and
// closes the stand; when the visitor stands at the stand node the park starts the
// sale; the stand draws the good by weight (popularity × price reachability),
// takes one fish, and after the service time reports the sale; then it cools
// down for a delay that is shorter the more attractive its best good is.
//
// Easy to get wrong: a countdown restarted by a price or stock change must not
// reopen the stand while a visitor is bound or a sale runs, or a second visitor
// could be bound and a second sale started on a stale list. From the park's
// binding on, the stand therefore stays closed while any visitor is bound to its
// slot, and until the countdown after the last one's sale or failed start ends.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GuardedNumber.hpp"
#include "game/core/WholeCount.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/tween/TweenEngine.hpp"

class Stand : public rt::MovieClip {
 public:
  // One goods slot: its identity (category = stand type, index = slot), a count
  // that is always 5, and the price.
  struct Goods {
    GuardedNumber category, index, count{5}, price;
  };
  static constexpr const char* STRING_SPLITTER_PER_DATA = "<<CUPCUP>>";
  static constexpr double STANDARD_DELAY_VALUE_PER_CUSTOMER = 3;
  static constexpr double SERVING_SPEED_MAX = 0.25;
  static constexpr double GAME_SPEED_CONSTANTA = 1;
  static constexpr int ID_CATEGORY_AND_TYPE_GOODS_IS_EMPTY = -1;
  static constexpr int ID_COLOUR_GREEN = 1;
  static constexpr int ID_COLOUR_GRAY = 2;
  static constexpr int ID_COLOUR_YELLOW = 3;
  static constexpr int ID_COLOUR_DARK_BLUE = 4;
  static constexpr int NUMBER_OF_SELLER_HEADS = 18;
  static constexpr int NUMBER_OF_SLOTS = 5;
  // A number per goods slot (stock, sold, restock amounts...).
  using Numbers = std::array<GuardedNumber, NUMBER_OF_SLOTS>;
  static constexpr double NO_COUNTDOWN = std::numeric_limits<double>::max();
  static constexpr const char* EVENT_STAND_CLICKED = "EVENT_STAND_CLICKED";
  static constexpr const char* EVENT_COMPLETE_TRADING_PROCESS = "EVENT_COMPLETE_TRADING_PROCESS";
  static constexpr const char* EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND = "EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND";
  static constexpr const char* EVENT_OPEN_FOR_A_NEW_CUSTOMER = "EVENT_OPEN_FOR_A_NEW_CUSTOMER";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  // Seller colour of stand type t at t - 1: lake green, river gray, beach yellow, ocean dark blue.
  static const std::array<int, 4> arrayOfSellerIdColorShirt;
  // The free seller heads, shared by all stands; 1..18 at program start.
  static std::vector<int> arrayOfIdAvailableHeadSeller;
  static void resetHeadPool();

  // The colour arguments are accepted and not used: both colours follow the type.
  // Head 0 takes a head from the pool; value -1 gives half the type's price.
  Stand(double x, double y, int idTypeStand, int idColourUpper, int idColourLower, int idEnviro,
        int idStandPositionInItsEnviro, int idFaceTo, int idQuadrantSeller, bool sellerOnUpperPosition,
        int idHeadSeller = 0, int currentStandValue = -1);
  ~Stand() override;

  void remove();
  bool isRemoved() const { return removed_; }

  // Starts a sale (the bound visitor stands at the stand node). False when no
  // sale started: already selling, or nothing sellable (then the problem event).
  bool startTradingProcess();
  void updateFormulaAndStartNewCountingDown();
  void updateAllVariablesValueRelatedToAIFormulaForToday();
  void calculateTheSmallestPriceOfAvailableGoods();
  int getSmallestPriceOfAvailableGoods() const { return whole(smallestPriceOfAvailableGoods); }

  bool isCloseForOtherCustomer() const { return on(closeForOtherCustomer); }
  // The park closes the stand when it binds a visitor to it.
  void setIsCloseForOtherCustomer(bool closed = true);
  // The park's last binding to this stand's slot ended (whichever way): the
  // stand no longer holds itself closed, and reopens after its countdown.
  void cancelBinding();
  bool isOnTradingProcess() const { return on(onTradingProcess); }
  bool isOnCountingDownOpenForNewCustomer() const { return on(onCountingDownOpenForNewCustomer); }
  bool isAllGoodsStockEmptyOrAllSold() const;

  int getNumberOfKindOfGoodsCanBeHandled() const { return whole(numberOfKindOfGoodsCanBeHandled); }
  int getIdCategoryOfGoods(int k) const;
  int getIdTypeGoodsInItsCategory(int k) const;
  int getIdFishOfGoods(int k) const;
  double getPriceOfGoodsInThisStand(int k) const;
  void addPriceOfGoodsInStand(int k, int step);
  void setPriceOfGoodsInStand(int k, double price = 0);
  int getNumberOfGoodsStock(int k) const;
  void addNumberOfGoodsStock(int k, int amount = 1);
  void setNumberOfGoodsStock(int k, int amount = 0);
  int getNumberOfGoodsSold(int k) const;
  int getNumberOfQuickRestock(int k) const;
  void setNumberOfQuickRestock(int k, int amount = 0);

  int getIdTypeStand() const { return whole(idTypeStand); }
  int getIdStandPositionInItsEnviro() const { return whole(idStandPositionInItsEnviro); }
  int getIdHeadSeller() const { return whole(idHeadSeller); }
  int getIdColourUpper() const { return whole(idColourUpper); }
  int getIdColourLower() const { return whole(idColourLower); }
  int getCurrentStandValue() const { return whole(currentStandValue); }
  int getIdEnviro() const { return whole(idEnviro); }
  int getIdFaceTo() const { return idFaceTo; }
  int getIdQuadrantSeller() const { return whole(idQuadrantSeller); }
  bool isSellerOnUpperPosition() const { return on(sellerOnUpperPosition); }

  const std::vector<int>& getWeightedGoodsList() const { return arrayOfIdSequenceGoodsForPopularity; }
  double getDelayStandQualityValueOpenForANewCustomer() const { return delayStandQualityValueOpenForANewCustomer.value(); }
  double getServiceLengthInSecond() const { return serviceLengthInSecond.value(); }
  int getIdSequenceOfTheJustBoughtGood() const { return whole(idSequenceOfTheJustBoughtGood); }
  double getPriceOfTheJustBoughtGood() const { return priceOfTheJustBoughtGood.value(); }
  int getIdGoodsInDatabaseOfTheJustBoughtGoods() const { return whole(idGoodsInDatabaseOfTheJustBoughtGoods); }

  // The stand's save text, and reading one back: a text that does not read
  // back whole (18 fields, every value in range) changes nothing and gives false.
  std::string getAllDataOnString() const;
  bool updateAllDataInString(const std::string& text);

  void showChoosenArrow_mc();
  void hideChoosenArrow_mc();
  bool isChoosenArrowShown() const;

  // Weight of a good at a price: whole part of popularity × reachability.
  static int goodsWeight(int category, int index, double price);
  // The species sold in slot k of a stand of type t.
  static int fishOf(int idTypeStand, int k);

 private:
  void init();
  void startCountingDown();
  // Stock, prices or restock amounts changed: the goods boxes showing this stand refresh.
  void announceGoodsChanged() const;
  void onCountDownEnd();
  void completeTradingProcess();
  bool validSlot(int k) const { return k >= 1 && k <= NUMBER_OF_SLOTS; }
  static int whole(const GuardedNumber& g) { return WholeCount::of(g); }
  static bool on(const GuardedNumber& flag) { return flag.value() != 0; }
  static void setFlag(GuardedNumber& flag, bool v) { flag.setValue(v ? 1 : 0); }

  // Every number of the stand but the face-to value and the draw list is kept
  // scrambled (flags as 1 or 0), as the saved counters are.
  GuardedNumber idTypeStand, idColourUpper, idColourLower, idEnviro, idStandPositionInItsEnviro;
  int idFaceTo;
  GuardedNumber idQuadrantSeller;
  GuardedNumber sellerOnUpperPosition;
  GuardedNumber idHeadSeller{1};
  GuardedNumber currentStandValue;
  GuardedNumber numberOfKindOfGoodsCanBeHandled{NUMBER_OF_SLOTS};
  std::array<Goods, NUMBER_OF_SLOTS> arrayOfGoods, arrayOfGoodsYesterday;
  Numbers arrayOfNumberOfGoodsStock, arrayOfNumberOfGoodsSold;
  Numbers arrayOfNumberOfGoodsStockYesterday, arrayOfNumberOfGoodsSoldYesterday;
  Numbers arrayOfStandPropertiesStatusIsBought, arrayOfQuickRestockNumber;
  std::vector<int> arrayOfIdSequenceGoodsForPopularity;
  GuardedNumber delayStandQualityValueOpenForANewCustomer{5};
  GuardedNumber serviceLengthInSecond{1.5};
  GuardedNumber onTradingProcess;
  GuardedNumber onCountingDownOpenForNewCustomer;
  GuardedNumber closeForOtherCustomer;
  // The park has a visitor bound to this slot: no countdown reopens the stand.
  GuardedNumber heldForBoundVisitors_;
  GuardedNumber idSequenceOfTheJustBoughtGood;
  GuardedNumber priceOfTheJustBoughtGood;
  GuardedNumber idGoodsInDatabaseOfTheJustBoughtGoods;
  GuardedNumber smallestPriceOfAvailableGoods{static_cast<double>(std::numeric_limits<int>::max())};
  rt::TweenId countdown_ = 0, completion_ = 0;
  bool initialised_ = false;
  bool removed_ = false;
  std::shared_ptr<rt::MovieClip> stand_mc, choosenArrow_mc;

  friend class StandSaveText;
};
