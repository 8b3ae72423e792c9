/*
 * Hands each server reply to one taker: the handler in the reply tables if there is one, otherwise
 * the registered listeners in order until one accepts it. Connection events go elsewhere: success
 * sends the handshake, while failure and disconnection call optional hooks. The default
 * constructor reads hooks.tables once to build the routes, so that hook must be set before the
 * object is created.
 */
#include "Network/GameClientListener.h"

#include <algorithm>
#include <cassert>

#include "Network/ListenerNetworkClient.h"
#include "Network/SendPacket.h"
#include "Network/packet/CmdSendHandshake.h"
#include "Network/packet/CommandId.h"
#include "engine/base/Log.h"

GameClientListener::Hooks GameClientListener::hooks;

namespace {
std::vector<const ReplyTable*> hookedTables() {
    return GameClientListener::hooks.tables ? GameClientListener::hooks.tables()
                                            : std::vector<const ReplyTable*>();
}
}  // namespace

GameClientListener::GameClientListener() : GameClientListener(hookedTables()) {}

GameClientListener::GameClientListener(const std::vector<const ReplyTable*>& tables) : routes(tables) {
    // Checked only in builds with assertions enabled.
    assert(routes.clashes().empty() && "a reply command is claimed by two tables");
}

GameClientListener::~GameClientListener() = default;

void GameClientListener::addClientListener(ListenerNetworkClient* listener) {
    listeners.push_back(listener);
}

void GameClientListener::removeClientListener(ListenerNetworkClient* listener) {
    // While offerToListeners is walking, the slot is only blanked: erasing entry 1 would move
    // entry 2 into its place and the walk would skip it. The outermost walk removes the blanks
    // when it ends.
    if (walking > 0) {
        std::replace(listeners.begin(), listeners.end(), listener,
                     static_cast<ListenerNetworkClient*>(nullptr));
        return;
    }
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

std::vector<ListenerNetworkClient*> GameClientListener::getListeners() const {
    std::vector<ListenerNetworkClient*> live;
    for (ListenerNetworkClient* listener : listeners)
        if (listener) live.push_back(listener);
    return live;
}

void GameClientListener::onFinishConnect(bool connected) {
    if (connected) {
        eng::log("Ket noi thanh cong");
        CmdSendHandshake handshake;
        handshake.putData();
        sendRequest(handshake);
        return;
    }
    eng::log("Ket noi khong thanh cong");
    if (hooks.connectFailed) hooks.connectFailed();
    eng::log("Ket noi khong thanh cong12");
}

void GameClientListener::onDisconnected() {
    if (hooks.disconnected) hooks.disconnected();
}

void GameClientListener::onReceived(CPacket* packet) {
    const int command = packet->getCommandId();
    eng::log("cmd receive: %d", command);
    const char* payload = packet->getData();
    const int length = packet->getCapacity();
    // Dropped before routing, so neither tables nor listeners see these commands and they are not
    // logged as unrouted.
    if (command == cmd::kKeepAlive || command == cmd::kUpgradeStorage) return;
    // A table entry ends the search, so listeners are not offered a command that has a handler.
    if (handleRouted(command, payload, length)) return;
    if (offerToListeners(command, payload, length)) return;
    // insert reports true only the first time, which limits the log to one line per command.
    if (unrouted.insert(command).second)
        eng::log("unrouted reply %d: no table or listener takes it", command);
}

bool GameClientListener::offerToListeners(int command, const char* payload, int length) {
    // A counter rather than a flag, because a listener may cause another walk inside this one;
    // only the outermost may erase.
    ++walking;
    bool taken = false;
    // Listeners added during the walk wait for the next reply. Indexing is needed because
    // push_back may reallocate the vector and invalidate iterators.
    const size_t registered = listeners.size();
    for (size_t i = 0; i < registered && i < listeners.size() && !taken; ++i) {
        ListenerNetworkClient* listener = listeners[i];
        // A listener that returns false leaves the reply to the next one.
        taken = listener && listener->listenedCommands().takes(command) &&
                listener->onListenerNetwork(command, payload, length);
    }
    if (--walking == 0)
        listeners.erase(std::remove(listeners.begin(), listeners.end(), nullptr), listeners.end());
    return taken;
}

bool GameClientListener::handleRouted(int command, const char* payload, int length) {
    const ReplyHandler handler = routes.find(command);
    if (!handler) return false;
    handler(command, payload, length);
    return true;
}
