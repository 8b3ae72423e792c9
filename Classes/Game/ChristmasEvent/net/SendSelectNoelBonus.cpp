/*
 * Builds request 22006: putData writes the bag number as a single byte, then packs it.
 */
#include "Game/ChristmasEvent/net/SendSelectNoelBonus.h"

#include "Network/packet/CommandId.h"

SendSelectNoelBonus::SendSelectNoelBonus() : CPacket(1000) {
    setCommandId(cmd::kSelectNoelBonus);
    setControllerId(1);
}

void SendSelectNoelBonus::putData(int bag) {
    putByte(bag);
    pack();
}
