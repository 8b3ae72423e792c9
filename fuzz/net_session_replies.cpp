// Every session reply class over any payload: the first byte chooses the class, the rest is the
// payload. Readers stop at the payload's end and flag a short reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CmdReceiveHandshake.h"
#include "Network/packet/CmdReceiveNotifyUserId.h"
#include "Network/packet/ReceiveError.h"
#include "Network/packet/ReceiveGeneral.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

namespace {
template <class Reply>
void readOne(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    if (reply.getPosition() > reply.getLimit()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    switch (data[0] % 5) {
        case 0:
            readOne<CmdReceiveHandshake>(payload, length);
            break;
        case 1:
            readOne<ReceiveGeneral>(payload, length);
            break;
        case 2:
            readOne<ReceiveError>(payload, length);
            break;
        case 3:
            readOne<CmdReceiveNotifyUserId>(payload, length);
            break;
        default: {
            CmdReceiveGetPlayerInfo info(payload, length);
            info.readData();
            if (info.getPosition() > info.getLimit()) std::abort();
            if (static_cast<int>(info.freeSpeedUps.size()) * 6 > length) std::abort();
        }
    }
    return 0;
}
