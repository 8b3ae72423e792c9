/*
 * Builds the food request from putData's arguments; paid is written unchanged as one byte.
 */
#include "Game/Production/net/SendPutFood.h"

#include "Network/packet/CommandId.h"

SendPutFood::SendPutFood() : CPacket(16) {
    setCommandId(cmd::kPutFoodPetHouse);
    setControllerId(1);
}

void SendPutFood::putData(int houseAutoId, char paid) {
    putInt(houseAutoId);
    putByte(paid);
    pack();
}
