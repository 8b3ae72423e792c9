/*
 * Reads packs, then choices, in wire order; no received marks follow.
 */
#include "Game/EventVereDaz/net/ReceiveSufferSpinVereDaz.h"

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveSufferSpinVereDaz::readData() {
    parseHeader();
    packs = veredaz::readRewardLists(*this);
    chosen = veredaz::readInts(*this);
}
