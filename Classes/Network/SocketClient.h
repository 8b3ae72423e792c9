#pragma once
// What the game-server client and the chat-server client share: one TCP connection, a reader thread
// that cuts the received stream into whole frames into the inbound queue, an outbound queue written on
// the sending (main) thread, and a per-frame dispatch on the main thread that reports a lost
// connection or hands one decoded frame to the listener.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Network/CommonSocket.h"
#include "Network/sPackage.h"
#include "engine/base/Ref.h"

class CPacket;
class ClientListener;

class SocketClient : public eng::Ref {
  public:
    // Bytes asked of the socket per read.
    static constexpr int kReadBytes = 5000;

    ~SocketClient() override;

    void setListener(ClientListener* listener) { this->listener = listener; }
    // Blocks for at most the socket's connect time-out, then reports onFinishConnect.
    void connect(const char* host, int port);
    // Connects on a worker thread so that the frame goes on; the dispatch reports onFinishConnect on
    // the main thread once the attempt has ended. Nothing is started while an attempt runs.
    void connectInBackground(const char* host, int port);
    bool isConnecting() const { return connecting; }
    void send(CPacket* packet);
    void send(const char* bytes, int length);
    void processSending();
    // One read step of the reader thread; false once the connection is lost.
    bool read();
    void onConnectionClose();
    void onDisconnected();
    void emptyRequestQueue();
    virtual void disconnect();
    bool reconnect();
    // Drops what waits in both queues; returns the command ids of the received frames dropped.
    std::vector<int> clearQueue();
    bool isDoConnection() const { return port != 0; }
    void setAutoReconnect(bool on) { autoReconnect = on; }
    void createSocket();
    void dispatchResponseCallbacks(float elapsed);
    void scheduleDispatch();
    void unscheduleDispatch();

    bool isConnected() const { return connected; }
    size_t inboundSize() const;
    size_t outboundSize() const;
    int getPort() const { return port; }

    static std::string byte_2_str(const char* bytes, int count);
    // Cuts every whole frame off the front of the stream. False when the head announces a frame the
    // client refuses (negative or above the cap): the stream can no longer be trusted.
    static bool cutFrames(sPackage& stream, std::vector<sPackage>& frames, int* lastSize = nullptr);

  protected:
    explicit SocketClient(const char* name);
    void initThread();
    // Ends and joins the reader thread; the socket is closed first so a blocked read returns.
    void stopThread();

    virtual void logConnect(const char* host, int port) const = 0;
    // Called by send(CPacket*) after the frame was built and before it is queued (the tutorial sees it).
    virtual void beforeSend(CPacket* packet) {}
    virtual void afterSend(CPacket* packet) {}
    virtual void onWritten(int result) {}
    virtual void onRead(int bytes, int lastValidSize) {}
    // True when the reader should throw received bytes away (a retired client).
    virtual bool discardsReads() const { return false; }
    // A step run by the dispatch after a pending disconnect and before a frame; the keep-alive.
    virtual void beforeDispatch() {}
    virtual bool readerShouldEnd() const { return stop; }
    void emptyInboundQueue();
    void closeCurrentSocket();
    void notifyReader();
    // A background attempt still running is forgotten: its socket is closed when it ends.
    void cancelConnect() { ++connectTicket; }

    std::atomic<bool> sending{false};
    std::atomic<bool> connected{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> stop{false};
    std::atomic<bool> disconnectPending{false};
    std::atomic<bool> autoReconnect{false};
    ClientListener* listener = nullptr;

  private:
    void networkThread();
    // Main thread: the background attempt has ended; its socket becomes the client's.
    void finishBackgroundConnect();
    void joinConnector();
    std::shared_ptr<CommonSocket> currentSocket(unsigned* generation = nullptr) const;
    void onConnectionClose(unsigned generation);

    const char* name;
    mutable std::mutex socketMutex;
    std::shared_ptr<CommonSocket> socket;
    unsigned socketGeneration = 0;

    std::thread readerThread;
    std::mutex wakeMutex;
    std::condition_variable wake;

    mutable std::mutex outboundMutex;
    mutable std::mutex inboundMutex;
    std::deque<sPackage> outbound;
    std::deque<sPackage> inbound;
    // Reader thread only.
    sPackage stream;
    unsigned streamGeneration = 0;
    unsigned readGeneration = 0;
    std::vector<char> readBuffer;
    // Main thread: the current socket has already been given to a connect.
    bool socketUsed = false;

    std::string host;
    int port = 0;

    // The background connect: its thread, the socket it connects and its result, handed over under
    // connectMutex; the ticket it started with (a disconnect moves the ticket on).
    std::thread connector;
    std::mutex connectMutex;
    std::shared_ptr<CommonSocket> connectedSocket;
    bool connectResult = false;
    std::atomic<bool> connectEnded{false};
    bool connecting = false;
    unsigned connectTicket = 0;
    unsigned attemptTicket = 0;
};
