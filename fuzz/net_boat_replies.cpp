// The order boat's replies over any payload: the first byte chooses the reply, the rest is the payload.
// The readers stay inside the payload, lists hold no more records than the bytes can carry, and the
// boat manager takes a record and answers about any crate index without touching one it does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveCastOffOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveFillOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveNeedHelpOrder.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    OrderBoatMgr boat;
    switch (data[0] % 5) {
        case 0: {
            ReceiveGetDataOrderBoat reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.crates.size() * 16 + reply.nextItems.size() * 2 > static_cast<size_t>(length))
                std::abort();
            boat.initData(&reply);
            if (boat.getCrates().size() != reply.crates.size()) std::abort();
            for (int i = -2; i < static_cast<int>(reply.crates.size()) + 2; ++i) {
                boat.processNeedHelpOrder(static_cast<char>(i));
                boat.processDoNotifyHelpOrderBoat(static_cast<char>(i), 5, "x");
            }
            break;
        }
        case 1: {
            ReceiveFillOrderBoat reply(payload, length);
            reply.readData();
            checkBounds(reply);
            boat.processReceiveFillOrderBoat(
                static_cast<char>(reply.getErrorCode() == 0 ? 40 : reply.getErrorCode()),
                static_cast<char>(reply.index), static_cast<char>(reply.bought));
            break;
        }
        case 2: {
            ReceiveNeedHelpOrder reply(payload, length);
            reply.readData();
            checkBounds(reply);
            boat.processNeedHelpOrder(static_cast<char>(reply.index));
            break;
        }
        case 3: {
            ReceiveCastOffOrderBoat reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.nextItems.size() * 2 > static_cast<size_t>(length)) std::abort();
            boat.processReceiveCastOff(reply.arrivalTime, reply.nextItems);
            break;
        }
        default: {
            NotifyHelpOrderBoat push(payload, length);
            push.readData();
            checkBounds(push);
            boat.processDoNotifyHelpOrderBoat(static_cast<char>(push.index), push.friendId, push.friendName);
            break;
        }
    }
    return 0;
}
