/*
 * Decodes the collect-price reply: header first, then one int naming the slot.
 */
#include "Game/Guild/net/ReceiveGetMoneyShopGuild.h"

ReceiveGetMoneyShopGuild::ReceiveGetMoneyShopGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetMoneyShopGuild::readData() {
    parseHeader();
    slot = getInt();
}
