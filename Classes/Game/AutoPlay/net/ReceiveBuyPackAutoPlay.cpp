/*
 * Reads the end time first and the helper kind after it, as a signed byte.
 */
#include "Game/AutoPlay/net/ReceiveBuyPackAutoPlay.h"

ReceiveBuyPackAutoPlay::ReceiveBuyPackAutoPlay(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuyPackAutoPlay::readData() {
    parseHeader();
    timeEnd = static_cast<int>(getLong());
    kind = static_cast<signed char>(getByte());
}
