/*
 * Reads the food id, then its candy value, after the header.
 */
#include "Game/ChristmasEvent/ReceiveNoelSelectItem.h"

void ReceiveNoelSelectItem::readData() {
    parseHeader();
    food = getString();
    candyValue = getInt();
}
