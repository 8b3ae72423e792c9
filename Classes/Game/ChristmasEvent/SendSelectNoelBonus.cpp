/*
 * Builds request 22006, whose whole body is the bag number as one byte.
 */
#include "Game/ChristmasEvent/SendSelectNoelBonus.h"

SendSelectNoelBonus::SendSelectNoelBonus() : CPacket(1000) {
    setCommandId(22006);
    setControllerId(1);
}

void SendSelectNoelBonus::putData(int bag) {
    putByte(bag);
    pack();
}
