/*
 * Reads the truck's reward and derives its percentage bonuses.
 */
#include "Game/Orders/net/ReceiveTruckData.h"

#include "Utility/Saturating.h"

ReceiveTruckData::ReceiveTruckData() = default;

ReceiveTruckData::ReceiveTruckData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveTruckData::readData() {
    parseHeader();
    gold = getInt();
    exp = getInt();
    goldPercent = getInt();
    expPercent = getInt();
    unused = getInt();
    extraGold = getInt();
    extraExp = getInt();
    // Multiplied in 64 bits to avoid overflow; 250 gold at 30 percent gives 75, with fractions
    // dropped.
    goldBonus = sat::toInt(static_cast<long long>(gold) * goldPercent / 100);
    expBonus = sat::toInt(static_cast<long long>(exp) * expPercent / 100);
}
