// Any body as the reply of every command the dispatcher reads itself, through the dispatcher as the
// socket hands it over: the first byte is the header's error byte, the rest the body. The handlers run
// without a session or screens, so each reply is read (readReply) and then meets its null guards; a
// reader that leaves its payload is caught by the sanitizers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "ReplyTables.h"
#include "support/ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    static GameClientListener dispatcher(replyTables());
    static const std::vector<int> commands = dispatcher.routedCommands();
    for (int command : commands) {
        std::vector<char> payload = {1, static_cast<char>(command >> 8), static_cast<char>(command),
                                     static_cast<char>(data[0])};
        payload.insert(payload.end(), data + 1, data + size);
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.setCommandId(command);
        dispatcher.onReceived(&packet);
    }
    return 0;
}
