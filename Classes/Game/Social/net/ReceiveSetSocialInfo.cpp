/*
 * Reads the linked farm in wire order after the header; with a non-zero error code the fields keep
 * their defaults.
 */
#include "Game/Social/net/ReceiveSetSocialInfo.h"

#include "engine/base/Log.h"

ReceiveSetSocialInfo::ReceiveSetSocialInfo(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSetSocialInfo::readData() {
    parseHeader();
    if (getErrorCode() != 0) return;
    userId = getInt();
    level = getInt();
    name = getString();
    platform = getByte();
    eng::log("old farm %d %d %s", userId, level, name.c_str());
}
