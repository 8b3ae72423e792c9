// The lucky-money event's replies over any payload: the first byte chooses the reply, the rest is the
// payload. The readers stay inside the payload, a list holds no more entries than the bytes can carry,
// and the event takes any answer, refused or short, without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/net/ReceiveBuyItemEvent.h"
#include "Game/HorseYearEvent/net/ReceiveDrawLuckHorse2014.h"
#include "Game/HorseYearEvent/net/ReceiveExchangeLuckHorse2014.h"
#include "Game/HorseYearEvent/net/ReceiveGetDataHorse2014.h"
#include "Network/packet/CommandId.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

template <class Reply>
void readList(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
    if (reply.items.size() * 6 > static_cast<size_t>(length)) std::abort();
}

template <class Reply>
void readOne(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    EventHorse2014* event = EventHorse2014::share();
    switch (data[0] % 4) {
        case 0:
            readList<ReceiveDrawLuckHorse2014>(payload, length);
            event->onReply(cmd::kDrawLuckHorse, payload, length);
            break;
        case 1:
            readOne<ReceiveBuyItemEvent>(payload, length);
            event->onReply(cmd::kBuyItemEvent, payload, length);
            break;
        case 2:
            readOne<ReceiveExchangeLuckHorse2014>(payload, length);
            event->onReply(cmd::kExchangeLuckHorse, payload, length);
            break;
        default:
            readList<ReceiveGetDataHorse2014>(payload, length);
            event->onReply(cmd::kGetDataHorse, payload, length);
            break;
    }
    return 0;
}
