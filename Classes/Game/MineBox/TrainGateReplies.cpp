/*
 * Routes the answers to both gate commands into one handler, which passes the command on with
 * kUnlockTrainGate so that answerBuilding() can tell the two apart.
 */
#include "Game/MineBox/TrainGateReplies.h"

#include "Game/MineBox/TrainGate.h"
#include "Game/net/FarmReplyReading.h"
#include "Network/packet/CommandId.h"

namespace {

void onTrainGateBuilding(int command, const char* payload, int length) {
    farmreplies::answerBuilding(farmreplies::world() ? farmreplies::world()->getTrainGate() : nullptr,
                                command, cmd::kUnlockTrainGate, payload, length);
}

}  // namespace

const ReplyTable& trainGateReplies() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const ReplyTable table{
        "train gate",
        {
            {cmd::kUnlockTrainGate, onTrainGateBuilding},
            {cmd::kFinishBuildTrainGate, onTrainGateBuilding},
        },
    };
    return table;
}
