#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"

ReceiveNotifyUpdateRubyGold::ReceiveNotifyUpdateRubyGold(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveNotifyUpdateRubyGold::readData() {
    parseHeader();
    amount = static_cast<int>(getLong());
}
