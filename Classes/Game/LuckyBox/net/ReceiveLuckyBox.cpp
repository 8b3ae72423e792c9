/*
 * Reads the offer in wire order, header first; the cast keeps count signed, so 0xFFFF becomes -1.
 */
#include "Game/LuckyBox/net/ReceiveLuckyBox.h"

ReceiveLuckyBox::ReceiveLuckyBox(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveLuckyBox::readData() {
    parseHeader();
    item = getString();
    count = static_cast<short>(getShort());
    needRuby = getByte() != 0;
    rubyPrice = getInt();
}
