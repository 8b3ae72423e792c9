/*
 * Reads the shuffled packs first, then the choice for each pack.
 */
#include "Game/EventVereDaz/ReceiveSufferSpinVereDaz.h"

#include "Game/EventVereDaz/VereDazWire.h"

void ReceiveSufferSpinVereDaz::readData() {
    parseHeader();
    packs = veredaz::readRewardLists(*this);
    chosen = veredaz::readInts(*this);
}
