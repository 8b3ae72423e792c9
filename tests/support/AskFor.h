/*
 * Turns a command id into the request that has to be in flight before a test dispatches that
 * command's answer. askFor goes through the managers' own sending methods. The one-argument
 * expectAnswer mostly just counts the command in the RequestsInFlight of the manager that reads
 * the answer, and the two-argument one first takes what it needs from the answer's body, then
 * falls back to the other. A false result means that nothing was asked or noted, so the answer
 * should not be expected to be read.
 */
#pragma once
// The game's own request for a reply, sent as play sends it, for tests that hand the reply to the
// dispatcher themselves: the game reads an answer only for a request of its own in flight, so a test
// that stands for the server answering first has the game ask.
#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"

namespace testsupport {

// False for a command this helper does not know how to ask for.
inline bool askFor(int command) {
    // The global managers are used here without a null check, so the session has to be set up
    // before askFor is called. True means the sending method was called, not that a request went
    // out: the methods' own results are not looked at.
    switch (command) {
        case cmd::kGetPlayerInfo:
        // Both commands take the same path, and askSession is told which of them to ask for.
        case cmd::kChangeGameSocialId:
            game->askSession(command);
            return true;
        case cmd::kGetStorageData:
            dataMgr->getInventory()->sendGetDataSilo();
            return true;
        case cmd::kReceiveTruckBonus:
            npcOrderMgr->sendReceiveTruckBonus();
            return true;
        case cmd::kGetFishingData:
            FishingObject::share()->doGetFishingData();
            return true;
        case cmd::kBeehiveTreeData:
        // One request stands for both commands: the call is the same whichever of the two the test
        // is about to answer.
        case cmd::kBushFlowerData:
            HoneyObjectMgr::shared()->doGetDataInfoHoney();
            return true;
        case cmd::kGetEventVereDaz:
            VereDazManager::share()->sendGetInfoEvent();
            return true;
        case cmd::kGetSpinCar:
            SpinCar::share()->sendGetSpinCar();
            return true;
        case cmd::kSpinCar:
            SpinCar::share()->doSpinCar();
            return true;
        case cmd::kGetMyNoelEventInfo:
            NoelEventMgr::shared()->requestGetInfo();
            return true;
        case cmd::kGetDataHorse:
            EventHorse2014::share()->sendGetData();
            return true;
        case cmd::kGetEventAnimalData:
            AnimalManager::share()->sendGetData();
            return true;
        default:
            return false;
    }
}

// For a test that stands for the server answering a request it did not make the game send: the
// request noted in flight as the game notes it when it sends it, nothing else done. False for a
// command whose answer is not counted so (it is asked with askFor, or read unasked).
inline bool expectAnswer(int command) {
    // Takes the counter by reference, so the count lands in the manager's own object and not in a
    // copy. It returns true on every call so that a case can return it directly or join it to a
    // pointer check with &&.
    auto note = [command](RequestsInFlight& requests) {
        requests.sent(command);
        return true;
    };
    switch (command) {
        case cmd::kGetDataAutoPlay:
        case cmd::kBuyPackAutoPlay:
        case cmd::kActiveDogCare:
        case cmd::kActiveUfos:
            return note(AutoPlayObject::share()->requests);
        case cmd::kGetNoelEventStatics:
            // Unlike the noted cases, this calls the manager's request method, so whatever else
            // that method does happens as well.
            NoelEventMgr::shared()->requestGetStatic();
            return true;
        case cmd::kGetListItemToSelect:
            NoelEventMgr::shared()->requestGetListItem();
            return true;
        case cmd::kGetNoelRanking:
            NoelEventMgr::shared()->requestGetRanking();
            return true;
        case cmd::kCollectProductDeco:
            // This manager keeps a counter just for collecting; a command has to be noted in the
            // counter that its answer is checked against.
            return note(DecoMgr::shared()->collects);
        case cmd::kRankingList:
            VereDazManager::share()->sendGetRankingList();
            return true;
        case cmd::kRewardInfo:
            VereDazManager::share()->sendRequestRewardInfo();
            return true;
        case cmd::kGetSpinVereDazInfo:
            VereDazManager::share()->sendGetSpinVereDazInfo();
            return true;
        case cmd::kGetFriendList:
        case cmd::kGetDataNpcFriend:
        case cmd::kGetFollowing:
        case cmd::kGetFollower:
            // With no friend manager the && stops before note, so the result is false and nothing
            // is counted. The other cases that test a pointer this way behave the same.
            return friendMgr && note(friendMgr->requests);
        case cmd::kGetAllGuild:
        case cmd::kSearchGuild:
        case cmd::kGetGuild:
        case cmd::kUnlockGuild:
        case cmd::kGetDataGuild:
        case cmd::kGetListMemberRequire:
        case cmd::kFinishUnlockGuild:
        case cmd::kQuickFinishUnlockGuild:
        case cmd::kGetShopGuild:
        case cmd::kGetMoneyShopGuild:
        case cmd::kGetDataShopUser:
        case cmd::kLeaveGuild:
            return note(GuildMgr::share()->requests);
        case cmd::kHireZava:
        case cmd::kRequestItemHireZava:
        case cmd::kBuyItemHireZava:
        case cmd::kCollectItemHireZava:
        case cmd::kGetDataZava:
        case cmd::kCancelItemHireZava:
            return note(ZavaNpcObject::share()->requests);
        case cmd::kGiftCode:
            return giftCodeMgr && note(giftCodeMgr->requests);
        case cmd::kGetLuckyBox:
        case cmd::kReceiveLuckyBox:
            return note(LuckyBoxObject::share()->requests);
        case cmd::kGetDataNewspaper:
        case cmd::kGetDataNewspaperAds:
            return note(NewspaperMng::shared()->requests);
        case cmd::kGetListNotice:
        case cmd::kGetContentNotice:
        case cmd::kGetBonusNotice:
            return note(NoticeMgr::shared()->requests);
        case cmd::kCastOffOrderBoat:
        case cmd::kDepartureOrderBoat:
            // The boat manager is reached through the order manager, so only npcOrderMgr is
            // checked; its leavings counter serves both commands.
            return npcOrderMgr && note(npcOrderMgr->getOrderBoatMgr()->leavings);
        case cmd::kGetOrderNpc:
        case cmd::kDeleteOrder:
        case cmd::kGetTruckData:
            return npcOrderMgr && note(npcOrderMgr->orderRequests);
        case cmd::kGetInfoExchange:
        case cmd::kGetInfoIapPayment:
        case cmd::kPromoteFirstPay:
            // The three commands share one request, so asking for any of them makes the same call.
            ExchangePaymentObject::share()->sendGetDataInfoCard();
            return true;
        case cmd::kGetInfoPaymentUrl:
            ExchangePaymentObject::share()->doSendInfoPaymentUrl();
            return true;
        case cmd::kGetDataPayRubi:
            return note(PayRubiObject::share()->dataRequests);
        case cmd::kGetInfoPackageSellOff:
            return note(SellOffItemMgr::share()->infoRequests);
        case cmd::kGetTutFinish:
            return tutorialMgr && note(tutorialMgr->finishedAsked);
        case cmd::kCreatePassLockShop:
        case cmd::kUnlockPassLockShop:
        case cmd::kClearLockShop:
        case cmd::kForgetPassShop:
        case cmd::kNewPassLockShop:
        case cmd::kAnswerForgetPass:
        case cmd::kDoneTimeForgetPass:
            return dataMgr && note(dataMgr->getAuthenShop()->requests);
        case cmd::kSetInfoSocial:
        case cmd::kAuthenTokenVuri:
        case cmd::kGetEventInfo:
        case cmd::kResetAccountVuri:
            if (!game) return false;
            // The same call that askFor makes for its session commands, but a missing game gives
            // false here.
            game->askSession(command);
            return true;
        case cmd::kGetDataMine:
        case cmd::kGetDynamicDataDeco:
        case cmd::kGetAchievementData:
            if (!game) return false;
            // These belong to the farm load's list, so they are asked through askLoadList and not
            // askSession.
            game->askLoadList(command);
            return true;
        default:
            return false;
    }
}

// As expectAnswer, for the answers that name what they answer in their body: a crate's fill names its
// crate, a boat's data and a stand's answer the farm shown.
inline bool expectAnswer(int command, const std::vector<uint8_t>& body) {
    // The id of the farm on screen, which is the friend's during a visit. It falls back to 0 when
    // there is no data manager or no current player.
    const int shown = dataMgr && dataMgr->getCurrentInfo() ? dataMgr->getCurrentInfo()->getUId() : 0;
    switch (command) {
        case cmd::kGetDataOrderBoat:
            if (!npcOrderMgr) return false;
            npcOrderMgr->getOrderBoatMgr()->sendGetDataOrder(shown, 0, 0);
            return true;
        case cmd::kFillCrateOrderBoat:
        // The braces are needed: without them the later case labels would jump over the
        // initialised variables declared here, which C++ does not allow.
        case cmd::kHelpOrderBoat: {
            if (!npcOrderMgr) return false;
            // Byte 0 is the crate's index and byte 1 the bought flag. A short body is accepted,
            // with 0 for each missing byte, so an empty body asks for crate 0, not bought.
            const char index = static_cast<char>(body.empty() ? 0 : body[0]);
            const char bought = static_cast<char>(body.size() < 2 ? 0 : body[1]);
            OrderBoatMgr* boat = npcOrderMgr->getOrderBoatMgr();
            if (command == cmd::kFillCrateOrderBoat)
                boat->sendFillCrate(index, bought);
            else
                boat->sendHelp(dataMgr->getMyInfo()->getUId(), index, bought);
            return true;
        }
        case cmd::kGetShopData:
            RoadShopMng::shared()->requestShopData(shown);
            return true;
        case cmd::kGetNewOrder: {
            // The order's text, then its kind and slot.
            if (!npcOrderMgr || body.size() < 2) return false;
            // The text's length comes first, high byte first. For the body 00 03 'a' 'b' 'c' 02 05
            // it is 3, which puts the kind 2 at index 5 and the slot 5 at index 6.
            const size_t text = static_cast<size_t>(body[0] << 8 | body[1]);
            // The last index read below is text + 3, so the body needs at least text + 4 bytes;
            // the example has exactly 7.
            if (body.size() < text + 4) return false;
            // The slot is passed before the kind, the reverse of their order in the body.
            npcOrderMgr->sendGetNewOrder(body[text + 3], body[text + 2], 0);
            return true;
        }
        case cmd::kFriendEventAnimal:
            AnimalManager::share()->sendRequestFriendEventAnimal();
            return true;
        default:
            // Other commands need nothing from the body, so it is ignored and the command alone
            // decides.
            return expectAnswer(command);
    }
}

}  // namespace testsupport
