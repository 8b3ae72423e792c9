#include "Game/Deco/DecoReplies.h"

#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/net/ReceiveCollectRewardDeco.h"
#include "Game/Deco/net/ReceiveDataMining.h"
#include "Game/Deco/net/ReceiveDynamicDataDeco.h"
#include "Game/Deco/net/ReceiveGetDataMine.h"
#include "Game/Deco/net/ReceiveGetDecoData.h"
#include "Game/Deco/net/ReceiveGetPosStorage.h"
#include "Game/Deco/net/SendGetDynamicDataDeco.h"
#include "Game/net/FarmReplyReading.h"
#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

namespace {

void onDecoData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetDecoData reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || reply.getErrorCode() != 0) return;
    DecoMgr::shared()->processGetData(&reply);
    if (game && game->isMyFarm()) farmreplies::sendNext<SendGetDynamicDataDeco>();
}

void onDynamicDecoData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveDynamicDataDeco reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        DecoMgr::shared()->processGetDynamicData(&reply);
}

// A refused collection carries no reward and maybe no tile: the decoration is only freed, as it is
// for a reward that names no usable item.
void onDecoReward(int command, const char* payload, int length) {
    // A reward nobody collected would be credited twice, or for a decoration never tapped.
    if (!DecoMgr::shared()->collects.answered(command)) return;
    ReceiveCollectRewardDeco reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && !reply.reward.empty())
        DecoMgr::shared()->processGetRewardDeco(&reply);
    else
        DecoMgr::shared()->processRewardRefused();
}

void onStoragePositions(int, const char* payload, int length) {
    ReceiveGetPosStorage reply(payload, length);
    if (!game || !game->answersLoadList(cmd::kGetPosStorage)) return;
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0) game->initStorage(&reply);
}

void onMineData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveGetDataMine reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && game)
        game->initMineData(&reply);
}

void onMineBuilding(int command, const char* payload, int length) {
    farmreplies::answerBuilding(farmreplies::world() ? farmreplies::world()->getMine() : nullptr, command,
                                cmd::kBuildMine, payload, length);
}

// Each answer settles the oldest mining in flight: one to none would yield ores nobody dug for, and one
// that cannot be read settles its own mining (the tool stays used), never the next.
void onMining(int command, const char* payload, int length) {
    Mine* mine = farmreplies::world() ? farmreplies::world()->getMine() : nullptr;
    if (!mine || !mine->miningInFlight()) {
        eng::log("reply %d answers no mining, dropped", command);
        return;
    }
    ReceiveDataMining reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) {
        mine->settleUnreadableMining();
        return;
    }
    if (reply.getErrorCode() == 0) {
        if (game) game->pushDataMining(&reply);
    } else {
        mine->processRequestRefused(command);
    }
}

}  // namespace

const ReplyTable& decoReplies() {
    static const ReplyTable table{
        "decorations",
        {
            {cmd::kGetDecoData, onDecoData},
            {cmd::kGetDynamicDataDeco, onDynamicDecoData},
            {cmd::kCollectProductDeco, onDecoReward},
            {cmd::kGetPosStorage, onStoragePositions},
            {cmd::kGetDataMine, onMineData},
            {cmd::kBuildMine, onMineBuilding},
            {cmd::kFinishBuildMine, onMineBuilding},
            {cmd::kMining, onMining},
        },
    };
    return table;
}
