#pragma once
// The game socket's dispatcher: it starts the handshake when the socket connects, hands a lost
// connection to the session, and routes every received frame: the commands the session reads itself
// (handshake, login, the farm-load chain, the map's objects and some features) to their handlers in one
// table, every other command to the registered feature listeners in registration order until one
// takes it.
//
// A reply whose readers ran past its payload is dropped whole with a log line; no handler sees it.
#include <vector>

#include "Network/ClientListener.h"

class CPacket;
class ListenerNetworkClient;

class GameClientListener : public ClientListener {
  public:
    // Error code of the signed-in-elsewhere push (1051).
    static constexpr int kSignedInElsewhereError = 82;

    GameClientListener();
    ~GameClientListener() override;

    void addClientListener(ListenerNetworkClient* listener);
    // A listener that goes away before the session leaves the list, so no reply reaches it.
    void removeClientListener(ListenerNetworkClient* listener);

    void onFinishConnect(bool connected) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;

    const std::vector<ListenerNetworkClient*>& getListeners() const { return listeners; }
    // The commands of the table, in ascending order.
    static std::vector<int> sessionCommands();

  private:
    // The commands of the table; false when the command is not one of them.
    bool handleSession(int command, const char* payload, int length);
    void offerToListeners(int command, const char* payload, int length);

    std::vector<ListenerNetworkClient*> listeners;
};
