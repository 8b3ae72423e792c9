/*
 * Reads the header first, then the envelope id and count in reply order.
 */
#include "Game/HorseYearEvent/net/ReceiveExchangeLuckHorse2014.h"

void ReceiveExchangeLuckHorse2014::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
