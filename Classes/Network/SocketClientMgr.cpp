/*
 * Makes the socket clients on first use and keeps them under one lazily made manager. getQelClient
 * hands out the last game client in the list, while destroyQelClient calls destroy on it and
 * raises generation, which makes the next get append a fresh one. Nothing here takes a lock.
 */
#include "Network/SocketClientMgr.h"

#include "Network/ChatClient.h"
#include "Network/QelClient.h"

namespace {
SocketClientMgr* instance = nullptr;
}

SocketClientMgr* SocketClientMgr::shared() {
    if (!instance) instance = new SocketClientMgr();
    return instance;
}

SocketClientMgr* SocketClientMgr::existing() {
    return instance;
}

void SocketClientMgr::destroyInstance() {
    delete instance;
    instance = nullptr;
}

SocketClientMgr::~SocketClientMgr() {
    destroyChatClient();
    // Retired clients are freed only here, once their reader threads have been stopped and joined.
    for (QelClient* client : gameClients) client->destroy();
}

QelClient* SocketClientMgr::getQelClient() {
    // The list falls behind after a retirement: with one client and generation 1, destroyQelClient
    // makes it 2, and 1 < 2 appends a second client.
    if (generation == 0 || static_cast<int>(gameClients.size()) < generation) {
        gameClients.push_back(eng::RefPtr<QelClient>::adopt(new QelClient()));
        if (generation == 0) generation = 1;
    }
    return gameClients.back().get();
}

void SocketClientMgr::destroyQelClient() {
    if (!gameClients.empty()) gameClients.back()->destroy();
    ++generation;
}

ChatClient* SocketClientMgr::getChatClient() {
    if (!chatClient) chatClient = eng::RefPtr<ChatClient>::adopt(new ChatClient());
    return chatClient.get();
}

void SocketClientMgr::destroyChatClient() {
    if (!chatClient) return;
    // The local reference holds the client through unscheduleDispatch and is let go on return.
    eng::RefPtr<ChatClient> client = std::move(chatClient);
    client->unscheduleDispatch();
}
