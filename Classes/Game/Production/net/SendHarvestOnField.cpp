/*
 * Writes the field ids gathered by addField behind a 16-bit count; three fields take 2 + 12 = 14
 * bytes.
 */
#include "Game/Production/net/SendHarvestOnField.h"

#include "Network/packet/CommandId.h"

SendHarvestOnField::SendHarvestOnField() : CPacket(1000) {
    setCommandId(cmd::kHarvestOnField);
    setControllerId(1);
}

void SendHarvestOnField::putData() {
    putShort(static_cast<int>(fieldIds.size()));
    for (int id : fieldIds) putInt(id);
    pack();
}
