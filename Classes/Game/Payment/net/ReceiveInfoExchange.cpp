/*
 * Reads six texts and an int32 in payload order; the gold tables put card before sms, unlike the
 * ruby tables.
 */
#include "Game/Payment/net/ReceiveInfoExchange.h"

ReceiveInfoExchange::ReceiveInfoExchange(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveInfoExchange::readData() {
    parseHeader();
    smsRuby = getString();
    cardRuby = getString();
    pcardRuby = getString();
    cardGold = getString();
    smsGold = getString();
    pcardGold = getString();
    moneyPerRuby = getInt();
}
