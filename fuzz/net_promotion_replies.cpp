// The promotion replies over any payload: the first byte chooses the command, the rest is the payload
// as the dispatcher hands it over. The readers stay inside the payload, the gift-box data lists no
// more boxes than its bytes hold, and neither a gift box nor a deal's pack is granted without a
// claim or a purchase.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/Payment/net/ReceiveGetDataPayRubi.h"
#include "Game/Payment/net/ReceiveGetInfoPackageSellOff.h"
#include "Network/SocketClientMgr.h"
#include "SingletonBase.h"
#include "Utility/DataMgr.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    static const int commands[] = {1029, 1030, 18003, 18004};
    const int command = commands[data[0] % 4];
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    if (command == 1029) {
        ReceiveGetDataPayRubi reply(payload, length);
        reply.readData();
        checkBounds(reply);
        if (reply.boxesTaken.size() * 4 > size) std::abort();
    }
    if (command == 18003) {
        ReceiveGetInfoPackageSellOff reply(payload, length);
        reply.readData();
        checkBounds(reply);
    }
    // Each manager takes its own commands whatever they hold, and only those.
    const bool gifts = command == 1029 || command == 1030;
    if (PayRubiObject::share()->onListenerNetwork(command, payload, length) != gifts) std::abort();
    SellOffItemMgr* deals = SellOffItemMgr::share();
    if (deals->onListenerNetwork(command, payload, length) == gifts) std::abort();
    // Nothing was bought, so nothing can have been granted.
    if (deals->isBusy()) std::abort();
    SocketClientMgr::destroyInstance();
    SingletonBase::destroyAll();
    return 0;
}
