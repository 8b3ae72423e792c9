#pragma once
// Where the socket clients live. Every sender reaches the current game client through
// SocketClientMgr::shared()->getQelClient(). An account switch retires the game client and makes a new
// one; retired clients stay in the list until the manager goes, so their reader threads never see
// freed memory.
#include <vector>

#include "Network/ChatClient.h"
#include "Network/QelClient.h"
#include "engine/base/RefPtr.h"

class SocketClientMgr {
  public:
    static SocketClientMgr* shared();
    static void destroyInstance();
    // The manager when one was made, without making it.
    static SocketClientMgr* existing();

    QelClient* getQelClient();
    void destroyQelClient();
    ChatClient* getChatClient();
    // The chat client when one was made, without making it.
    ChatClient* findChatClient() const { return chatClient.get(); }
    void destroyChatClient();

    // Every game client made, in creation order; all but the last are retired after a switch.
    const std::vector<eng::RefPtr<QelClient>>& getQelClients() const { return gameClients; }

  private:
    SocketClientMgr() = default;
    ~SocketClientMgr();

    eng::RefPtr<ChatClient> chatClient;
    std::vector<eng::RefPtr<QelClient>> gameClients;
    int generation = 0;
};
