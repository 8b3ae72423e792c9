#include "Game/net/NotifyItemDrop.h"

NotifyItemDrop::NotifyItemDrop(const char* payload, int length) : CPacket(payload, length) {}

void NotifyItemDrop::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
    x = getInt();
    y = getInt();
}
