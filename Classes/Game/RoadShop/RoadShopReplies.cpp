#include "Game/RoadShop/RoadShopReplies.h"

#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/RoadShop/net/ReceiveBuyNPCShop.h"
#include "Game/RoadShop/net/ReceiveBuyRoadsideItem.h"
#include "Game/RoadShop/net/ReceiveForgetPassShop.h"
#include "Game/RoadShop/net/ReceiveGetShopData.h"
#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"

namespace {

// A buy from a road-side shop: the slot, and the header's error byte for whether it went through. A
// refusal without its body is about the buy that waits for its answer. An answer about another slot
// than the one waiting, or with none waiting, buys nothing.
template <class Reply>
void answerRoadShopBuy(int command, const char* payload, int length) {
    Reply reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    RoadShopMng* shop = RoadShopMng::shared();
    const int buying = shop->getSlotBuying();
    if (buying < 0 || (reply.namesSlot && reply.slot != buying)) {
        eng::log("reply %d answers no buy of slot %d, dropped", command,
                 reply.namesSlot ? reply.slot : buying);
        return;
    }
    shop->processResultBuyItem(static_cast<char>(buying), reply.getErrorCode());
}

// The put-on-sale screen's lock tab shows every lock answer, whether the screen is open or not.
void showLockAnswer(int command, int error) {
    if (guiMgr && guiMgr->creatNewSale) guiMgr->creatNewSale->processActionLockShop(command, error);
}

void onRoadShopData(int, const char* payload, int length) {
    ReceiveGetShopData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        RoadShopMng::shared()->processShopReply(reply.freeAdSeconds, std::move(reply.slots));
}

void onRoadShopBuy(int command, const char* payload, int length) {
    answerRoadShopBuy<ReceiveBuyRoadsideItem>(command, payload, length);
}

void onNpcShopBuy(int command, const char* payload, int length) {
    answerRoadShopBuy<ReceiveBuyNPCShop>(command, payload, length);
}

// Acted on whatever its error byte: without its body it names no slot to mark sold.
void onRoadShopItemSold(int, const char* payload, int length) {
    ReceiveNotifyItemSold reply(payload, length);
    if (readReply(reply, ReplyBody::whole))
        RoadShopMng::shared()->notifyOtherBuy(static_cast<char>(reply.slot), reply.buyerId, reply.buyerName,
                                              reply.buyerAvatar);
}

// Each lock answer settles a lock request of its command: one to none neither locks nor opens.
void onShopLock(int command, const char* payload, int length) {
    if (!dataMgr || !dataMgr->getAuthenShop()->requests.answered(command)) return;
    ReceiveGeneral reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    dataMgr->getAuthenShop()->processAction(command, reply.getErrorCode());
    showLockAnswer(command, reply.getErrorCode());
}

void onShopLockForgotten(int command, const char* payload, int length) {
    if (!dataMgr || !dataMgr->getAuthenShop()->requests.answered(command)) return;
    ReceiveForgetPassShop reply(payload, length);
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
    dataMgr->getAuthenShop()->processForgetPass(&reply);
    showLockAnswer(command, reply.getErrorCode());
}

}  // namespace

const ReplyTable& roadShopReplies() {
    static const ReplyTable table{
        "road shops",
        {
            {cmd::kGetShopData, onRoadShopData},
            {cmd::kBuyRoadsideItem, onRoadShopBuy},
            {cmd::kBuyNpcShop, onNpcShopBuy},
            {cmd::kNotifyItemSold, onRoadShopItemSold},
            {cmd::kCreatePassLockShop, onShopLock},
            {cmd::kUnlockPassLockShop, onShopLock},
            {cmd::kClearLockShop, onShopLock},
            {cmd::kNewPassLockShop, onShopLock},
            {cmd::kAnswerForgetPass, onShopLock},
            {cmd::kDoneTimeForgetPass, onShopLock},
            {cmd::kForgetPassShop, onShopLockForgotten},
        },
    };
    return table;
}
