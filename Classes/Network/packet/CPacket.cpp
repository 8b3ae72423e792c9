/*
 * Reads a reply's header and decides whether the reply may go to its handler. readReply calls
 * expectBody, then readData, which runs parseHeader, then keepsAfterRead. The order matters,
 * because parseHeader uses the expectation to set bareRefusal and keepsAfterRead relies on it.
 */
#include "Network/packet/CPacket.h"

#include <algorithm>

#include "Network/packet/ItemId.h"
#include "engine/base/Log.h"

CPacket::CPacket() = default;

CPacket::CPacket(int capacity) : MessageBuffer(capacity) {}

CPacket::CPacket(const char* payload, int length) : MessageBuffer(payload, length) {}

CPacket::~CPacket() = default;

void CPacket::parseHeader() {
    if (parsed) return;
    parsed = true;
    if (getLimit() < kReplyHeaderBytes) {
        // No error byte: a success would be read from nothing. The reply goes to its handler as the
        // refusal of its request, so that what the request took comes back and its building is free.
        readPastEndQuietly();
        // A payload of 3 bytes still names its command, and the handler gets error -1.
        controllerId = getByte();
        commandId = static_cast<short>(getShort());
        errorCode = static_cast<signed char>(kCutHeaderError);
        cutHeader = true;
        markShort();
        bareRefusal = expected == ReplyBody::wholeOrRefused;
        eng::log(kCutHeaderLog, static_cast<int>(commandId), getLimit());
        return;
    }
    controllerId = getByte();
    commandId = static_cast<short>(getShort());
    // The byte is signed: 255 on the wire becomes -1.
    errorCode = static_cast<signed char>(getByte());
    if (expected == ReplyBody::wholeOrRefused && errorCode != 0 && remaining() == 0 && !readPastEnd()) {
        bareRefusal = true;
        readPastEndQuietly();
    }
}

bool CPacket::keepItemId(const std::string& id, const char* what) const {
    if (wire::isItemId(id)) return true;
    // Pointers are compared and kept, not the text, so what must outlive the packet.
    if (std::find(omissionsLogged.begin(), omissionsLogged.end(), what) == omissionsLogged.end()) {
        omissionsLogged.push_back(what);
        eng::log("reply %d: %s with an unusable item id, left out", static_cast<int>(commandId), what);
    }
    return false;
}

bool CPacket::keepsAfterRead(ReplyBody body, const char* shortLog) const {
    if (bareRefusal) {
        eng::log(kBareRefusalLog, static_cast<int>(commandId), static_cast<int>(errorCode));
        return true;
    }
    // With wholeOrRefused, error 5 and half a body is kept, while error 0 and half a body is
    // dropped.
    if (!readPastEnd() || (body == ReplyBody::wholeOrRefused && errorCode != 0)) return true;
    eng::log(shortLog, static_cast<int>(commandId));
    return false;
}
