// The promotion replies over any payload: the first byte chooses the command, the rest is the payload
// as the dispatcher hands it over. The readers stay inside the payload, the gift-box data lists no
// more boxes than its bytes hold, and a grant never comes without a claim.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Payment/PayRubiObject.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/ReceiveGetDataPayRubi.h"
#include "SingletonBase.h"
#include "Utility/DataMgr.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    static const int commands[] = {1029, 1030};
    const int command = commands[data[0] % 2];
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    if (command == 1029) {
        ReceiveGetDataPayRubi reply(payload, length);
        reply.readData();
        checkBounds(reply);
        if (reply.boxesTaken.size() * 4 > size) std::abort();
    }
    PayRubiObject* boxes = PayRubiObject::share();
    if (boxes->onListenerNetwork(command, payload, length)) std::abort();  // later listeners see it too
    SocketClientMgr::destroyInstance();
    SingletonBase::destroyAll();
    return 0;
}
