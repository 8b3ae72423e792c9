#include "Game/Friend/net/ReceiveGetFriendList.h"

#include <utility>

ReceiveGetFriendList::ReceiveGetFriendList(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetFriendList::readData() {
    parseHeader();
    // A body that ends before its count is an empty list.
    const int count = remaining() < 2 ? 0 : getShort();
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<FriendObj>();
        entry->uid = getInt();
        entry->level = getInt();
        entry->name = getString();
        entry->avatar = getString();
        entry->farmName = getString();
        entry->socialId = getString();
        if (readPastEnd()) return;  // an entry cut short is not a friend
        friends.push_back(std::move(entry));
    }
}
