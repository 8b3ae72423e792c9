// The seasonal events' replies over any payload: the first byte chooses the reply, the rest is the
// payload. The readers stay inside the payload, lists hold no more records than the bytes can carry,
// and the event managers (the zoo and the spin car) take whatever was read without a farm on the
// screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/SpinCar/SpinCar.h"
#include "Game/SpinCar/net/ReceiveBuySpinCar.h"
#include "Game/SpinCar/net/ReceiveGetSpinCar.h"
#include "Game/SpinCar/net/ReceiveSpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/net/ReceiveFeedEventAnimal.h"
#include "Game/ZooEvent/net/ReceiveFriendEventAnimal.h"
#include "Game/ZooEvent/net/ReceiveGetEventAnimal.h"
#include "Utility/ConfigBuild.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

template <class Reply>
Reply& read(Reply& reply) {
    reply.readData();
    checkBounds(reply);
    return reply;
}

// Every zoo reply once through the manager, which must take it without a map.
void zoo(int command, const char* payload, int length) {
    ConfigBuild::LANGUAGE_VERSION = 0;
    AnimalManager::share()->onListenerNetwork(command, payload, length);
}

// Every spin car reply once through the manager, which must take it without a farm or a wheel.
void spinCar(int command, const char* payload, int length) {
    SpinCar::share()->onListenerNetwork(command, payload, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    switch (data[0] % 6) {
        case 0: {
            ReceiveGetEventAnimal reply(payload, length);
            if (read(reply).animals.size() * 8 > static_cast<size_t>(length)) std::abort();
            if (reply.state < 1 || reply.state > 4) std::abort();
            zoo(24001, payload, length);
            break;
        }
        case 1: {
            ReceiveFeedEventAnimal reply(payload, length);
            if (read(reply).rewards.size() * 6 > static_cast<size_t>(length)) std::abort();
            zoo(24002, payload, length);
            break;
        }
        case 2: {
            ReceiveFriendEventAnimal reply(payload, length);
            if (read(reply).state < 1 || reply.state > 4) std::abort();
            zoo(24008, payload, length);
            break;
        }
        case 3:
            for (int command = 24003; command <= 24007; ++command) zoo(command, payload, length);
            break;
        case 4: {
            ReceiveGetSpinCar reply(payload, length);
            if (read(reply).items.size() * 2 > static_cast<size_t>(length)) std::abort();
            spinCar(9020, payload, length);
            break;
        }
        default: {
            ReceiveSpinCar won(payload, length);
            read(won);
            ReceiveBuySpinCar bought(payload, length);
            read(bought);
            spinCar(9021, payload, length);
            spinCar(9022, payload, length);
            break;
        }
    }
    return 0;
}
