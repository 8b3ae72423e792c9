#include "Game/Achievement/AchievementReplies.h"

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/net/ReceiveAchivementData.h"
#include "Game/Achievement/net/ReceiveAchivementDetail.h"
#include "Game/Achievement/net/ReceiveGetRewardAchivement.h"
#include "Game/net/FarmReplyReading.h"
#include "Network/packet/CommandId.h"

namespace {

void onAchievementData(int command, const char* payload, int length) {
    if (!farmreplies::asked(command)) return;
    ReceiveAchivementData reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    AchivementMgr* achievements = AchivementMgr::getInstance();
    achievements->initAchivementData(&reply);
    achievements->initAchivementDataAfterCmd();
}

// The claim is settled by the error code alone: a refusal may come without the body. A success cut
// short is dropped; it still answered the oldest claim, which stands as the player made it.
void onAchievementReward(int, const char* payload, int length) {
    ReceiveGetRewardAchivement reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        AchivementMgr::getInstance()->doReceiveReward(&reply);
    else
        AchivementMgr::getInstance()->keepOldestClaim();
}

void onAchievementDetail(int, const char* payload, int length) {
    ReceiveAchivementDetail reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) AchivementMgr::getInstance()->updateDetail(&reply);
}

}  // namespace

const ReplyTable& achievementReplies() {
    static const ReplyTable table{
        "achievements",
        {
            {cmd::kGetAchievementData, onAchievementData},
            {cmd::kGetRewardAchievement, onAchievementReward},
            {cmd::kGetAchievementDetail, onAchievementDetail},
        },
    };
    return table;
}
