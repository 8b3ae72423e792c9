/*
 * Reads the profile fields in wire order after the header; the visit flag is a byte, and any
 * non-zero value means true.
 */
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"

ReceiveGetSocialPlayerInfo::ReceiveGetSocialPlayerInfo(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetSocialPlayerInfo::readData() {
    parseHeader();
    userId = getInt();
    farmName = getString();
    level = getInt();
    avatar = getString();
    userName = getString();
    visitFacebook = getByte() != 0;
    facebookId = getString();
}
