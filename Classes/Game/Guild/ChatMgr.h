#pragma once
// The guild chat client over the chat socket: it connects once the guild manager knows the player
// is in a guild, logs in with the game socket's login, asks for the unread count, the recent lines
// and who is online, takes pushed messages and presence changes, sends the player's messages and
// keeps the lines the chat panel shows (at most 50, oldest first), local notices among them.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Game/Guild/ObjectItemChat.h"
#include "Network/ClientListener.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class ItemDataNotifyChat;

class ChatMgr : public ClientListener, public SingletonBase {
  public:
    static constexpr size_t kMaxLines = 50;
    // A connection the server closes is made again after a wait that doubles from the first to the
    // last with each close in a row; after the last, the chat waits for the next guild load.
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kLastRetrySeconds = 64.0f;
    static constexpr int kMaxAttempts = 8;

    static ChatMgr* share();
    void destroy() override;
    ~ChatMgr() override;
    void init() {}

    // A delay above 0 connects at once; 0 or less arms a connect for the next frame tick.
    void initChat(float delay);
    void updateTime(float dt);
    void connectChatServer();
    void clean();
    void disConnect();
    bool isSuccessConnectServer() const { return connected; }
    bool isConnectPending() const { return connectPending; }
    // The chat server took the login on the current connection.
    bool isLoggedIn() const { return loggedIn; }
    // Connections the server closed in a row since the last login it took.
    int getFailedAttempts() const { return failedAttempts; }
    // Seconds before the next attempt, once one is armed.
    float getRetryDelay() const { return connectDelay; }
    void doLeaveGuild();

    void doSendChat(const std::string& text);
    void sendMsgChat(const std::string& text);
    void doGetCountChatGuild();
    void doGetDataChatGuild();
    void doGetOnOffLine();

    std::list<ObjectItemChat*> getMsgChatList() const { return rawPointers(msgChatList); }
    void clearChatMsg();
    void doPushObjectToList(ObjectItemChat* line);

    void pushNotifyConnectSuccess();
    void pushNotifyDisconect();
    void pushNotifyHadNotGuild();
    void pushNotifyErrorAction(int detail, int code);
    void pushNotifyExprireProductSell(const std::string& itemId);
    void pushNotifyMsgChat(const std::string& text);

    void onFinishConnect(bool ok) override;
    void onDisconnected() override;
    // The chat socket's commands it reads; any other is dropped.
    static const ListenedCommands& listenedCommands();
    void onReceived(CPacket* packet) override;

    void processLoginSucess();
    void processGetCountChatGuild(int count);
    void processGetDataChatGuild(const std::vector<ItemDataNotifyChat>& records);
    void processGetListOnline(const std::vector<int>& userIds);
    void processNotifyChat(const ItemDataNotifyChat& record);

  private:
    ChatMgr() = default;
    // A line of the own guild's member with that id (or a system line when none).
    ObjectItemChat* makeLine(int senderId, const std::string& message, int time) const;
    void pushNotice(const std::string& text, bool raiseBadge);
    void sendLogin();
    void refreshChatPanel();
    void refreshWindowIfVisible();
    // A connection the server closed is made again later, each time later than the last, and not at
    // all after kMaxAttempts in a row: a server that keeps closing it is not hammered.
    void retryLater();

    std::list<std::unique_ptr<ObjectItemChat>> msgChatList;
    // The chat requests of this connection not answered yet.
    RequestsInFlight requests;
    bool connected = false;
    bool loggedIn = false;
    int failedAttempts = 0;
    float connectDelay = 0;
    bool connectPending = false;

    static ChatMgr* instance;
};
