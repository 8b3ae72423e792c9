#include "Network/packet/ReceiveGetFriendList.h"

#include "Game/Friend/FriendObj.h"
ReceiveGetFriendList::ReceiveGetFriendList(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGetFriendList::~ReceiveGetFriendList() {
    for (FriendObj* entry : friends) delete entry;
    friends.clear();
}

void ReceiveGetFriendList::readData() {
    parseHeader();
    // A body that ends before its count is an empty list.
    const int count = remaining() < 2 ? 0 : getShort();
    for (int i = 0; i < count; ++i) {
        auto* entry = new FriendObj();
        entry->uid = getInt();
        entry->level = getInt();
        entry->name = getString();
        entry->avatar = getString();
        entry->farmName = getString();
        entry->socialId = getString();
        if (readPastEnd()) {  // an entry cut short is not a friend
            delete entry;
            return;
        }
        friends.push_back(entry);
    }
}
