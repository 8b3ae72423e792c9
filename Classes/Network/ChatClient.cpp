/*
 * Adapts the shared socket client to chat: construction schedules the dispatch and starts the
 * thread, and the overrides add logging and pass outgoing packets to the sendWatch callbacks,
 * which may be unset.
 */
#include "Network/ChatClient.h"

#include "Network/SendWatch.h"
#include "Network/packet/CPacket.h"
#include "engine/base/Log.h"

ChatClient::ChatClient() : SocketClient("ChatClient") {
    scheduleDispatch();
    initThread();
}

// Runs once the scheduler has let go (the dispatch was unscheduled) and the last owner released it.
ChatClient::~ChatClient() {
    // Has to happen in this destructor: once its body ends, virtual calls no longer reach this
    // class's overrides.
    stopThread();
}

void ChatClient::disconnect() {
    cancelConnect();
    connected = false;
    emptyRequestQueue();
    closeCurrentSocket();
}

void ChatClient::logConnect(const char* host, int port) const {
    eng::log("************************* SERVER IP: %s %d", host, port);
}

void ChatClient::beforeSend(CPacket* packet) {
    eng::log("OUT: %d", packet->getCommandId());
    if (sendWatch().sending) sendWatch().sending(packet);
}

void ChatClient::afterSend(CPacket*) {
    if (sendWatch().queued) sendWatch().queued();
}

void ChatClient::onWritten(int result) {
    eng::log("<< SENT: %d", result);
}

void ChatClient::onRead(int bytes, int lastValidSize) {
    eng::log("Receive %d", bytes);
    eng::log("validSize: %d", lastValidSize);
}
