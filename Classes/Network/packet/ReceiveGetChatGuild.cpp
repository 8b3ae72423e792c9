/*
 * Reads a list of chat records that the reply owns and deletes.
 */
#include "Network/packet/ReceiveGetChatGuild.h"

#include "Game/Guild/ItemDataNotifyChat.h"
#include "Network/packet/ListCount.h"

ReceiveGetChatGuild::ReceiveGetChatGuild(const char* payload, int length) : CPacket(payload, length) {}

ReceiveGetChatGuild::~ReceiveGetChatGuild() {
    for (ItemDataNotifyChat* record : records) delete record;
}

void ReceiveGetChatGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, ItemDataNotifyChat::kMinWireBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        auto* record = new ItemDataNotifyChat();
        // The record reads itself from this packet, so readFrom must consume exactly one record
        // for the next one to start at the right byte.
        record->readFrom(*this);
        records.push_back(record);
    }
}
