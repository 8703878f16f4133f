// ADEU data cards. Not built yet: the list routines exist with their final signatures and do
// nothing.
#include "ins/computer/cards.h"

void CardListBuild(InsUnit& unit) {
    (void)unit;
}
void AdeuFreeCardList(InsUnit& unit) {
    (void)unit;
}
