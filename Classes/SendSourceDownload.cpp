#include "SendSourceDownload.h"

SendSourceDownload::SendSourceDownload() : CPacket(10000) {
    setCommandId(1050);
    setControllerId(1);
}

void SendSourceDownload::putData(int sourceType) {
    putByte(sourceType & 0xFF);
    pack();
}
