#include "Game/AutoPlay/net/ReceiveDataAutoPlay.h"

ReceiveDataAutoPlay::ReceiveDataAutoPlay(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataAutoPlay::readData() {
    parseHeader();
    timeDogCare = static_cast<int>(getLong());
    timeUfos = static_cast<int>(getLong());
    activeDogCare = getByte() != 0;
    activeUfos = getByte() != 0;
    const int n = boundedCount(static_cast<signed char>(getByte()), 6);
    // The count is bounded by the bytes left; a list cut short is dropped whole by its reading.
    for (int i = 0; i < n; ++i) {
        std::string id = getString();
        const int count = getInt();
        items.emplace(std::move(id), count);
    }
}
