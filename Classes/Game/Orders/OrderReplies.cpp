/*
 * Routes each order and truck answer to npcOrderMgr through a table keyed by command id. A handler
 * parses the payload into a reply object on its own stack and passes a pointer to it, valid only
 * during that call. Lists, deletions and truck data must first match an entry in orderRequests;
 * the manager itself matches deliveries, new orders and the truck bonus to what it sent.
 */
#include "Game/Orders/OrderReplies.h"

#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/net/ReceiveDataNewOrder.h"
#include "Game/Orders/net/ReceiveDataOrderNpc.h"
#include "Game/Orders/net/ReceiveDeliverOrder.h"
#include "Game/Orders/net/ReceiveTimeRenewOrder.h"
#include "Game/Orders/net/ReceiveTruckData.h"
#include "Game/Orders/net/ReceiveTruckDataBonus.h"
#include "Network/packet/CommandId.h"

namespace {

// An order reply handed to the order manager as it was read.
template <class Reply>
void answerOrders(const char* payload, int length, void (NpcOrderMgr::*process)(Reply*)) {
    Reply reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && npcOrderMgr) (npcOrderMgr->*process)(&reply);
}

// Lists, renewals and truck data are taken only as answers to the manager's own requests.
bool asked(int command) {
    return npcOrderMgr && npcOrderMgr->orderRequests.answered(command);
}

void onOrderData(int command, const char* payload, int length) {
    if (!asked(command)) return;
    answerOrders<ReceiveDataOrderNpc>(payload, length, &NpcOrderMgr::receiveDataOrder);
}

void onDeliverOrder(int, const char* payload, int length) {
    ReceiveDeliverOrder reply(payload, length);
    if (!npcOrderMgr) return;
    // An unreadable body still has to reach the manager: sent deliveries are queued oldest first,
    // so one left unsettled would be paired with the next delivery's answer.
    if (readReply(reply, ReplyBody::wholeOrRefused))
        npcOrderMgr->processDeliverOrder(&reply);
    else
        npcOrderMgr->settleUnreadableDelivery();
}

void onOrderRenewTime(int command, const char* payload, int length) {
    if (!asked(command)) return;
    answerOrders<ReceiveTimeRenewOrder>(payload, length, &NpcOrderMgr::processSetTimeRenewOrder);
}

// Refusals go through as well, since the manager tracks the outstanding request by kind and slot.
void onNewOrder(int, const char* payload, int length) {
    answerOrders<ReceiveDataNewOrder>(payload, length, &NpcOrderMgr::receiveDataNewOrder);
}

void onTruckData(int command, const char* payload, int length) {
    if (!asked(command)) return;
    answerOrders<ReceiveTruckData>(payload, length, &NpcOrderMgr::processGetTruckData);
}

void onTruckBonus(int, const char* payload, int length) {
    ReceiveTruckDataBonus reply(payload, length);
    // Settled before the body is read, so an unreadable or refused answer still ends the request,
    // though it pays nothing.
    if (!npcOrderMgr || !npcOrderMgr->answersTruckBonus()) return;
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        npcOrderMgr->receiveTruckBonusTicket(&reply);
}

}  // namespace

const ReplyTable& orderReplies() {
    static const ReplyTable table{
        "orders",
        {
            {cmd::kGetOrderNpc, onOrderData},
            {cmd::kDeliverOrder, onDeliverOrder},
            {cmd::kDeleteOrder, onOrderRenewTime},
            {cmd::kGetNewOrder, onNewOrder},
            {cmd::kGetTruckData, onTruckData},
            {cmd::kReceiveTruckBonus, onTruckBonus},
        },
    };
    return table;
}
