/*
 * Runs one TCP connection for a reader thread and the main thread. The reader cuts received bytes
 * into frames and queues them; the scheduled dispatch handles one event per call and is where the
 * listener hears of frames and losses. Sends are queued and written on the calling thread. Every
 * socket has a generation number, so a failure seen on a replaced socket does not end its
 * successor. The constructor starts neither the reader nor the dispatch; that is left to the
 * derived class.
 */
#include "Network/SocketClient.h"

#include <chrono>
#include <cstdio>

#include "Network/ClientListener.h"
#include "Network/DefaultSocket.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/PacketFactory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {
// How long the reader sleeps between looks at its flags while there is nothing to read.
constexpr auto kIdlePoll = std::chrono::milliseconds(20);
}  // namespace

SocketClient::SocketClient(const char* name) : name(name) {
    createSocket();
}

SocketClient::~SocketClient() {
    // Does no harm after a derived destructor has already called it, since both joins check
    // joinable() first.
    stopThread();
}

void SocketClient::initThread() {
    stop = false;
    stream.clear();
    readerThread = std::thread(&SocketClient::networkThread, this);
}

void SocketClient::stopThread() {
    // Set before the close, so that a reader whose blocked read returns finds its loop condition
    // ended. The connector is joined too, because its thread writes to members of this object.
    stop = true;
    closeCurrentSocket();
    notifyReader();
    if (readerThread.joinable()) readerThread.join();
    joinConnector();
}

void SocketClient::joinConnector() {
    if (connector.joinable()) connector.join();
}

void SocketClient::notifyReader() {
    std::lock_guard<std::mutex> lock(wakeMutex);
    wake.notify_all();
}

void SocketClient::createSocket() {
    std::lock_guard<std::mutex> lock(socketMutex);
    socket = std::make_shared<DefaultSocket>();
    ++socketGeneration;
}

// Socket and generation are read under one lock, so they belong together. The shared pointer keeps
// the socket alive for a thread still using it after another thread has replaced it.
std::shared_ptr<CommonSocket> SocketClient::currentSocket(unsigned* generation) const {
    std::lock_guard<std::mutex> lock(socketMutex);
    if (generation) *generation = socketGeneration;
    return socket;
}

void SocketClient::connect(const char* hostName, int portNumber) {
    // Copied before host is assigned, so the argument may point into host itself; null becomes an
    // empty name.
    const std::string target = hostName ? hostName : "";
    logConnect(target.c_str(), portNumber);
    host = target;
    port = portNumber;
    // A socket serves one connect only. The one made by the constructor or by reconnect() is still
    // fresh and is used as it is.
    if (socketUsed) createSocket();
    socketUsed = true;
    connected = currentSocket()->connectSocket(host.c_str(), port);
    paused = false;
    notifyReader();
    if (listener) listener->onFinishConnect(connected);
}

void SocketClient::connectInBackground(const char* hostName, int portNumber) {
    if (connecting) return;
    joinConnector();
    const std::string target = hostName ? hostName : "";
    logConnect(target.c_str(), portNumber);
    host = target;
    port = portNumber;
    connecting = true;
    // If a disconnect moves connectTicket from 4 to 5 while the attempt runs, attemptTicket is
    // still 4 and finishBackgroundConnect() drops the new connection.
    attemptTicket = connectTicket;
    connectEnded = false;
    // The attempt has a socket of its own, so the current one stays in place until the main thread
    // swaps them.
    auto fresh = std::make_shared<DefaultSocket>();
    connector = std::thread([this, fresh, target, portNumber] {
        const bool ok = fresh->connectSocket(target.c_str(), portNumber);
        {
            std::lock_guard<std::mutex> lock(connectMutex);
            connectedSocket = fresh;
            connectResult = ok;
        }
        // Raised last, so the join in finishBackgroundConnect() has almost nothing left to wait
        // for.
        connectEnded = true;
    });
}

void SocketClient::finishBackgroundConnect() {
    joinConnector();
    connecting = false;
    std::shared_ptr<CommonSocket> fresh;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(connectMutex);
        fresh.swap(connectedSocket);
        ok = connectResult;
    }
    if (attemptTicket != connectTicket) {
        // Disconnected while it ran: the connection is not wanted any more.
        if (fresh) fresh->closeSocket();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(socketMutex);
        // Closing and replacing share one lock. A reader whose read fails on the old socket has to
        // wait for this lock in currentSocket(), then finds a newer generation and reports no
        // loss.
        if (socket) socket->closeSocket();
        socket = fresh;
        ++socketGeneration;
    }
    socketUsed = true;
    connected = ok && fresh;
    paused = false;
    notifyReader();
    if (listener) listener->onFinishConnect(connected);
}

void SocketClient::send(CPacket* packet) {
    if (packet == nullptr) return;
    if (packet->writeOverflowed()) {
        // Part of the body did not fit: the server would read a different request. Send nothing.
        eng::log("%s: request %d dropped, its body does not fit its buffer", name, packet->getCommandId());
        return;
    }
    // The frame is a copy made before the hook runs, so nothing the hook does to the packet
    // changes the bytes sent.
    const std::vector<char> frame = PacketFactory::packPacket(packet);
    beforeSend(packet);
    send(frame.data(), static_cast<int>(frame.size()));
    afterSend(packet);
}

void SocketClient::send(const char* bytes, int length) {
    {
        std::lock_guard<std::mutex> lock(outboundMutex);
        outbound.emplace_back(bytes, length);
    }
    // A send made while the loop in processSending() runs, say from onWritten(), only queues; the
    // loop reaches it in turn.
    if (!sending) processSending();
}

void SocketClient::processSending() {
    // Without a connection the frame stays queued until a later send finds one, or until the queue
    // is emptied.
    if (!connected) return;
    sending = true;
    while (connected) {
        sPackage front;
        {
            std::lock_guard<std::mutex> lock(outboundMutex);
            if (outbound.empty()) break;
            // Copied, so that the lock is not held during the write; the frame leaves the queue
            // only after the write succeeded.
            front = outbound.front();
        }
        unsigned generation = 0;
        std::shared_ptr<CommonSocket> s = currentSocket(&generation);
        const int written = s ? s->sendData(front.data(), front.size()) : -1;
        onWritten(written);
        // Zero counts as a lost connection, as does an error or a missing socket.
        if (written < 1) {
            onConnectionClose(generation);
            break;
        }
        std::lock_guard<std::mutex> lock(outboundMutex);
        // The reader thread may have emptied the queue during the write, when it saw the
        // connection go.
        if (!outbound.empty()) outbound.pop_front();
    }
    sending = false;
}

bool SocketClient::read() {
    // Having nothing to read is not a loss, so this returns true; false makes networkThread()
    // close the connection.
    if (!connected) return true;
    unsigned generation = 0;
    std::shared_ptr<CommonSocket> s = currentSocket(&generation);
    // Remembered so that networkThread() reports a failure against the socket that was read, not
    // the one current by then.
    readGeneration = generation;
    if (!s) return true;
    const int received = s->readData(readBuffer, kReadBytes);
    if (received <= 0) return false;
    if (discardsReads()) return true;
    // Only the reader touches the stream, so a connect on the main thread cannot clear it; the
    // changed generation tells the reader to do so.
    if (generation != streamGeneration) {
        // Bytes left over from an earlier connection belong to no frame of this one.
        stream.clear();
        streamGeneration = generation;
    }
    stream.append(readBuffer, received);
    std::vector<sPackage> frames;
    int lastSize = 0;
    const bool usable = cutFrames(stream, frames, &lastSize);
    // Whole frames cut before an impossible length are still queued.
    if (!frames.empty()) {
        std::lock_guard<std::mutex> lock(inboundMutex);
        for (auto& f : frames) inbound.push_back(std::move(f));
    }
    onRead(received, lastSize);
    if (!usable) {
        eng::log("%s: the server announced a frame of an impossible length; closing the connection", name);
        stream.clear();
        s->closeSocket();
        return false;
    }
    return true;
}

// With 250 bytes held and frames of 100 and 200 announced, the first is cut, 150 bytes stay for
// the next read, and lastSize is 200.
bool SocketClient::cutFrames(sPackage& stream, std::vector<sPackage>& frames, int* lastSize) {
    for (;;) {
        const int size = PacketFactory::getValidSize(stream.data(), stream.size());
        if (lastSize) *lastSize = size;
        if (size == PacketFactory::kSizeInvalid) return false;
        // The next frame is not complete yet: wait for more bytes.
        if (size < 0 || size > stream.size()) return true;
        sPackage frame;
        frame.frameLength = size;
        stream.split(frame);
        frames.push_back(std::move(frame));
    }
}

void SocketClient::networkThread() {
    while (!readerShouldEnd()) {
        if (paused || !connected) {
            std::unique_lock<std::mutex> lock(wakeMutex);
            // A notify sent before the wait begins is lost, but the time-out limits the delay to
            // about 20 ms. A spurious wake just goes round the loop again.
            wake.wait_for(lock, kIdlePoll);
            continue;
        }
        if (!read()) onConnectionClose(readGeneration);
    }
    emptyRequestQueue();
}

void SocketClient::onConnectionClose(unsigned generation) {
    unsigned current = 0;
    currentSocket(&current);
    if (generation != current) return;  // a socket that was already replaced
    onConnectionClose();
}

void SocketClient::onConnectionClose() {
    if (autoReconnect) return;
    // Both threads may see the loss at once; only the first reports it.
    if (!connected.exchange(false)) return;
    onDisconnected();
}

// May run on the reader thread, so it only raises a flag and the next dispatch tells the listener.
// Unsent requests are dropped so that they do not go out on a later connection. Received frames
// stay queued and are dispatched after the loss is reported, unless the listener clears them.
void SocketClient::onDisconnected() {
    connected = false;
    emptyRequestQueue();
    disconnectPending = true;
}

void SocketClient::emptyRequestQueue() {
    std::lock_guard<std::mutex> lock(outboundMutex);
    outbound.clear();
}

void SocketClient::emptyInboundQueue() {
    std::lock_guard<std::mutex> lock(inboundMutex);
    inbound.clear();
}

void SocketClient::closeCurrentSocket() {
    if (auto s = currentSocket()) s->closeSocket();
}

void SocketClient::disconnect() {
    cancelConnect();
    // Cleared before the socket is closed: the reader's failing read then finds connected already
    // false in onConnectionClose(), and a wanted disconnect is not reported as a loss.
    connected = false;
    emptyRequestQueue();
    emptyInboundQueue();
    closeCurrentSocket();
}

bool SocketClient::reconnect() {
    // Port 0 means no connect has set a target yet.
    if (port == 0) return false;
    // Keeps the reader off the socket during the exchange; connect() lets it go on.
    paused = true;
    disconnect();
    createSocket();
    const std::string target = host;
    // Makes connect() take the socket created just above instead of creating another.
    socketUsed = false;
    connect(target.c_str(), port);
    return true;
}

std::vector<int> SocketClient::clearQueue() {
    std::deque<sPackage> dropped;
    {
        std::lock_guard<std::mutex> lock(inboundMutex);
        // Taken out in one swap, so the decoding below does not hold up the reader. Frames that do
        // not decode add no id.
        dropped.swap(inbound);
    }
    emptyRequestQueue();
    std::vector<int> commands;
    for (const sPackage& frame : dropped)
        if (auto packet = PacketFactory::analyzeData(frame.data(), frame.size()))
            commands.push_back(packet->getCommandId());
    return commands;
}

size_t SocketClient::inboundSize() const {
    std::lock_guard<std::mutex> lock(inboundMutex);
    return inbound.size();
}

size_t SocketClient::outboundSize() const {
    std::lock_guard<std::mutex> lock(outboundMutex);
    return outbound.size();
}

void SocketClient::scheduleDispatch() {
    eng::Director::getInstance()->getScheduler()->schedule(this, &SocketClient::dispatchResponseCallbacks,
                                                           0.001f, false);
}

void SocketClient::unscheduleDispatch() {
    eng::Director::getInstance()->getScheduler()->unschedule(this, &SocketClient::dispatchResponseCallbacks);
}

// The order is a finished connect, then a loss, then one frame. Three waiting frames therefore
// need three calls, and the listener can react to one before the next is decoded.
void SocketClient::dispatchResponseCallbacks(float) {
    if (connecting && connectEnded.exchange(false)) {
        finishBackgroundConnect();
        return;
    }
    if (disconnectPending.exchange(false)) {
        if (listener) listener->onDisconnected();
        return;
    }
    beforeDispatch();
    sPackage frame;
    {
        std::lock_guard<std::mutex> lock(inboundMutex);
        if (inbound.empty()) return;
        frame = std::move(inbound.front());
        inbound.pop_front();
    }
    PacketFactory::Decode status = PacketFactory::Decode::Dropped;
    std::unique_ptr<CPacket> packet = PacketFactory::analyzeData(frame.data(), frame.size(), &status);
    // A broken frame ends the connection through the usual path, so the listener hears of it on
    // the next dispatch. A frame that merely gives no packet is skipped.
    if (status == PacketFactory::Decode::Broken) {
        unsigned generation = 0;
        if (auto s = currentSocket(&generation)) s->closeSocket();
        onConnectionClose(generation);
        return;
    }
    // The packet is destroyed when this call returns, so a listener must not keep the pointer.
    if (packet && listener) listener->onReceived(packet.get());
}

std::string SocketClient::byte_2_str(const char* bytes, int count) {
    std::string out;
    char pair[4];
    for (int i = 0; i < count; ++i) {
        // Two digits, a space and the terminator fill the four chars. The cast stops sign
        // extension: where char is signed, byte 9C would otherwise print as FFFFFF9C.
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(bytes[i]));
        out += pair;
    }
    return out;
}
