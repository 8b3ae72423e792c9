// The payment replies over any payload: the first byte chooses the command, the rest is the payload
// (controller id, command id, error byte, body) as the dispatcher hands it to the payment hub. The
// readers stay inside the payload, the hub's tables keep only what the text named, and no reply sends
// an SMS by itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Payment/ExchangePaymentObject.h"
#include "Network/SocketClientMgr.h"
#include "SingletonBase.h"
#include "Utility/ConfigBuild.h"
#include "engine/base/Log.h"
#include "host/DesktopHost.h"
#include "support/ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    static const int commands[] = {1033, 1035, 1036, 1037, 1038, 1039, 1055, 1056, 1017, 1024, 1032, 1070};
    const int command = commands[data[0] % 12];
    // The channels' replies go by market: the home market's and the Southeast-Asian ones.
    ConfigBuild::setLanguageVersion(command == 1024 ? 2 + (data[0] / 12) % 4 : command == 1070 ? 3 : 0);
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    if (!hub->onListenerNetwork(command, payload, length)) std::abort();
    // A table cannot hold more rows than its text had bytes.
    const size_t rows = hub->getSmsRubyTable().size() + hub->getCardRubyTable().size() +
                        hub->getPcardRubyTable().size() + hub->getSmsGoldTable().size() +
                        hub->getCardGoldTable().size() + hub->getPcardGoldTable().size();
    if (command == 1036 && rows * 4 > size) std::abort();
    // A reply alone never sends an SMS: that takes the player's yes.
    if (hub->hasPendingSms() || !host::DesktopHost::shared().callsTo("sendSms").empty()) std::abort();
    // Requests queued without a server and host calls recorded are let go each run.
    SocketClientMgr::destroyInstance();
    host::DesktopHost::shared().clearCalls();
    SingletonBase::destroyAll();
    return 0;
}
