#pragma once
// What the park reads and books in the game state, the progress engines, the
// sound player and the shell, in one place.
#include <string>

namespace park_state {

double getVidadurivPopularity();
int getTicketPrice();
double getUserMoney();
int getDay();
// A paid ticket: rings, money, totals and the visitor count, then the reports.
void bookTicket(int price);
// A completed sale of fish `idFish` at `price`, then the reports.
void bookSale(double price, int idFish);
void bookStandBought(double price);
void bookStandSold(double value);
void addNumberOfStand(int count);
int getOwnedFishAmount(int idFish);
// Wholesale gold per fish of a goods item, as a whole number.
int getWholesalePrice(int category, int index);
// The player's own fish put on a stand: owned fish, money and the day's expense.
void bookFishPutOnStand(int idFish, int amount, double cost);
// Fish taken back from a stand for a refund: owned fish, the day's income, the
// balance report (with the money before the refund), then the money.
void bookFishTakenBack(int idFish, int amount, double refund);
// One quick restock of `amount` fish (the quest counts single restocks).
void reportQuickRestock(int amount);
// A stand built from the panel: the buy and own-3-stands reports.
void reportStandBuilt(int numberOfStands);
int getTotalFishSoldEachType(int idFish);
int getIdEnvironmentLiving(int idFish);
int getIdFish(int environment, int n);
void saveGame();
void playDrip();
void playCoin();
void tip(int idTutorial);
void closeTips();
std::string splitBy3(double number);

}  // namespace park_state
