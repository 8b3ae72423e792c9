#pragma once
// The game socket's dispatcher: it starts the handshake when the socket connects, hands a lost
// connection to the session, and routes every received frame: a command of the reply tables (the
// session's own and the features', see ReplyTable.h) to its handler, every other command to the
// registered feature listeners that declare it (ListenerNetworkClient.h), in registration order, until
// one takes it. What it needs of the session
// (the tables, what a failed or lost connection does) is handed to it through `hooks`.
//
// A reply whose readers ran past its payload is dropped whole with a log line; no handler sees it. A
// command that no table routes and no listener takes is dropped with the line "unrouted reply N",
// once per command for the dispatcher's life, so that a forgotten table line shows without flooding
// the log.
#include <functional>
#include <set>
#include <vector>

#include "Network/ClientListener.h"
#include "Network/ReplyTable.h"

class CPacket;
class ListenerNetworkClient;

class GameClientListener : public ClientListener {
  public:
    // Error code of the signed-in-elsewhere push (1051).
    static constexpr int kSignedInElsewhereError = 82;

    // What the session hands the dispatcher once at start-up (Game::wireLowerLayers); an unset hook
    // does nothing.
    struct Hooks {
        // The tables a dispatcher made with no list routes: the composition root's (replyTables()).
        std::function<std::vector<const ReplyTable*>()> tables;
        // The connection could not be made, or was lost.
        std::function<void()> connectFailed;
        std::function<void()> disconnected;
    };
    static Hooks hooks;

    // Routes the tables hooks.tables gives (none when unset).
    GameClientListener();
    // A command claimed by two of the tables is logged, and fails an assertion in a debug build.
    explicit GameClientListener(const std::vector<const ReplyTable*>& tables);
    ~GameClientListener() override;

    // A listener registered while a reply is being offered is offered the next replies, not that one.
    void addClientListener(ListenerNetworkClient* listener);
    // A listener that goes away before the session leaves the list, so no reply reaches it; also
    // from inside a listener's handler, which then offers the reply to none of the removed.
    void removeClientListener(ListenerNetworkClient* listener);

    void onFinishConnect(bool connected) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;

    // The registered listeners, in registration order.
    std::vector<ListenerNetworkClient*> getListeners() const;
    // The commands of every routed table, in ascending order.
    std::vector<int> routedCommands() const { return routes.commands(); }

  private:
    // Hands a command of the routed tables to its handler; false when no table reads it.
    bool handleRouted(int command, const char* payload, int length);
    // True when a listener took the command.
    bool offerToListeners(int command, const char* payload, int length);

    // Handlers change the list while it is walked (a manager first made or destroyed by a reply):
    // the walk goes by index over the live list, and a removal during it only clears the slot,
    // which the outermost walk compacts when it ends.
    ReplyRoutes routes;
    std::vector<ListenerNetworkClient*> listeners;
    int walking = 0;
    // The commands dropped as unrouted so far, each logged once.
    std::set<int> unrouted;
};
