/*
 * Routes the server's boat messages to the boat manager through a table from command to handler. A
 * handler parses the payload into a reply object on its stack, checks that it could be read and
 * passes the values on. Fill, boat data, cast-off and departure answers must also match a request
 * the manager remembers, so a stray one changes nothing.
 */
#include "Game/OrderBoat/OrderBoatReplies.h"

#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveCastOffOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveDepartureOrder.h"
#include "Game/OrderBoat/net/ReceiveFillOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveHelpOrderBoat.h"
#include "Game/OrderBoat/net/ReceiveNeedHelpOrder.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/net/FarmReplyReading.h"
#include "Network/packet/CommandId.h"

namespace {

// Null while there is no order manager, so handlers check the result before using it.
OrderBoatMgr* orderBoat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}

// A crate filled by the player (6002) or by a helper (6004): the crate the server names, or the one
// that waits for its answer when the reply came without its body.
template <class Reply, class Process>
void answerFill(int command, const char* payload, int length, Process process) {
    Reply reply(payload, length);
    OrderBoatMgr* boat = orderBoat();
    if (!readReply(reply, ReplyBody::wholeOrRefused) || !boat) return;
    // These values count only if the reply names its crate. Otherwise takeAnsweredFill() replaces
    // them with those of the oldest waiting fill of this command.
    char index = static_cast<char>(reply.index), bought = static_cast<char>(reply.bought);
    if (!boat->takeAnsweredFill(command, reply.namesCrate, index, bought)) return;
    (boat->*process)(static_cast<char>(reply.getErrorCode()), index, bought);
}

void onOrderBoatData(int, const char* payload, int length) {
    ReceiveGetDataOrderBoat reply(payload, length);
    // A failed read does not return early: takeBoatAnswer() must still remove the request from its
    // queue and refund a paid call.
    const bool read = readReply(reply, ReplyBody::wholeOrRefused);
    OrderBoatMgr* boat = orderBoat();
    const bool load =
        boat ? boat->takeBoatAnswer(read, reply.getErrorCode()) : read && reply.getErrorCode() == 0;
    // The reply lives only until this handler returns, so its address must not be kept;
    // OrderBoatMgr::initData() copies what it needs.
    if (load && game) game->initDockBoat(&reply);
}

void onFillOrderBoat(int command, const char* payload, int length) {
    answerFill<ReceiveFillOrderBoat>(command, payload, length, &OrderBoatMgr::processReceiveFillOrderBoat);
}

void onNeedHelpOrderBoat(int, const char* payload, int length) {
    ReceiveNeedHelpOrder reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0 && orderBoat())
        orderBoat()->processNeedHelpOrder(reply.index);
}

void onHelpOrderBoat(int command, const char* payload, int length) {
    answerFill<ReceiveHelpOrderBoat>(command, payload, length, &OrderBoatMgr::processReceiveHelpOrderBoat);
}

void onCastOffOrderBoat(int command, const char* payload, int length) {
    // Comes before the parsing, so a refused or unreadable reply is also reported to leavings as
    // the answer to its request.
    if (!orderBoat() || !orderBoat()->leavings.answered(command)) return;
    ReceiveCastOffOrderBoat reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        orderBoat()->processReceiveCastOff(reply.arrivalTime, reply.nextItems);
}

void onOrderBoatDeparture(int command, const char* payload, int length) {
    // A departure has its own command in leavings, so a cast-off still waiting does not let this
    // reply through.
    if (!orderBoat() || !orderBoat()->leavings.answered(command)) return;
    ReceiveDepartureOrder reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0)
        orderBoat()->processReceiveDeparture(reply.arrivalTime, reply.nextItems);
}

// Serves both the start and the finish of the dock's building; the received command is handed on
// beside the build command so the two can be told apart. The dock is null when there is no world.
void onDockBuilding(int command, const char* payload, int length) {
    farmreplies::answerBuilding(farmreplies::world() ? farmreplies::world()->getDock() : nullptr, command,
                                cmd::kBuildDockOrderBoat, payload, length);
}

// Acted on whatever its error byte: without its body it names no crate.
void onOrderBoatHelped(int, const char* payload, int length) {
    NotifyHelpOrderBoat push(payload, length);
    if (readReply(push, ReplyBody::whole) && orderBoat())
        orderBoat()->processDoNotifyHelpOrderBoat(push.index, push.friendId, push.friendName);
}

}  // namespace

const ReplyTable& orderBoatReplies() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ReplyTable table{
        "order boat",
        {
            {cmd::kGetDataOrderBoat, onOrderBoatData},
            {cmd::kFillCrateOrderBoat, onFillOrderBoat},
            {cmd::kNeedHelpOrderBoat, onNeedHelpOrderBoat},
            {cmd::kHelpOrderBoat, onHelpOrderBoat},
            {cmd::kCastOffOrderBoat, onCastOffOrderBoat},
            {cmd::kDepartureOrderBoat, onOrderBoatDeparture},
            {cmd::kBuildDockOrderBoat, onDockBuilding},
            {cmd::kFinishBuildDockOrderBoat, onDockBuilding},
            {cmd::kNotifyHelpOrderBoat, onOrderBoatHelped},
        },
    };
    return table;
}
