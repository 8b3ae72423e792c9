#include "Network/packet/SendHarvestOnField.h"

SendHarvestOnField::SendHarvestOnField() : CPacket(1000) {
    setCommandId(2003);
    setControllerId(1);
}

void SendHarvestOnField::putData() {
    putShort(static_cast<int>(fieldIds.size()));
    for (int id : fieldIds) putInt(id);
    pack();
}
