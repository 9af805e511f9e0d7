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
