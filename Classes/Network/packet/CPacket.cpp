#include "Network/packet/CPacket.h"

#include "engine/base/Log.h"

CPacket::CPacket() = default;

CPacket::CPacket(int capacity) : MessageBuffer(capacity) {}

CPacket::CPacket(const char* payload, int length) : MessageBuffer(payload, length) {}

CPacket::~CPacket() = default;

void CPacket::parseHeader() {
    if (parsed) return;
    parsed = true;
    controllerId = getByte();
    commandId = static_cast<short>(getShort());
    errorCode = static_cast<signed char>(getByte());
}

bool CPacket::isWholeOrRefused() const {
    if (!readPastEnd() || errorCode != 0) return true;
    logShort();
    return false;
}

bool CPacket::isWhole() const {
    if (!readPastEnd()) return true;
    logShort();
    return false;
}

void CPacket::logShort() const {
    eng::log("reply %d is shorter than its fields, dropped", static_cast<int>(commandId));
}
