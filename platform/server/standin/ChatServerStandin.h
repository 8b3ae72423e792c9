#pragma once
// The stand-in chat server: the same framing, handshake and login as the game server; a chat message
// (23022) is pushed to every logged-in connection as a guild chat notice (23007).
#include <map>
#include <mutex>

#include "server/standin/FrameServer.h"

namespace standin {

class ChatServerStandin : public FrameServer {
public:
    ChatServerStandin();

private:
    std::mutex usersMutex;
    std::map<int, int> userByConnection;
};

}  // namespace standin
