/*
 * Reads five ints after the header; the order of the calls is the wire order.
 */
#include "Game/ChristmasEvent/net/ReceiveNoelEventStatic.h"

void ReceiveNoelEventStatic::readData() {
    parseHeader();
    progress = getInt();
    threshold = getInt();
    selectStart = getInt();
    feedStart = getInt();
    windowEnd = getInt();
}
