/*
 * Reads the state in wire order: two end times, two flags, then the counted orders.
 */
#include "Game/AutoPlay/ReceiveDataAutoPlay.h"

ReceiveDataAutoPlay::ReceiveDataAutoPlay(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataAutoPlay::readData() {
    parseHeader();
    timeDogCare = static_cast<int>(getLong());
    timeUfos = static_cast<int>(getLong());
    activeDogCare = getByte() != 0;
    activeUfos = getByte() != 0;
    const int n = boundedCount(static_cast<signed char>(getByte()), 6);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        std::string id = getString();
        const int count = getInt();
        // An entry that ran past the end is dropped, and emplace keeps a repeated id's first
        // count.
        if (!readPastEnd()) items.emplace(std::move(id), count);
    }
}
