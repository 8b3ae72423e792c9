#pragma once
// The client side of the connection to the game server. It also keeps the connection alive: when more
// than 60 s of game clock have passed since the last send and the app is in the foreground, a
// keep-alive (command 50) goes out.
#include <atomic>
#include <functional>

#include "Network/SocketClient.h"

class QelClient : public SocketClient {
  public:
    static constexpr long long kKeepAliveSeconds = 60;

    // What the session hands the game client once at start-up (Game::wireLowerLayers). Unset, the
    // app counts as in the background, so no keep-alive goes out. The time is the game clock's.
    struct Hooks {
        std::function<bool()> inForeground;
    };
    static Hooks hooks;

    QelClient();
    ~QelClient() override;

    // Retires the client: no more dispatch, and the reader thread ends once its read returns.
    void destroy();
    bool isDestroyed() const { return destroyed; }

    // Game-clock time of the last send, shared by every game client.
    static long long getLastSendTime() { return lastSendTime; }

  protected:
    void logConnect(const char* host, int port) const override;
    void beforeSend(CPacket* packet) override;
    void afterSend(CPacket* packet) override;
    bool discardsReads() const override { return destroyed; }
    void beforeDispatch() override;
    bool readerShouldEnd() const override { return stop || destroyed; }

  private:
    std::atomic<bool> destroyed{false};
    static std::atomic<long long> lastSendTime;
};
