#pragma once
// A framed TCP server on loopback for tests and the desktop host: one thread, an ephemeral port,
// per-command handlers that tests register or replace, and cues for what a real network does to a
// client: pushes, compressed and long frames, writes split into pieces or merged into one, delays,
// garbage and a close of the connection.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "server/standin/Wire.h"

namespace standin {

struct Request {
    int connection = 0;
    int controllerId = 0;
    int commandId = 0;
    Bytes body;
    Bytes frame;
};

struct Reply {
    int commandId = 0;
    int errorCode = 0;
    Bytes body;
    int controllerId = 1;
};

struct SendOptions {
    bool compressed = false;
    bool longLength = false;
    int delayMs = 0;
    // Byte offsets at which the frame is cut into separate writes, each splitDelayMs after the last.
    std::vector<size_t> splitAt;
    int splitDelayMs = 30;
};

class FrameServer {
  public:
    using Handler = std::function<void(FrameServer&, const Request&)>;
    using CloseHandler = std::function<void(FrameServer&, int connection)>;
    // The newest open connection.
    static constexpr int kLatest = -1;

    FrameServer();
    virtual ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one) and starts the server thread.
    bool start(int port = 0);
    void stop();
    int port() const { return listenPort; }

    // Registers or replaces the handler of a command; a command without one is only recorded.
    void on(int command, Handler handler);
    void off(int command);
    // A held command is recorded but left unanswered, its handler kept for when it is released; a
    // release that answers the held requests has the handler answer them then, as a slow server would.
    void hold(int command);
    void release(int command, bool answerHeld = false);
    // Called on the server thread when a connection ends, by either side, while the server runs.
    void onClose(CloseHandler handler);

    // Safe from any thread. Writes keep their order on a connection; a delay holds back the later ones too.
    void reply(const Request& to, const Reply& r, const SendOptions& o = {});
    void push(const Reply& r, const SendOptions& o = {}, int connection = kLatest);
    void sendRaw(const Bytes& bytes, const SendOptions& o = {}, int connection = kLatest);
    // Closes the connection once the writes queued before it are out.
    void closeConnection(int connection = kLatest, int delayMs = 0);

    std::vector<Request> requests() const;
    std::vector<Request> requestsFor(int command) const;
    void clearRequests();
    // Bounded waits for the server thread to have seen something; the default limit is generous so
    // that a loaded machine only makes them longer.
    bool waitForRequests(size_t count, int timeoutMs = 60000) const;
    bool waitForCommand(int command, size_t count = 1, int timeoutMs = 60000) const;
    bool waitForConnections(int accepted, int timeoutMs = 60000) const;
    int connectionsAccepted() const;
    int openConnections() const;

  protected:
    // Called on the server thread once a request's handler has run.
    virtual void handled(const Request&) {}

  private:
    struct Chunk {
        std::chrono::steady_clock::time_point due;
        Bytes bytes;
        bool close = false;
    };
    struct Connection {
        int id = 0;
        int fd = -1;
        Bytes in;
        std::deque<Chunk> out;
    };

    void run();
    void post(std::function<void()> action);
    void queue(int connection, const Bytes& bytes, const SendOptions& o);
    Connection* find(int connection);
    void readFrom(Connection& c);
    void flush(Connection& c);
    void dropConnection(Connection& c);

    int listenFd = -1;
    int wakeFds[2] = {-1, -1};
    int listenPort = 0;
    bool running = false;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable seen;
    std::map<int, Handler> handlers;
    std::set<int> heldCommands;
    std::vector<Request> heldRequests;
    CloseHandler closeHandler;
    std::vector<std::function<void()>> actions;
    std::vector<Request> log;
    int accepted = 0;
    int open = 0;

    // Server thread only.
    std::vector<Connection> connections;
    int latest = 0;
};

}  // namespace standin
