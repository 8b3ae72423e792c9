// The dispatcher made as the game makes it, with the composition root's tables (hooked by the test main
// as the game wires it): the session's replies stay with their tables, and every table's command is
// routed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Network/GameClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "ReplyTables.h"
#include "support/LogCapture.h"
#include "support/Replies.h"

namespace {

// A feature listener that notes what it is offered and takes nothing.
class FeatureListener : public ListenerNetworkClient {
  public:
    // Hands out a reference to the member, so the list stays valid as long as the listener does.
    const ListenedCommands& listenedCommands() const override { return declared; }
    // Notes the command before declining it with false, so even an offer that is turned down
    // leaves a trace. Payload and size are ignored.
    bool onListenerNetwork(int command, const char*, int) override {
        offered.push_back(command);
        return false;
    }
    // Commands in the order they were offered; a command offered twice appears twice.
    std::vector<int> offered;
    // Every command the cases deliver, so that only the tables keep one from it.
    ListenedCommands declared{
        "test",
        ReplySocket::game,
        {cmd::kHandshake, cmd::kLogin, cmd::kError, cmd::kGetPlayerInfo, cmd::kNotifyUserId,
         cmd::kNotifyNewSign, cmd::kInvalidSign, cmd::kChangeGameSocialId, cmd::kSignedInElsewhere}};
};

// Each case gets a fresh dispatcher, listener and log from this fixture. The alias below reuses it
// under a second suite name, so the routing case is reported apart from the offering case.
class GameDispatcherTest : public ::testing::Test {
  protected:
    // Builds a reply with an empty body and hands it to the dispatcher as if it had come from the
    // network. The packet is a temporary that lives until onReceived returns, so nothing may hold
    // on to its pointer after the call.
    void deliver(int command, int error = 0) {
        dispatcher.onReceived(testsupport::replyPacket(command, error, {}).get());
    }
    // Declared ahead of the dispatcher because members are built in order of declaration: whatever
    // the dispatcher logs while it is being built is then captured as well. Moved below it, the
    // log check in the routing case would miss those lines.
    testsupport::LogCapture log;
    GameClientListener dispatcher;
    // Not registered by the fixture; a case that wants it offered replies has to add it itself.
    FeatureListener fishing;
};

using GameReplyTablesTest = GameDispatcherTest;

// Delivers the nine commands that the listener declares, each with error 3 and no body, and
// expects none to reach it. Keep this list and the declared one the same: a command delivered here
// but not declared there could stay away from the listener for that reason alone, and the case
// would prove nothing about the tables.
TEST_F(GameDispatcherTest, SessionMessagesAreNotOfferedToListeners) {
    dispatcher.addClientListener(&fishing);
    for (int command :
         {cmd::kHandshake, cmd::kLogin, cmd::kError, cmd::kGetPlayerInfo, cmd::kNotifyUserId,
          cmd::kNotifyNewSign, cmd::kInvalidSign, cmd::kChangeGameSocialId, cmd::kSignedInElsewhere})
        deliver(command, 3);
    // Checked once after the loop, which is enough because offers pile up in the list: a single
    // leaked command leaves its number here and shows which one it was.
    EXPECT_TRUE(fishing.offered.empty());
}

// The game's list of tables routes the commands the session and its features read, each once.
TEST_F(GameReplyTablesTest, TheGamesTablesRouteTheSessionsAndTheFeaturesCommands) {
    // The full set of routed commands, written in groups of related features rather than by
    // number. A command added to a table or taken from one has to be changed here too, since the
    // comparison below is exact and fails on a missing entry as well as on an extra one.
    std::vector<int> expected = {cmd::kHandshake,
                                 cmd::kLogin,
                                 cmd::kError,
                                 cmd::kGetPlayerInfo,
                                 cmd::kNotifyUserId,
                                 cmd::kNotifyNewSign,
                                 cmd::kInvalidSign,
                                 cmd::kChangeGameSocialId,
                                 cmd::kSetInfoSocial,
                                 cmd::kAuthenTokenVuri,
                                 cmd::kResetAccountVuri,
                                 cmd::kSignedInElsewhere,
                                 cmd::kUpdateRuby,
                                 cmd::kUpdateGold,
                                 cmd::kGetEventInfo,
                                 cmd::kGetStorageData,
                                 cmd::kBuyMissItem,
                                 cmd::kCreatePassLockShop,
                                 cmd::kUnlockPassLockShop,
                                 cmd::kClearLockShop,
                                 cmd::kNewPassLockShop,
                                 cmd::kAnswerForgetPass,
                                 cmd::kDoneTimeForgetPass,
                                 cmd::kForgetPassShop,
                                 cmd::kGetFarmData,
                                 cmd::kGetCoopData,
                                 cmd::kGetAnimalData,
                                 cmd::kGetMachineData,
                                 cmd::kGetMapItemData,
                                 cmd::kGetFruitTreeData,
                                 cmd::kGetExpansionData,
                                 cmd::kGetDecoData,
                                 cmd::kGetDynamicDataDeco,
                                 cmd::kGetDataPetCoop,
                                 cmd::kGetDataPet,
                                 cmd::kPlaceObject,
                                 cmd::kPutAnimalIntoCoop,
                                 cmd::kBuyPet,
                                 cmd::kFinishBuilt,
                                 cmd::kSpeedUpBuilding,
                                 cmd::kPutFoodPetHouse,
                                 cmd::kGroupFruitData,
                                 cmd::kNotifyItemDrop,
                                 cmd::kCollectProductDeco,
                                 cmd::kGetPosStorage,
                                 cmd::kGetDataOrderBoat,
                                 cmd::kFillCrateOrderBoat,
                                 cmd::kNeedHelpOrderBoat,
                                 cmd::kHelpOrderBoat,
                                 cmd::kCastOffOrderBoat,
                                 cmd::kDepartureOrderBoat,
                                 cmd::kBuildDockOrderBoat,
                                 cmd::kFinishBuildDockOrderBoat,
                                 cmd::kNotifyHelpOrderBoat,
                                 cmd::kUnlockTrainGate,
                                 cmd::kFinishBuildTrainGate,
                                 cmd::kGetDataMine,
                                 cmd::kBuildMine,
                                 cmd::kFinishBuildMine,
                                 cmd::kMining,
                                 cmd::kGetOrderNpc,
                                 cmd::kDeliverOrder,
                                 cmd::kDeleteOrder,
                                 cmd::kGetNewOrder,
                                 cmd::kGetTruckData,
                                 cmd::kReceiveTruckBonus,
                                 cmd::kGetFriendList,
                                 cmd::kGetDataNpcFriend,
                                 cmd::kGetPlayerInfoSocial,
                                 cmd::kGetInfoFriendFacebook,
                                 cmd::kGetInfoFriendVuri,
                                 cmd::kGetShopData,
                                 cmd::kBuyRoadsideItem,
                                 cmd::kBuyNpcShop,
                                 cmd::kNotifyItemSold,
                                 cmd::kGetDataNewspaper,
                                 cmd::kGetDataNewspaperAds,
                                 cmd::kBuyDiscount,
                                 cmd::kGiftCode,
                                 cmd::kGetTutFinish,
                                 cmd::kGetAchievementData,
                                 cmd::kGetRewardAchievement,
                                 cmd::kGetAchievementDetail,
                                 cmd::kGetListNotice,
                                 cmd::kGetContentNotice,
                                 cmd::kGetBonusNotice};
    // The comparison goes element by element, so the grouped list is put into the ascending order
    // in which the dispatcher reports its commands. Sorting keeps duplicates, so a command entered
    // twice above would make the two lists differ in length.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dispatcher.routedCommands(), expected);
    // Builds a second set of routes straight from the tables, apart from the dispatcher, and asks
    // it for commands claimed more than once. This catches a double claim that the sorted list of
    // routed commands might not show.
    EXPECT_TRUE(ReplyRoutes(replyTables()).clashes().empty());
    // The same condition seen from the dispatcher's side: no claim message was logged since the
    // fixture was built, construction included.
    EXPECT_FALSE(log.has("is claimed by the tables"));
}

}  // namespace
