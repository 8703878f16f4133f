// ADEU data cards: the card lists of units 1 and 2 and the card reader.
#pragma once

#include "ins/computer/unit.h"

void CardListBuild(InsUnit& unit);
void AdeuFreeCardList(InsUnit& unit);
