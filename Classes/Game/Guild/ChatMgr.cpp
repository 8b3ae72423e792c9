/*
 * Runs the guild chat from the connect to the lines on the panel. A connect, made at once or after
 * a countdown in updateTime, leads to the handshake, the login, the unread count, and then the
 * recent lines and the online list; each step is sent when the answer to the one before arrives in
 * onReceived. Requests that expect an answer are noted in requests, and an answer that matches
 * none is dropped. Loaded lines, pushed messages and local notices all pass through
 * doPushObjectToList into one bounded list. Closing or losing the connection clears the login
 * state and the noted requests.
 */
#include "Game/Guild/ChatMgr.h"

#include <algorithm>

#include "Game.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemDataNotifyChat.h"
#include "Game/Guild/ObjectItemChat.h"
#include "Game/Guild/net/NotifyChatGuild.h"
#include "Game/Guild/net/ReceiveGetChatGuild.h"
#include "Game/Guild/net/ReceiveGetCountChatGuild.h"
#include "Game/Guild/net/ReceiveGetListOnline.h"
#include "Game/Guild/net/SendGetCountChatGuild.h"
#include "Game/Guild/net/SendGetGuildChat.h"
#include "Game/Guild/net/SendGetListOnline.h"
#include "Game/Guild/net/SendMsgChat.h"
#include "Game/Hud/GUIMain.h"
#include "Gui/GUIMgr.h"
#include "Network/ChatClient.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CmdReceiveHandshake.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CmdSendLogin.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveError.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "Utility/RefundBook.h"
#include "engine/base/Log.h"

ChatMgr* ChatMgr::instance = nullptr;

namespace {

ChatClient* chatClient() {
    return SocketClientMgr::shared()->getChatClient();
}

// Every request of the chat goes out on the chat socket.
template <class Request, class... Args>
void send(Args&&... args) {
    // A caller that waits for an answer must also note the command in requests, or onReceived
    // drops the answer as unasked. sendMsgChat notes none.
    sendPacketOn<Request>(RequestSocket::chat, std::forward<Args>(args)...);
}

// Null while there is no GUI or no chat panel; lines are still kept then, and callers skip the
// refresh.
GUITableChat* panel() {
    return guiMgr ? guiMgr->tableChat : nullptr;
}

int myId() {
    return dataMgr ? dataMgr->getMyInfo()->getUId() : 0;
}

}  // namespace

ChatMgr* ChatMgr::share() {
    if (!instance) {
        instance = new ChatMgr();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

// The pointer is reset so that the next share() makes a new manager instead of returning the
// deleted one.
void ChatMgr::destroy() {
    delete instance;
    instance = nullptr;
}

ChatMgr::~ChatMgr() {
    clearChatMsg();
    // The socket client may outlive the manager; it must not call back into it.
    SocketClientMgr* sockets = SocketClientMgr::existing();
    ChatClient* client = sockets ? sockets->findChatClient() : nullptr;
    if (!client) return;
    if (connected) client->disconnect();
    client->setListener(nullptr);
}

// --- Connection ---

void ChatMgr::initChat(float delay) {
    // Both branches give the chat its full number of attempts again. initChat(1) connects now,
    // without waiting a second; initChat(0) arms the countdown at 0, and the first updateTime with
    // a dt above 0 takes it below 0 and connects.
    failedAttempts = 0;
    if (delay > 0) {
        connectPending = false;
        connectDelay = 0;
        connectChatServer();
        return;
    }
    connectDelay = delay;
    connectPending = true;
}

void ChatMgr::updateTime(float dt) {
    if (!connectPending) return;
    connectDelay -= dt;
    if (connectDelay < 0) {
        connectPending = false;
        connectDelay = 0;
        connectChatServer();
    }
}

void ChatMgr::connectChatServer() {
    // An open connection is closed first, which also drops its unanswered requests and disarms the
    // countdown. The listener is set before the connect starts, so that the result has a receiver.
    if (connected) disConnect();
    ChatClient* client = chatClient();
    client->setListener(this);
    GameConfig* settings = GameConfig::shared();
    // The frame goes on while the chat server is reached; onFinishConnect reports the attempt.
    client->connectInBackground(settings->getIpServerChat().c_str(), settings->getPortServerChat());
}

void ChatMgr::clean() {
    // A chat that never connected has no client to make now.
    SocketClientMgr* sockets = SocketClientMgr::existing();
    ChatClient* client = sockets ? sockets->findChatClient() : nullptr;
    // An attempt still under way counts too, as connected stays false until onFinishConnect(true).
    // disConnect disarms the countdown, so its state is saved and put back: a connect armed before
    // clean still takes place.
    if (connected || (client && client->isConnecting())) {
        const bool pending = connectPending;
        disConnect();
        connectPending = pending;
    }
}

void ChatMgr::disConnect() {
    chatClient()->disconnect();
    connected = false;
    loggedIn = false;
    connectPending = false;
    requests.clear();
}

// The waits after closes 1 to 7 in a row are 2, 4, 8, 16, 32, 64 and 64 seconds, and the eighth
// arms nothing. At the third close the loop doubles twice, 2 to 4 to 8. The count goes back to 0
// in initChat and when the server takes a login.
void ChatMgr::retryLater() {
    connected = false;
    loggedIn = false;
    requests.clear();
    ++failedAttempts;
    if (failedAttempts >= kMaxAttempts) {
        eng::log("chat: %d attempts in a row failed, no more until the guild loads again", failedAttempts);
        connectPending = false;
        return;
    }
    float wait = kFirstRetrySeconds;
    for (int i = 1; i < failedAttempts && wait < kLastRetrySeconds; ++i) wait *= 2;
    connectDelay = std::min(wait, kLastRetrySeconds);
    connectPending = true;
    eng::log("chat: attempt %d failed, the next in %.0f s", failedAttempts, connectDelay);
}

// The notice comes after the disconnect and replaces all the old lines, so the panel is refreshed
// with that notice alone.
void ChatMgr::doLeaveGuild() {
    disConnect();
    pushNotifyHadNotGuild();
    if (GUITableChat* chat = panel()) chat->refresh();
}

void ChatMgr::onFinishConnect(bool ok) {
    if (ok) {
        eng::log("Ket noi thanh cong server chat");
        send<CmdSendHandshake>();
        requests.sent(cmd::kHandshake);
        // This says only that the socket is open; loggedIn follows once the login is answered
        // without an error.
        connected = true;
        return;
    }
    // No timed retry: the attempt stays failed, its notice shown, until the guild asks again (initChat).
    connected = false;
    loggedIn = false;
    pushNotifyDisconect();
    eng::log("Ket noi khong thanh cong server chat");
}

void ChatMgr::onDisconnected() {
    retryLater();
}

// The same login as on the game socket. The sign is never written to the log.
void ChatMgr::sendLogin() {
    if (!dataMgr) return;
    UserInfo* me = dataMgr->getMyInfo();
    GameConfig* settings = GameConfig::shared();
    send<CmdSendLogin>(me->getUId(), me->getSign(), settings->getStoreType(), settings->getCurrentVersion(),
                       settings->getSubProId(), settings->getRefCode().c_str());
    requests.sent(cmd::kLogin);
}

namespace {
// A command absent from this list is dropped before its payload is read, so a new reply needs an
// entry here as well as a case in onReceived.
const ListenedCommands& kListened = ListenedCommands::declare(
    "ChatMgr", ReplySocket::chat,
    {cmd::kHandshake, cmd::kLogin, cmd::kError, cmd::chat::kNotifyChatGuild, cmd::chat::kGetGuildChat,
     cmd::chat::kGetCountChatGuild, cmd::chat::kGetListOnline});
}  // namespace

const ListenedCommands& ChatMgr::listenedCommands() {
    return kListened;
}

void ChatMgr::onReceived(CPacket* packet) {
    if (!packet) return;
    const int command = packet->getCommandId();
    if (!kListened.takes(command)) return;
    const char* payload = packet->getData();
    const int length = packet->getCapacity();
    // Every answer but the error and the chat's pushes settles a request of its command on this
    // connection: one to none logs in, counts or lists nothing.
    if (command != cmd::kError && command != cmd::chat::kNotifyChatGuild && !requests.answered(command))
        return;
    switch (command) {
        case cmd::kHandshake: {
            CmdReceiveHandshake reply(payload, length);
            // The login waits for the handshake's answer and is not sent when that answer can't be
            // read.
            if (readReply(reply, ReplyBody::whole)) sendLogin();
            break;
        }
        case cmd::kLogin:
            if (const int error = RefundBook::errorOf(payload, length)) {
                // Not connected to the chat: the server keeps this socket out of every guild.
                // As a failed connect, it stays so until the guild asks again.
                eng::log("chat: login refused (error %d)", error);
                disConnect();
                pushNotice(CCLocalizedString("text_chat_login_refused", "text_chat_login_refused"), true);
                break;
            }
            loggedIn = true;
            // The count is cleared here and not when the socket opens, so a server that accepts
            // connections but closes them before the login still uses up the attempts.
            failedAttempts = 0;
            processLoginSucess();
            break;
        case cmd::kError: {
            ReceiveError reply(payload, length);
            // An error packet with code 0 leaves no notice.
            if (readReply(reply, ReplyBody::whole) && reply.getErrorCode() != 0)
                pushNotifyErrorAction(reply.failedCommand, reply.getErrorCode());
            break;
        }
        case cmd::chat::kNotifyChatGuild: {
            NotifyChatGuild reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processNotifyChat(reply.record);
            break;
        }
        case cmd::chat::kGetGuildChat: {
            ReceiveGetChatGuild reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetDataChatGuild(reply.records);
            break;
        }
        case cmd::chat::kGetCountChatGuild: {
            ReceiveGetCountChatGuild reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetCountChatGuild(reply.count);
            break;
        }
        case cmd::chat::kGetListOnline: {
            ReceiveGetListOnline reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetListOnline(reply.userIds);
            break;
        }
        default:
            break;
    }
}

// --- Requests ---

void ChatMgr::sendMsgChat(const std::string& text) {
    send<SendMsgChat>(text);
}

// The player's own line is shown at once, without waiting for the server. processNotifyChat skips
// pushed messages with the player's id, so the line does not appear twice.
void ChatMgr::doSendChat(const std::string& text) {
    sendMsgChat(text);
    GuildMgr* guilds = GuildMgr::share();
    auto* line = new ObjectItemChat();
    const ItemMemberGuild* own = guilds->getItemMem(guilds->getIdGuildOwner(), myId());
    // A row without a member is drawn as a server line, so a default member stands in when the
    // player is not found in the guild's member list.
    ItemMemberGuild fallback;
    line->setMember(own ? own : &fallback);
    line->setMessageChat(text);
    line->setTimeChat(static_cast<int>(GameClock::now()));
    doPushObjectToList(line);
    refreshChatPanel();
}

// Outside a guild nothing is sent, so processGetCountChatGuild does not run and the steps after
// the login end here.
void ChatMgr::doGetCountChatGuild() {
    if (!GuildMgr::share()->hadInGuild()) return;
    send<SendGetCountChatGuild>(GuildMgr::share()->getIdGuildOwner());
    requests.sent(cmd::chat::kGetCountChatGuild);
}

void ChatMgr::doGetDataChatGuild() {
    if (!GuildMgr::share()->hadInGuild()) return;
    send<SendGetGuildChat>(GuildMgr::share()->getIdGuildOwner());
    requests.sent(cmd::chat::kGetGuildChat);
}

void ChatMgr::doGetOnOffLine() {
    send<SendGetListOnline>(GuildMgr::share()->getIdGuildOwner());
    requests.sent(cmd::chat::kGetListOnline);
}

// --- Replies ---

void ChatMgr::processLoginSucess() {
    doGetCountChatGuild();
    pushNotifyConnectSuccess();
}

// The count's arrival is what starts the loading of the lines and the online list, even when it is
// 0. A negative count reaches the HUD as 0.
void ChatMgr::processGetCountChatGuild(int count) {
    doGetDataChatGuild();
    if (guiMgr && guiMgr->mainHud) guiMgr->mainHud->setVisibleNotifyChat(count >= 1 ? count : 0);
    doGetOnOffLine();
}

// The caller owns the new line until it hands it to doPushObjectToList. The sender is looked up
// when the line is made, so the member list should be loaded by then for names to show.
ObjectItemChat* ChatMgr::makeLine(int senderId, const std::string& message, int time) const {
    GuildMgr* guilds = GuildMgr::share();
    auto* line = new ObjectItemChat();
    line->setTimeChat(time);
    line->setMessageChat(message);
    line->setMember(guilds->getItemMem(guilds->getIdGuildOwner(), senderId));
    return line;
}

// Records are appended in the order received, after the lines already kept, and the panel is
// refreshed once at the end. Of 60 records with text, the last 50 remain.
void ChatMgr::processGetDataChatGuild(const std::vector<ItemDataNotifyChat>& records) {
    for (const ItemDataNotifyChat& record : records)
        if (!record.message.empty())
            doPushObjectToList(makeLine(record.senderId, record.message, record.time));
    if (GUITableChat* chat = panel()) chat->refresh();
}

// Ids not found in the player's guild are skipped, and members missing from the list keep the
// state they had.
void ChatMgr::processGetListOnline(const std::vector<int>& userIds) {
    GuildMgr* guilds = GuildMgr::share();
    for (int userId : userIds)
        if (ItemMemberGuild* member = guilds->getItemMem(guilds->getIdGuildOwner(), userId))
            member->isOnline = true;
    refreshWindowIfVisible();
}

// Presence records are handled before the text checks, because they change a member's state and
// add no line, whatever their message holds.
void ChatMgr::processNotifyChat(const ItemDataNotifyChat& record) {
    if (record.type == ItemDataNotifyChat::kCameOnline || record.type == ItemDataNotifyChat::kWentOffline) {
        GuildMgr* guilds = GuildMgr::share();
        ItemMemberGuild* member = guilds->getItemMem(guilds->getIdGuildOwner(), record.senderId);
        if (!member) return;
        member->isOnline = record.type == ItemDataNotifyChat::kCameOnline;
        refreshWindowIfVisible();
        return;
    }
    if (record.senderId == myId() || record.message.empty()) return;
    doPushObjectToList(makeLine(record.senderId, record.message, record.time));
    refreshChatPanel();
    if (GUITableChat* chat = panel()) chat->doNotifyChat(1);
}

// --- Lines ---

void ChatMgr::clearChatMsg() {
    msgChatList.clear();
}

// Takes ownership of the line. At 50 lines the oldest is deleted before the new one is added, so a
// pointer from getMsgChatList must not be kept across a push.
void ChatMgr::doPushObjectToList(ObjectItemChat* line) {
    if (!line) return;
    if (msgChatList.size() >= kMaxLines) {
        msgChatList.pop_front();
    }
    msgChatList.emplace_back(line);
}

// The line gets no member, which makes the row show it under the server's name. raiseBadge also
// counts it as one new message on the panel.
void ChatMgr::pushNotice(const std::string& text, bool raiseBadge) {
    auto* line = new ObjectItemChat();
    line->setMessageChat(text);
    line->setTimeChat(static_cast<int>(GameClock::now()));
    doPushObjectToList(line);
    refreshChatPanel();
    if (raiseBadge)
        if (GUITableChat* chat = panel()) chat->doNotifyChat(1);
}

void ChatMgr::pushNotifyConnectSuccess() {
    pushNotice(CCLocalizedString("text_connect_success_server_chat", "text_connect_success_server_chat"),
               true);
}

void ChatMgr::pushNotifyDisconect() {
    pushNotice(CCLocalizedString("text_disconnect_chat_server", "text_disconnect_chat_server"), true);
}

void ChatMgr::pushNotifyHadNotGuild() {
    clearChatMsg();
    pushNotice(CCLocalizedString("text_not_had_in_guild", "text_not_had_in_guild"), false);
}

// The code is shown as a signed byte: code 255 with detail 12 reads "error - -1 12".
void ChatMgr::pushNotifyErrorAction(int detail, int code) {
    pushNotice("error - " + std::to_string(static_cast<signed char>(code)) + " " + std::to_string(detail),
               false);
}

void ChatMgr::pushNotifyExprireProductSell(const std::string& itemId) {
    std::string text =
        CCLocalizedString("text_notif_product_exprire_sell_guild", "text_notif_product_exprire_sell_guild");
    // Only the first @ is replaced, by the text found under the item's id plus "_name"; a text
    // without one is shown as it is.
    const size_t at = text.find('@');
    if (at != std::string::npos) text.replace(at, 1, CCLocalizedString((itemId + "_name").c_str()));
    pushNotice(text, true);
}

void ChatMgr::pushNotifyMsgChat(const std::string& text) {
    pushNotice(text, true);
}

void ChatMgr::refreshChatPanel() {
    if (GUITableChat* chat = panel()) chat->refreshChat();
}

// A hidden window is not redrawn; the members' changed state is kept in the guild's data.
void ChatMgr::refreshWindowIfVisible() {
    GUITableGuild* window = guiMgr ? guiMgr->tableGuild : nullptr;
    if (window && window->isVisible()) window->refresh();
}
