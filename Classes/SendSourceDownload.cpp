/*
 * The constructor sets the ids; putData then writes the body and packs it.
 */
#include "SendSourceDownload.h"

#include "Network/packet/CommandId.h"

SendSourceDownload::SendSourceDownload() : CPacket(10000) {
    setCommandId(cmd::kSourceDownload);
    setControllerId(1);
}

void SendSourceDownload::putData(int sourceType) {
    // A sourceType of -1 goes out as 255.
    putByte(sourceType & 0xFF);
    pack();
}
