// The weekly feeding event's replies over any payload: the first byte chooses the command (22013 to
// 22023), the rest is the payload as the dispatcher hands it over. The readers stay inside the
// payload and keep no list longer than its bound or than its bytes can hold, the manager takes every
// event reply in the home market, and whatever state a reply loads places the goat inside the week.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveGetSpinVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveRankingList.h"
#include "Game/EventVereDaz/net/ReceiveRequestRewardInfo.h"
#include "Game/EventVereDaz/net/ReceiveSufferSpinVereDaz.h"
#include "Game/EventVereDaz/net/VereDazWire.h"
#include "Network/SocketClientMgr.h"
#include "SingletonBase.h"
#include "Utility/ConfigBuild.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

namespace {

template <class List>
void checkList(const List& list, size_t size, size_t recordBytes) {
    if (list.size() > static_cast<size_t>(veredaz::kMaxEntries) || list.size() * recordBytes > size)
        std::abort();
}

void checkPacks(const std::vector<RewardInfoItem>& packs, size_t size) {
    checkList(packs, size, veredaz::kPackBytes);
    for (const RewardInfoItem& pack : packs) checkList(pack.products, size, veredaz::kProductBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const int command = 22013 + data[0] % 11;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    switch (command) {
        case 22013: {
            ReceiveEventVereDaz reply(payload, length);
            reply.readData();
            checkBounds(reply);
            checkList(reply.recentSlots, size, veredaz::kSlotBytes);
            checkList(reply.feedHours, size, 4);
            checkList(reply.comboPercents, size, 4);
            checkList(reply.weightPoints, size, 4);
            break;
        }
        case 22017: {
            ReceiveRankingList reply(payload, length);
            reply.readData();
            checkBounds(reply);
            checkList(reply.rows, size, veredaz::kRankingBytes);
            for (const RankingItem& row : reply.rows)
                if (row.rank > ReceiveRankingList::kLastRank) std::abort();
            break;
        }
        case 22018: {
            ReceiveRequestRewardInfo reply(payload, length);
            reply.readData();
            checkBounds(reply);
            checkPacks(reply.tiers, size);
            break;
        }
        case 22020: {
            ReceiveGetSpinVereDaz reply(payload, length);
            reply.readData();
            checkBounds(reply);
            checkPacks(reply.packs, size);
            checkList(reply.chosen, size, 4);
            checkList(reply.received, size, 1);
            break;
        }
        case 22022: {
            ReceiveSufferSpinVereDaz reply(payload, length);
            reply.readData();
            checkBounds(reply);
            checkPacks(reply.packs, size);
            break;
        }
        default:
            break;
    }

    const int market = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 0;
    VereDazManager* event = VereDazManager::share();
    // A request of each kind waits, so that the reply meets the path that answers one.
    event->sendFeedVeredaz(false);
    event->sendRequestChangeVereDazFood(2);
    event->sendRecoverCombo(3);
    event->sendRequestClaimReward();
    event->sendChoosePackSpinVereDaz(0, 1);
    event->sendSufferSpinVereDaz(5);
    event->sendClaimmSpinVereDaz();
    // The same reply twice: the second one finds no request of its kind waiting.
    for (int i = 0; i < 2; ++i)
        if (!event->onListenerNetwork(command, payload, length)) std::abort();
    VereDazManagerObject& state = event->getState();
    if (state.infoDone) {
        const long long at = state.getTimeInWeek();
        if (at < 0 || at >= VereDazManagerObject::kWeekSeconds) std::abort();
        state.calStateType();
        if (state.getTimeObjIndex() >= static_cast<int>(state.listFeedTime.size())) std::abort();
        event->processFeed();
        event->calRewardList();
    }
    ConfigBuild::LANGUAGE_VERSION = market;
    SocketClientMgr::destroyInstance();
    SingletonBase::destroyAll();
    return 0;
}
