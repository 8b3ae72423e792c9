// The helper's, auto play's and the lucky box's replies over any payload: the first byte chooses the
// reply, the rest is the payload. The readers stay inside the payload, a list holds no more entries
// than the bytes can carry, and the services take any answer, refused or short, without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/net/ReceiveActiveDogcare.h"
#include "Game/AutoPlay/net/ReceiveActiveUfos.h"
#include "Game/AutoPlay/net/ReceiveBuyPackAutoPlay.h"
#include "Game/AutoPlay/net/ReceiveDataAutoPlay.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Helper/net/ReceiveBuyItemHireZava.h"
#include "Game/Helper/net/ReceiveGetDataZava.h"
#include "Game/Helper/net/ReceiveHireZava.h"
#include "Game/Helper/net/ReceiveRequestItemHireZava.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/LuckyBox/net/ReceiveLuckyBox.h"
#include "Utility/ConfigBuild.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

// Reads the payload once on its own, before the service sees it, so a reader that breaks its
// bounds is reported here and not somewhere inside the service's handling.
template <class Reply>
void readOnly(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    checkBounds(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    // Set ahead of the size check and on every call, so each input meets the services with the
    // same value in this global, whatever ran before.
    ConfigBuild::LANGUAGE_VERSION = 0;
    // Protects the selector read and keeps size - 1 from wrapping; a lone selector byte still runs
    // its case with length 0.
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    // Byte 14, for example, gives 4 and picks the auto play data. Remainder 9 falls to the
    // default.
    switch (data[0] % 10) {
        case 0:
            readOnly<ReceiveGetDataZava>(payload, length);
            // The service receives the raw bytes with a command number, not the reply decoded
            // above, so the number has to match the reader chosen in the same case.
            ZavaNpcObject::share()->onListenerNetwork(11015, payload, length);
            break;
        case 1:
            readOnly<ReceiveHireZava>(payload, length);
            ZavaNpcObject::share()->onListenerNetwork(11011, payload, length);
            break;
        case 2:
            readOnly<ReceiveRequestItemHireZava>(payload, length);
            ZavaNpcObject::share()->onListenerNetwork(11012, payload, length);
            break;
        case 3:
            readOnly<ReceiveBuyItemHireZava>(payload, length);
            ZavaNpcObject::share()->onListenerNetwork(11013, payload, length);
            break;
        case 4: {
            ReceiveDataAutoPlay reply(payload, length);
            reply.readData();
            checkBounds(reply);
            // Six bytes is the least an item can take: a length of 20 allows three items (18),
            // while four (24) abort.
            if (reply.items.size() * 6 > static_cast<size_t>(length)) std::abort();
            AutoPlayObject::share()->onListenerNetwork(20020, payload, length);
            break;
        }
        case 5:
            readOnly<ReceiveBuyPackAutoPlay>(payload, length);
            AutoPlayObject::share()->onListenerNetwork(20021, payload, length);
            break;
        case 6:
            readOnly<ReceiveActiveDogcare>(payload, length);
            AutoPlayObject::share()->onListenerNetwork(20023, payload, length);
            break;
        case 7:
            readOnly<ReceiveActiveUfos>(payload, length);
            AutoPlayObject::share()->onListenerNetwork(20024, payload, length);
            break;
        case 8:
            readOnly<ReceiveLuckyBox>(payload, length);
            LuckyBoxObject::share()->onListenerNetwork(9017, payload, length);
            break;
        default:
            // No separate reader runs first for this command; the payload goes straight to the
            // listener, and no bounds are checked in this function.
            LuckyBoxObject::share()->onListenerNetwork(9018, payload, length);
            break;
    }
    return 0;
}
