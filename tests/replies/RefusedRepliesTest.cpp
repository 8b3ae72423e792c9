// Replies that a real server may send as a refusal made of the header and its error byte alone. On the
// loaded own farm each one reaches its handler through the dispatcher and takes its error path:
// nothing is credited, nothing crashes. The same header with error 0 is a success cut short (for a
// reply that has a body) and is dropped with a log line. An answer read only for a request of the
// game's comes after that request, sent as play sends it.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hud/GUIDisconnect.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Production/PetCoop.h"
#include "Gui/CToast.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Inventory.h"
#include "Utility/PetCoopConfig.h"
#include "replies/Asks.h"
#include "replies/ReplyFixture.h"
#include "support/AchievementSeed.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

// What a refusal must never change.
struct Holdings {
    int gold, ruby, exp, level;
    Inventory::ItemMap silo, ware;
    bool operator==(const Holdings& o) const {
        return gold == o.gold && ruby == o.ruby && exp == o.exp && level == o.level && silo == o.silo &&
               ware == o.ware;
    }
};

Holdings holdings() {
    UserInfo* me = dataMgr->getMyInfo();
    Inventory* stores = dataMgr->getInventory();
    return {me->getGold(),  me->getXu(),           me->getExp(),
            me->getLevel(), stores->getSiloList(), stores->getWareList()};
}

std::unique_ptr<CPacket> header(int command, int error) {
    return testsupport::replyPacket(command, error);
}

// The answers read only for a request in flight: one to none is dropped before it is read.
bool answersOnly(int command) {
    static const std::vector<int> all = {
        cmd::kSetInfoSocial,      cmd::kGetTutFinish,       cmd::kForgetPassShop,
        cmd::kFillCrateOrderBoat, cmd::kHelpOrderBoat,      cmd::kCastOffOrderBoat,
        cmd::kDepartureOrderBoat, cmd::kGetListNotice,      cmd::kGetContentNotice,
        cmd::kGetBonusNotice,     cmd::kGetAchievementData, cmd::kGetOrderNpc,
        cmd::kDeleteOrder,        cmd::kGetTruckData,       cmd::kCollectProductDeco,
        cmd::kGiftCode,           cmd::kGetDataNewspaper,   cmd::kGetDataNewspaperAds,
        cmd::kGetInfoExchange,    cmd::kGetInfoPaymentUrl,  cmd::kGetInfoIapPayment,
        cmd::kPromoteFirstPay,    cmd::kResetAccountVuri,   cmd::kGetEventInfo};
    return std::find(all.begin(), all.end(), command) != all.end();
}

// The player's own farm of the stand-in's default scenario, with its pet house.
class BodilessRefusals : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        npcOrderMgr = new NpcOrderMgr();  // the order manager answers for its slots
    }
    void TearDown() override {
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
    }
    void deliver(int command, int error) { listener->onReceived(header(command, error).get()); }
    size_t sent(int command) const { return server.requestsFor(command).size(); }
};

class RefusedReplies : public replies::ReplyFixture {
  protected:
    void deliver(int command, int error) { listener->onReceived(header(command, error).get()); }
    static const replies::Reply& entry(int command) {
        for (const replies::Reply& reply : replies::catalogue())
            if (reply.command == command && reply.socket == ReplySocket::game) return reply;
        ADD_FAILURE() << command << " is not catalogued";
        return replies::catalogue().front();
    }
    // The game's own request for the answer, the stand-in kept from answering it.
    bool askFor(int command) {
        const bool sent = ask(entry(command));
        settle();
        return sent;
    }
    size_t sent(int command) const { return server.requestsFor(command).size(); }
    std::string toastText() const {
        CToast* toast = guiMgr->toast;
        return toast && toast->isVisible() && toast->getLabel() ? toast->getLabel()->getString() : "";
    }
    testsupport::LogCapture log;
};

TEST_F(RefusedReplies, EachReplyTakesItsErrorPathAndASuccessCutShortIsDropped) {
    enterStillFarm();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::seedAchievements();  // every type has its record, as a real server's list gives
    const std::string account = DataUtility::sharedUserDefault()->getStringForKey("_user", "-1");
    struct Row {
        int command;
        int error;
        bool hasBody;                     // false: the header alone is a whole answer (no body, empty
                                          // lists, or a body its handler does not use)
        std::function<void()> before;     // sets up what the error path settles
        std::function<void()> errorPath;  // checks after the refusal
    };
    const auto none = [] {};
    std::map<int, size_t> before;
    auto remember = [&](std::vector<int> commands) {
        return [&, commands] {
            for (int c : commands) before[c] = sent(c);
        };
    };
    auto asked = [&](int command, size_t more = 1) {
        return [&, command, more] {
            EXPECT_TRUE(server.waitForCommand(command, before[command] + more)) << command;
        };
    };
    const std::vector<Row> rows = {
        {cmd::kError, 7, true, none,
         [&] {
             EXPECT_TRUE(guiMgr->disconnect->isShown());
             EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 7);
         }},
        {cmd::kUpdateRuby, 5, true, remember({cmd::kGetDataPayRubi}),
         asked(cmd::kGetDataPayRubi)},  // the ruby-gift total is asked again
        {cmd::kNotifyUserId, 5, true, none,
         [&] { EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user", "-1"), account); }},
        {cmd::kNotifyNewSign, 5, true, none, none},
        {cmd::kBuyMissItem, 5, true, none, none},
        {cmd::kSpeedUpBuilding, 5, true, none, none},
        {cmd::kGetPlayerInfoSocial, 5, true, none, none},
        {cmd::kSetInfoSocial, 5, true, none, none},
        {cmd::kGetEventInfo, 5, true, none, [] { EXPECT_FALSE(ExchangePaymentObject::share()->getEvent()); }},
        {cmd::kUpdateGold, 5, true, none, none},
        {cmd::kGetTutFinish, 5, true, none, none},
        {cmd::kSignedInElsewhere, 5, false, none, none},
        {cmd::kCreatePassLockShop, 5, false, none, none},
        {cmd::kForgetPassShop, 5, true, none, none},
        {cmd::kPutAnimalIntoCoop, 5, true, none, none},
        {cmd::kFinishBuilt, 5, true, none, none},
        {cmd::kGetDataOrderBoat, 5, true, none, none},
        {cmd::kFillCrateOrderBoat, 9, true, none,
         [&] {
             EXPECT_TRUE(guiMgr->disconnect->isShown());
             EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 9);
         }},
        {cmd::kNeedHelpOrderBoat, 5, true, none, none},
        {cmd::kHelpOrderBoat, 5, true, remember({cmd::kGetDataOrderBoat}),
         asked(cmd::kGetDataOrderBoat)},  // the boat is loaded again
        {cmd::kCastOffOrderBoat, 5, true, none, none},
        {cmd::kDepartureOrderBoat, 5, true, none, none},
        {cmd::kBuildDockOrderBoat, 5, false, none, none},
        {cmd::kNotifyHelpOrderBoat, 5, true, none, none},
        {cmd::kGetExpansionData, 5, false, none, none},
        {cmd::kGroupFruitData, 5, true, none, none},
        {cmd::kPlaceObject, 5, true, none, none},
        // Answers read only for a request in flight: the refusal and the success cut short each
        // answer one, which the stand-in leaves to them.
        {cmd::kGetStorageData, 5, true,
         [&] {
             server.off(cmd::kGetStorageData);
             dataMgr->getInventory()->sendGetDataSilo();
             dataMgr->getInventory()->sendGetDataWare();
         },
         none},
        {cmd::kNotifyItemDrop, 5, true, none, none},
        // The storage buildings' places answer a load's request; a farm left meanwhile owes its own.
        {cmd::kGetPosStorage, 5, true,
         [&] {
             game->askLoadList(cmd::kGetPosStorage);
             game->askLoadList(cmd::kGetPosStorage);
         },
         none},
        {cmd::kGetListNotice, 5, true, none, [] { EXPECT_EQ(NoticeMgr::shared()->getCountOfItems(), 0); }},
        // A notice's content and gifts are asked for a notice of the list.
        {cmd::kGetContentNotice, 5, true,
         [&] {
             guidance.notices = {{1, true, "news", "01/01"}};
             NoticeMgr::shared()->requestGetListNotice();
             settle();
         },
         none},
        {cmd::kGetBonusNotice, 5, true, none, none},
        // The list stays; the three timed types' details are asked for all the same.
        {cmd::kGetAchievementData, 5, true, remember({cmd::kGetAchievementDetail}),
         [&] {
             EXPECT_EQ(AchivementMgr::getInstance()->getListAchivement().size(), 25u);
             asked(cmd::kGetAchievementDetail, 3)();
         }},
        {cmd::kGetRewardAchievement, 5, false, none, none},  // the claim is settled by the error byte alone
        {cmd::kGetAchievementDetail, 5, true, none, none},
        {cmd::kGetOrderNpc, 5, true, none, none},
        {cmd::kDeliverOrder, 5, true, none, none},
        {cmd::kDeleteOrder, 5, true, none, none},
        {cmd::kGetNewOrder, 5, true, none, none},
        {cmd::kGetTruckData, 5, true, none, none},
        {cmd::kReceiveTruckBonus, 5, true,
         [&] {
             server.off(cmd::kReceiveTruckBonus);
             npcOrderMgr->sendReceiveTruckBonus();
             npcOrderMgr->sendReceiveTruckBonus();
         },
         none},
        {cmd::kGetShopData, 5, true, none, none},
        {cmd::kBuyRoadsideItem, 5, true, none, none},
        {cmd::kNotifyItemSold, 5, true, none, none},
        {cmd::kBuyNpcShop, 5, true, none, none},
        {cmd::kGetFriendList, 5, false, none, none},
        {cmd::kGetInfoFriendFacebook, 5, false, none, none},
        {cmd::kGetDataNpcFriend, 5, false, none, none},
        {cmd::kGetInfoFriendVuri, 5, false, none, none},
        {cmd::kGetDecoData, 5, false, none, none},
        {cmd::kCollectProductDeco, 5, true, none, none},
        {cmd::kGetDynamicDataDeco, 5, false, none, none},
        {cmd::kPutFoodPetHouse, 5, true, none, none},
        {cmd::kBuyPet, 5, true, none, none},
        {cmd::kGiftCode, 5, true, none, none},
        {cmd::kResetAccountVuri, 5, false, none,
         [&] { EXPECT_EQ(toastText(), "reset sucessfully id vuri"); }},
        {cmd::kGetDataNewspaper, 5, true, none, none},
        {cmd::kGetDataNewspaperAds, 5, true, none, none},
        // The payment hub.
        {cmd::kReceiptApple, 5, true, none, none},
        {cmd::kNotifyPurchase, 5, true, none, none},
        {cmd::kGetInfoExchange, 5, true, none, none},
        {cmd::kBuyItemOnGoogle, 5, true, none, none},
        {cmd::kGetInfoPaymentUrl, 5, true, none, none},
        {cmd::kGetInfoIapPayment, 5, true, none, none},
        {cmd::kPromoteFirstPay, 5, true, none, none},
        {cmd::kNotifyFirstPay, 5, true, none, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        Holdings held = holdings();
        row.before();
        // An answer read only for a request comes after the game's own; what that request takes or
        // gives is held to its refusal by the answered replies' tests, the rest to the holdings here.
        const bool asks = answersOnly(row.command);
        const replies::Reply& reply = entry(row.command);
        const bool moves = asks && std::string(reply.takes) + reply.gives != "";
        if (asks) {
            ASSERT_TRUE(askFor(row.command)) << "the game did not ask";
            held = holdings();
        }
        deliver(row.command, row.error);
        row.errorPath();
        if (!moves) {
            EXPECT_EQ(holdings(), held) << "refused " << row.command << " credited something";
        }
        releaseHeld();
        if (!row.hasBody) continue;  // the header alone is the whole success
        const std::string cut =
            "reply " + std::to_string(row.command) + " is shorter than its fields, dropped";
        if (asks) {
            ASSERT_TRUE(askFor(row.command)) << "the game did not ask again";
            held = holdings();
        }
        log.lines.clear();
        deliver(row.command, 0);
        EXPECT_TRUE(log.has(cut));
        if (!moves) {
            EXPECT_EQ(holdings(), held);
        }
        releaseHeld();
    }
}

// A refusal that came without its body names no pet house or order slot: it settles the request that
// waits for it, the oldest of its kind.
TEST_F(BodilessRefusals, ARefusalWithoutItsBodySettlesTheRequestWaitingForIt) {
    ASSERT_TRUE(loadOwnFarm());
    // The pet house's food goes back when its request is refused.
    ASSERT_FALSE(game->world->getPetHouses().empty());
    auto* house = dynamic_cast<PetCoop*>(game->world->getPetHouses().front());
    ASSERT_NE(house, nullptr);
    const std::string food = PetCoopConfig::share()->getFoodType(house->getTypeId());
    dataMgr->addItemInventory(food, 2, false);
    const int held = dataMgr->getNumItemInventory(food);
    house->pushFood(0);
    ASSERT_TRUE(house->isWaitingFood());
    ASSERT_EQ(dataMgr->getNumItemInventory(food), held - 1);
    deliver(cmd::kPutFoodPetHouse, 5);
    EXPECT_FALSE(house->isWaitingFood());
    EXPECT_EQ(dataMgr->getNumItemInventory(food), held);

    // A new order asked for too early (error 16) is asked for again, for the slot that asked.
    const size_t asked = sent(cmd::kGetNewOrder);
    npcOrderMgr->sendGetNewOrder(2, 1, 0);
    ASSERT_TRUE(server.waitForCommand(cmd::kGetNewOrder, asked + 1));
    deliver(cmd::kGetNewOrder, 16);
    ASSERT_TRUE(server.waitForCommand(cmd::kGetNewOrder, asked + 2));
    EXPECT_EQ(server.requestsFor(cmd::kGetNewOrder).back().body, (standin::Bytes{1, 2, 0}));
}

// A refusal as its header alone is how the server answers no: through the dispatcher it logs as a
// refusal, never as the buffer's assertion, while a success cut to its header still does.
TEST_F(RefusedReplies, ARefusalAsItsHeaderAloneLogsAsARefusalNotAsAFault) {
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    for (int command : {cmd::kDeliverOrder, cmd::kDeleteOrder, cmd::kGetTruckData, cmd::kPutFoodPetHouse}) {
        SCOPED_TRACE(command);
        if (answersOnly(command)) {
            ASSERT_TRUE(askFor(command));
        }
        log.clear();
        deliver(command, 5);
        EXPECT_FALSE(log.has("IndexOutOfBoundsException"));
        EXPECT_TRUE(log.has("reply " + std::to_string(command) + " refused (error 5), header alone"));
        if (answersOnly(command)) {
            releaseHeld();
            ASSERT_TRUE(askFor(command));
        }
        log.clear();
        deliver(command, 0);
        releaseHeld();
        EXPECT_TRUE(log.has("IndexOutOfBoundsException"));
        EXPECT_TRUE(log.has("reply " + std::to_string(command) + " is shorter than its fields, dropped"));
    }
}

}  // namespace
