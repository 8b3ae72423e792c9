#include "Game/net/ReceiveGetMapItemData.h"

#include <utility>

#include "Network/packet/ListCount.h"

namespace {
constexpr int kMinItemBytes = 2 + 4 * 4;
}

ReceiveGetMapItemData::ReceiveGetMapItemData(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetMapItemData::readData() {
    parseHeader();
    const int count = readListCount(*this, kMinItemBytes);
    for (int i = 0; i < count; ++i) {
        ForestObject f;
        f.typeId = getString();
        f.x = getInt();
        f.y = getInt();
        f.rotated = getInt() > 0;
        f.autoId = getInt();
        items.push_back(std::move(f));
    }
}
