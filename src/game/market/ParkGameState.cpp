/*
 * Gives the market code plain functions for reading and booking game state, so that it need not
 * deal with the managers and databases behind them. Ticket and fish sales first update the
 * balance, the totals and the day's figures, then report the new values to quests and
 * achievements. The other bookings touch fewer counters. Sounds, tips and saving are passed
 * straight on to their managers.
 */
#include "game/market/ParkGameState.hpp"

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/core/WholeCount.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseGoods.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/quest/QuestManager.hpp"

namespace {
GlobalVariableManager& gv() { return GlobalVariableManager::getInstance(); }

// Without a quest manager the report is dropped and the booking still stands. Quests that need no
// number are reported with NO_VALUE.
void quest(const char* id, double value = QuestManager::NO_VALUE) {
  if (auto q = QuestManager::getInstance()) q->updateStatus(id, value);
}
void achievement(const char* id, double value) {
  if (auto a = AchievementManager::getInstance()) a->updateStatus(id, value);
}
// Lifetime income from stands and tickets together, for the goals that don't care about the
// source. Daily income is kept in a separate counter.
int totalIncome() { return WholeCount::sum(gv().getTotalIncomeFromStands(), gv().getTotalIncomeFromTickets()); }
}  // namespace

namespace park_state {

double getVidadurivPopularity() { return gv().getVidadurivPopularity(); }
int getTicketPrice() { return gv().getTicketPrice(); }
double getUserMoney() { return gv().getUserMoney(); }
int getDay() { return gv().getDay(); }

// Books one visitor's entry at price p. With p = 5, the balance, the day's income, the ticket
// total and the day's ticket income are each given 5, and the day's visitor count 1.
void bookTicket(int p) {
  auto& g = gv();
  const int day = g.getDay();
  g.addTotalIncomeEachDay(day, p);
  g.addUserMoney(p);
  g.addTotalIncomeFromTickets(p);
  g.addTotalIncomeFromTicketEachDay(day, p);
  g.addTotalVisitorEachDay(day, 1);
  // The reports read the counters back, so they come after the additions; placed earlier, a goal
  // reached by this ticket would be noticed one ticket late.
  quest(DatabaseQuest::ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES, g.getTotalIncomeFromTickets());
  quest(DatabaseQuest::ID_QUEST_GET_500_TOTAL_INCOME_A_DAY, g.getTotalIncomeEachDay(day));
  quest(DatabaseQuest::ID_QUEST_GET_100_VISITORS_A_DAY, g.getTotalVisitorEachDay(day));
  quest(DatabaseQuest::ID_QUEST_GET_300_INCOME_FROM_TICKET_A_DAY, g.getTotalIncomeFromTicketEachDay(day));
  quest(DatabaseQuest::ID_QUEST_GET_30000_TOTAL_INCOME, totalIncome());
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD, totalIncome());
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVE_1000_VISITORS, g.getTotalVisitor());
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD, g.getUserMoney());
}

// Books the sale of a single fish for q gold: the money counters are given q and the sold counters
// 1, so a sale of several fish needs one call for each.
void bookSale(double q, int idFish) {
  auto& g = gv();
  const int day = g.getDay();
  g.addTotalIncomeEachDay(day, q);
  g.addUserMoney(q);
  g.addTotalIncomeFromStands(q);
  g.addTotalIncomeFromStandEachDay(day, q);
  g.addTotalItemSoldEachDay(day, 1);
  g.addTotalFishSold(1);
  // Must precede the reports on fish sold by environment, so that the count for this species
  // already includes this sale.
  g.addTotalFishSoldEachType(idFish, 1);
  quest(DatabaseQuest::ID_QUEST_SELL_20_FISH, g.getTotalFishSold());
  quest(DatabaseQuest::ID_QUEST_GET_2000_TOTAL_INCOME_FROM_STAND, g.getTotalIncomeFromStands());
  quest(DatabaseQuest::ID_QUEST_GET_500_TOTAL_INCOME_A_DAY, g.getTotalIncomeEachDay(day));
  quest(DatabaseQuest::ID_QUEST_GET_3000_TOTAL_INCOME_A_DAY, g.getTotalIncomeEachDay(day));
  // This goal takes river and lake sales as one sum: 60 from the river and 40 from the lake would
  // report 100.
  quest(DatabaseQuest::ID_QUEST_SELL_100_FISH_FROM_AROWANA_RIVER_OR_TIRANY_LAKE,
        EnviroZEL::getTotalFishSoldOnSelectedEnviro({DatabaseFish::ID_ENVIRONMENT_LIVING_RIVER,
                                                     DatabaseFish::ID_ENVIRONMENT_LIVING_LAKE}));
  quest(DatabaseQuest::ID_QUEST_GET_2000_INCOME_FROM_STAND_A_DAY, g.getTotalIncomeFromStandEachDay(day));
  quest(DatabaseQuest::ID_QUEST_GET_30000_TOTAL_INCOME, totalIncome());
  quest(DatabaseQuest::ID_QUEST_SELL_300_FISH_FROM_BEACH,
        EnviroZEL::getTotalFishSoldOnSelectedEnviro({DatabaseFish::ID_ENVIRONMENT_LIVING_BEACH}));
  quest(DatabaseQuest::ID_QUEST_GET_500_VISITORS_A_DAY, g.getTotalVisitorEachDay(day));
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_SELL_5000_FISH, g.getTotalFishSold());
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVE_TOTAL_INCOME_500000_GOLD, totalIncome());
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD, g.getUserMoney());
}

// The balance is not checked here, so the caller has to compare price and gold first. The price is
// added to the expenses as a positive number and taken from the balance as a negative one.
void bookStandBought(double price) {
  gv().addTotalExpenseEachDay(gv().getDay(), price);
  gv().addUserMoney(-price);
}

// Selling a stand counts towards the day's income, but the income total for fish sales at stands
// is left alone and no goal is reported here.
void bookStandSold(double value) {
  gv().addTotalIncomeEachDay(gv().getDay(), WholeCount::of(value));
  gv().addUserMoney(value);
}

void addNumberOfStand(int count) { gv().addNumberOfStand(count); }
int getOwnedFishAmount(int idFish) { return gv().getOwnedFishAmount(idFish); }

int getWholesalePrice(int category, int index) {
  // The cast cuts off a fraction, if the database gives one: 12.7 would become 12.
  return static_cast<int>(DatabaseGoods::getInstance().getWholesalePrice(category, index));
}

// Covers the player's side of a restock, while the caller adds the fish to the stand. With 6 fish
// at a cost of 90, the owned count falls by 6, the day's expenses rise by 90 and the balance falls
// by 90. Neither the fish nor the gold is checked here; GoodsBox does that before it calls.
void bookFishPutOnStand(int idFish, int amount, double cost) {
  auto& g = gv();
  g.addOwnedFishAmount(idFish, -amount);
  g.addTotalExpenseEachDay(g.getDay(), cost);
  g.addUserMoney(-cost);
}

// The counterpart of bookFishPutOnStand(): the fish go back to the owned count, and the refund is
// entered as income of the day instead of lowering its expenses.
void bookFishTakenBack(int idFish, int amount, double refund) {
  auto& g = gv();
  g.addOwnedFishAmount(idFish, amount);
  g.addTotalIncomeEachDay(g.getDay(), refund);
  achievement(DatabaseAchievement::ID_ACHIEVEMENT_HAVING_BALANCE_500000_GOLD, g.getUserMoney());
  g.addUserMoney(refund);
}

void reportQuickRestock(int amount) { quest(DatabaseQuest::ID_QUEST_STOCK_10_FISH_USING_AUTO_RESTOCK, amount); }

// One new stand serves two quests: the first needs just the fact that a stand was built, the
// second needs the number now owned.
void reportStandBuilt(int numberOfStands) {
  quest(DatabaseQuest::ID_QUEST_BUY_ANOTHER_NEW_STAND);
  quest(DatabaseQuest::ID_QUEST_OWN_3_STANDS, numberOfStands);
}

int getTotalFishSoldEachType(int idFish) { return gv().getTotalFishSoldEachType(idFish); }
int getIdEnvironmentLiving(int idFish) { return DatabaseFish::getInstance().getIdEnvironmentLiving(idFish); }
int getIdFish(int environment, int n) { return DatabaseFish::getInstance().getIdFish(environment, n); }
void saveGame() { SaveLoadManager::getInstance().saveGame(); }
void playDrip() { SoundManager::getInstance().play_sFX_Drip(); }
void playCoin() { SoundManager::getInstance().play_sFX_CoinCling(); }

void tip(int idTutorial) {
  // Without a Main instance the tip is skipped, so callers need no check of their own.
  if (auto main = Main::getInstance()) main->updatePopUp_TipsAndTutorialIfHasNotBeenShown(idTutorial);
}

void closeTips() {
  if (auto main = Main::getInstance()) main->remove_PopUp_TipsAndTutorial();
}

std::string splitBy3(double number) { return StringOperation::getSplitNumberStringBy3(number); }

}  // namespace park_state
