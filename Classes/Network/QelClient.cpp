/*
 * Adds a keep-alive, the send watch and a two-step end to the shared socket client. destroy()
 * retires the client without waiting for its reader; the destructor joins it.
 */
#include "Network/QelClient.h"

#include "Network/GameClock.h"
#include "Network/SendWatch.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"
#include "engine/base/Log.h"

std::atomic<long long> QelClient::lastSendTime{0};
QelClient::Hooks QelClient::hooks;

QelClient::QelClient() : SocketClient("QelClient") {
    lastSendTime = 0;
    scheduleDispatch();
    // Started here and not in the base constructor, because the reader thread calls virtual
    // methods that this class overrides.
    initThread();
}

// Runs once the scheduler has let go (the dispatch was unscheduled) and the last owner released it.
QelClient::~QelClient() {
    // The reader must be joined while this class's overrides still exist; the base destructor
    // would be too late for that.
    stopThread();
}

void QelClient::destroy() {
    unscheduleDispatch();
    stop = true;
    destroyed = true;
    notifyReader();
}

void QelClient::logConnect(const char* host, int) const {
    eng::log("************************* SERVER IP: %s", host);
}

void QelClient::beforeSend(CPacket* packet) {
    if (sendWatch().sending) sendWatch().sending(packet);
}

void QelClient::afterSend(CPacket*) {
    lastSendTime = GameClock::now();
    if (sendWatch().queued) sendWatch().queued();
}

void QelClient::beforeDispatch() {
    if (!hooks.inForeground || !hooks.inForeground()) return;
    const long long now = GameClock::now();
    // With the last send at 100, nothing goes out at 160; at 161 the keep-alive does.
    if (now - lastSendTime <= kKeepAliveSeconds) return;
    lastSendTime = now;
    SendGeneral keepAlive;
    keepAlive.setCommandId(cmd::kKeepAlive);
    keepAlive.putData();
    send(&keepAlive);
}
