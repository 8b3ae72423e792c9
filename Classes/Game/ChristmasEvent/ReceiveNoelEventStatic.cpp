/*
 * Reads five ints after the header; their order is the wire order.
 */
#include "Game/ChristmasEvent/ReceiveNoelEventStatic.h"

void ReceiveNoelEventStatic::readData() {
    parseHeader();
    progress = getInt();
    threshold = getInt();
    selectStart = getInt();
    feedStart = getInt();
    windowEnd = getInt();
}
