#pragma once
// One chat record as the chat server sends it: sender's user id, message type (7 came online,
// 8 went offline, anything else a chat message), an extra text the client does not use, the
// message and its game-clock second.
#include <string>

class MessageBuffer;

class ItemDataNotifyChat {
  public:
    static constexpr int kCameOnline = 7;
    static constexpr int kWentOffline = 8;
    // Bytes of the smallest record on the wire: two empty texts.
    static constexpr int kMinWireBytes = 13;

    void readFrom(MessageBuffer& in);

    int senderId = -1;
    int type = 0xFF;
    std::string extra;
    std::string message;
    int time = 0;
};
