/*
 * Reads the score, then the candy, straight after the header.
 */
#include "Game/ChristmasEvent/ReceiveMyNoelEventInfo.h"

void ReceiveMyNoelEventInfo::readData() {
    parseHeader();
    score = getInt();
    candy = getInt();
}
