#include "Network/FeatureReplyHandlers.h"

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/ReceiveAchivementData.h"
#include "Game/Achievement/ReceiveAchivementDetail.h"
#include "Game/Achievement/ReceiveGetRewardAchivement.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/net/ReceiveGetFriendList.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/ReceiveGift.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Newspaper/ReceiveGetNewspaperAdsData.h"
#include "Game/Newspaper/ReceiveGetNewspaperData.h"
#include "Game/Notice/CmdGetContentNotice.h"
#include "Game/Notice/CmdGetListNotice.h"
#include "Game/Notice/CmdReceiveGetGiftNotice.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/net/ReceiveDataNewOrder.h"
#include "Game/Orders/net/ReceiveDataOrderNpc.h"
#include "Game/Orders/net/ReceiveDeliverOrder.h"
#include "Game/Orders/net/ReceiveTimeRenewOrder.h"
#include "Game/Orders/net/ReceiveTruckData.h"
#include "Game/Orders/net/ReceiveTruckDataBonus.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/RoadShop/net/ReceiveBuyNPCShop.h"
#include "Game/RoadShop/net/ReceiveBuyRoadsideItem.h"
#include "Game/RoadShop/net/ReceiveGetShopData.h"
#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"
#include "Game/Social/ReceiveGetInfoFriendFacebook.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Tutorial/ReceiveGetTutFinish.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"

namespace {

// An order reply handed to the order manager as it was read.
template <class Reply>
void answerOrders(const char* payload, int length, void (NpcOrderMgr::*process)(Reply*)) {
    Reply reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && npcOrderMgr) (npcOrderMgr->*process)(&reply);
}

// A buy from a road-side shop: the slot, and the header's error byte for whether it went through. A
// refusal without its body is about the buy that waits for its answer (none: no slot).
template <class Reply>
void answerRoadShopBuy(const char* payload, int length) {
    Reply reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    RoadShopMng* shop = RoadShopMng::shared();
    const int slot = reply.readPastEnd() ? shop->getSlotBuying() : reply.slot;
    shop->processResultBuyItem(static_cast<char>(slot), reply.getErrorCode());
}

}  // namespace

namespace handlers {

void onOrderData(int, const char* payload, int length) {
    answerOrders<ReceiveDataOrderNpc>(payload, length, &NpcOrderMgr::receiveDataOrder);
}

void onDeliverOrder(int, const char* payload, int length) {
    answerOrders<ReceiveDeliverOrder>(payload, length, &NpcOrderMgr::processDeliverOrder);
}

void onOrderRenewTime(int, const char* payload, int length) {
    answerOrders<ReceiveTimeRenewOrder>(payload, length, &NpcOrderMgr::processSetTimeRenewOrder);
}

void onNewOrder(int, const char* payload, int length) {
    answerOrders<ReceiveDataNewOrder>(payload, length, &NpcOrderMgr::receiveDataNewOrder);
}

void onTruckData(int, const char* payload, int length) {
    answerOrders<ReceiveTruckData>(payload, length, &NpcOrderMgr::processGetTruckData);
}

void onTruckBonus(int, const char* payload, int length) {
    ReceiveTruckDataBonus reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && npcOrderMgr)
        npcOrderMgr->receiveTruckBonusTicket(&reply);
}

void onFriendList(int command, const char* payload, int length) {
    ReceiveGetFriendList reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    if (friendMgr) friendMgr->initData(&reply);
    if (command == cmd::kGetFriendList && guiMgr && guiMgr->roadShop) guiMgr->roadShop->updateFriendButton();
}

void onSocialPlayerInfo(int, const char* payload, int length) {
    ReceiveGetSocialPlayerInfo reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && dataMgr) dataMgr->setCurPlayerInfoSocial(&reply);
}

// A cut reply keeps the lists read before the cut; the friend lists are rebuilt from them.
void onSocialFriends(int command, const char* payload, int length) {
    ReceiveGetInfoFriendFacebook reply(payload, length);
    reply.readData();
    if (reply.readPastEnd()) eng::log("reply %d is cut, its whole lists kept", command);
    SocialMgr* social = SocialMgr::shared();
    if (command == cmd::kGetInfoFriendFacebook)
        social->getFacebookMgr()->setInfoDataFriendVuri(&reply);
    else
        social->getRiroRez()->setInfoDataFriendVuri(&reply);
}

void onRoadShopData(int, const char* payload, int length) {
    ReceiveGetShopData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        RoadShopMng::shared()->processShopReply(reply.freeAdSeconds, std::move(reply.slots));
}

void onRoadShopBuy(int, const char* payload, int length) {
    answerRoadShopBuy<ReceiveBuyRoadsideItem>(payload, length);
}

void onNpcShopBuy(int, const char* payload, int length) {
    answerRoadShopBuy<ReceiveBuyNPCShop>(payload, length);
}

// Acted on whatever its error byte: without its body it names no slot to mark sold.
void onRoadShopItemSold(int, const char* payload, int length) {
    ReceiveNotifyItemSold reply(payload, length);
    if (readReply(reply, ReplyBody::whole))
        RoadShopMng::shared()->notifyOtherBuy(static_cast<char>(reply.slot), reply.buyerId, reply.buyerName,
                                              reply.buyerAvatar);
}

void onNewspaperData(int, const char* payload, int length) {
    ReceiveGetNewspaperData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NewspaperMng::shared()->processGetNewspaperData(reply.refreshSeconds, std::move(reply.listings));
}

// The purchase of the newspaper's offer: only the error byte is read.
void onBuyDiscount(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    reply.readData();
    NewspaperMng::shared()->processBuyDiscount(reply.getErrorCode());
}

void onNewspaperAds(int, const char* payload, int length) {
    ReceiveGetNewspaperAdsData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NewspaperMng::shared()->processGetNewspaperAdsData(std::move(reply.offers));
}

// The reply's own error field decides; a refusal that came as its header alone gives the header's
// error byte instead.
void onGiftCode(int, const char* payload, int length) {
    ReceiveGift reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !giftCodeMgr) return;
    if (reply.readPastEnd())
        giftCodeMgr->raiseError(reply.getErrorCode());
    else if (reply.error == 0)
        giftCodeMgr->receiveGift(reply.count, reply.itemIds, reply.amounts);
    else
        giftCodeMgr->raiseError(reply.error);
}

void onFinishedTutorials(int, const char* payload, int length) {
    ReceiveGetTutFinish reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && tutorialMgr)
        tutorialMgr->processGetFinishedTut(&reply);
}

void onAchievementData(int, const char* payload, int length) {
    ReceiveAchivementData reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    AchivementMgr* achievements = AchivementMgr::getInstance();
    achievements->initAchivementData(&reply);
    achievements->initAchivementDataAfterCmd();
}

// The claim is settled by the error code alone: a refusal may come without the body.
void onAchievementReward(int, const char* payload, int length) {
    ReceiveGetRewardAchivement reply(payload, length);
    reply.readData();
    AchivementMgr::getInstance()->doReceiveReward(&reply);
}

void onAchievementDetail(int, const char* payload, int length) {
    ReceiveAchivementDetail reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) AchivementMgr::getInstance()->updateDetail(&reply);
}

void onNoticeList(int, const char* payload, int length) {
    CmdGetListNotice reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused)) NoticeMgr::shared()->processListNotice(reply.notices);
}

// The content is kept under its index for good: a refusal without its body has none to keep.
void onNoticeContent(int, const char* payload, int length) {
    CmdGetContentNotice reply(payload, length);
    if (readReply(reply, ReplyBody::whole)) NoticeMgr::shared()->processGetContentNotice(reply.takeContent());
}

void onNoticeGift(int, const char* payload, int length) {
    CmdReceiveGetGiftNotice reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NoticeMgr::shared()->processGetItemBonus(reply.index, reply.getErrorCode() == 0);
}

}  // namespace handlers
