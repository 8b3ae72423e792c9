// Composition root of the replies: every table of command to handler the dispatcher routes, the
// session's own and each feature's, listed in this one place. A feature that reads a reply itself
// declares its table beside its manager and is added here; the dispatcher includes no feature.
#include "ReplyTables.h"

#include "Game/Achievement/AchievementReplies.h"
#include "Game/ChristmasEvent/ChristmasReplies.h"
#include "Game/Deco/DecoReplies.h"
#include "Game/Expansion/ExpansionReplies.h"
#include "Game/Friend/FriendReplies.h"
#include "Game/HorseYearEvent/LuckyMoneyReplies.h"
#include "Game/Hud/GiftCodeReplies.h"
#include "Game/MineBox/TrainGateReplies.h"
#include "Game/Newspaper/NewspaperReplies.h"
#include "Game/Notice/NoticeReplies.h"
#include "Game/OrderBoat/OrderBoatReplies.h"
#include "Game/Orders/OrderReplies.h"
#include "Game/Production/ProductionReplies.h"
#include "Game/RoadShop/RoadShopReplies.h"
#include "Game/Social/SocialReplies.h"
#include "Game/Tutorial/TutorialReplies.h"
#include "Game/net/MapReplies.h"
#include "SessionReplies.h"

std::vector<const ReplyTable*> replyTables() {
    return {
        &sessionReplies(),
        // The farm on screen and its load chain.
        &mapReplies(),
        &productionReplies(),
        &expansionReplies(),
        &decoReplies(),
        &orderBoatReplies(),
        &trainGateReplies(),
        // The features.
        &orderReplies(),
        &friendReplies(),
        &socialReplies(),
        &roadShopReplies(),
        &newspaperReplies(),
        &giftCodeReplies(),
        &tutorialReplies(),
        &achievementReplies(),
        &noticeReplies(),
        &christmasReplies(),
        &luckyMoneyReplies(),
    };
}
