/*
 * Reads the header first, then the item id and count in the order the reply carries them.
 */
#include "Game/HorseYearEvent/ReceiveBuyItemEvent.h"

void ReceiveBuyItemEvent::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
