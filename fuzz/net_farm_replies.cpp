// Every farm-load and core action reply over any payload: the first byte chooses the class, the rest
// is the payload. Readers stay inside the payload, and no list holds more records than its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Deco/net/ReceiveGetPosStorage.h"
#include "Game/Production/net/ReceiveFinishBuildMachine.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetGroupFruitData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/Production/net/ReceiveSpeedUpBuilding.h"
#include "Game/Social/net/ReceiveSetSocialInfo.h"
#include "Game/net/NotifyItemDrop.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

namespace {
// For replies checked only for where the reader stopped. Ending before the limit is accepted, so
// unread trailing bytes are no failure; only a position beyond the limit aborts.
template <class Reply>
void readOne(const char* payload, int length) {
    Reply reply(payload, length);
    reply.readData();
    if (reply.getPosition() > reply.getLimit()) std::abort();
}

// The pointer to member lets one template serve replies whose lists differ in name and element
// type. Reply and List are both deduced from it, so the calls spell out neither.
template <class Reply, class List>
void readList(const char* payload, int length, List Reply::*list, size_t minRecordBytes) {
    Reply reply(payload, length);
    reply.readData();
    if (reply.getPosition() > reply.getLimit()) std::abort();
    // minRecordBytes is a floor, so this catches only counts the payload could not possibly hold.
    // With 28 bytes a record and a length of 60, two records pass (56) and three abort (84).
    if ((reply.*list).size() * minRecordBytes > static_cast<size_t>(length)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    // Guards both the read of data[0] and the subtraction below, which would wrap for a size of 0.
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    // Sixteen divides 256 evenly, so each class is reached by 16 values of the first byte. A new
    // case changes the divisor, and stored inputs would then select other classes.
    switch (data[0] % 16) {
        case 0:
            readList(payload, length, &ReceiveGetFieldData::fields, 28);
            break;
        case 1:
            readList(payload, length, &ReceiveGetCoopData::coops, 18);
            break;
        case 2:
            readList(payload, length, &ReceiveGetAnimalData::animals, 18);
            break;
        case 3:
            readList(payload, length, &ReceiveGetMachineData::machines, 42);
            // The largest floor in this switch: a 100-byte payload can give two machines (84),
            // never three (126).
            break;
        case 4:
            readList(payload, length, &ReceiveGetFruitTreeData::trees, 38);
            break;
        case 5:
            readList(payload, length, &ReceiveGetMapItemData::items, 18);
            break;
        case 6:
            readList(payload, length, &ReceiveGetDataPetCoop::houses, 23);
            break;
        case 7:
            readList(payload, length, &ReceiveGetDataPet::pets, 19);
            break;
        case 8:
            readList(payload, length, &ReceiveGetGroupFruitData::groups, 10);
            break;
        case 9:
            // From here on the reply type is named explicitly, since the payload and length
            // arguments give the compiler nothing to deduce it from.
            readOne<ReceiveGetPosStorage>(payload, length);
            break;
        case 10:
            readOne<NotifyItemDrop>(payload, length);
            break;
        case 11:
            readOne<ReceiveNotifyUpdateRubyGold>(payload, length);
            break;
        case 12:
            readOne<ReceiveSetSocialInfo>(payload, length);
            break;
        case 13:
            readOne<ReceiveGetEventInfo>(payload, length);
            break;
        case 14:
            readOne<ReceiveFinishBuildMachine>(payload, length);
            break;
        default:
            readOne<ReceiveSpeedUpBuilding>(payload, length);
            break;
    }
    return 0;
}
