/*
 * Reads the picked food's id, then its candy value, after the header.
 */
#include "Game/ChristmasEvent/net/ReceiveNoelSelectItem.h"

void ReceiveNoelSelectItem::readData() {
    parseHeader();
    food = getString();
    candyValue = getInt();
}
