/*
 * Runs a TCP server for framed commands on one thread that owns the sockets. Each turn of its loop
 * polls, runs posted actions, reads and decodes client frames, calls the handler registered for
 * each command, and sends what is due. While it runs, other threads reach a connection only
 * through post(), which queues an action and wakes the loop over a pipe; replies, pushes and
 * closes thereby become timed chunks in the connection's queue. The mutex guards what threads
 * share: handlers, request log, held requests, actions and counters, with seen waking the wait
 * functions.
 */
#include "server/standin/FrameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace standin {

namespace {
using Clock = std::chrono::steady_clock;
}

FrameServer::FrameServer() = default;

FrameServer::~FrameServer() {
    stop();
}

bool FrameServer::start(int port) {
    // A call while running succeeds without looking at the port.
    if (running) return true;
    listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd < 0) return false;
    const int one = 1;
    setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t len = sizeof addr;
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd, 16) != 0 || getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        pipe(wakeFds) != 0) {
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    // The loop reads this end until read() fails; on a blocking pipe the read after the last byte
    // would hang the server thread.
    fcntl(wakeFds[0], F_SETFL, O_NONBLOCK);
    // With port 0 the system picks a free one, which getsockname() has put into addr.
    listenPort = ntohs(addr.sin_port);
    running = true;
    thread = std::thread(&FrameServer::run, this);
    return true;
}

void FrameServer::stop() {
    if (!running) return;
    // Posting ends the loop from its own thread and wakes it at once. The descriptors are closed
    // only after join(), when the loop no longer uses them. A handler must not call stop(), as a
    // thread can't join itself.
    post([this] { running = false; });
    thread.join();
    for (auto& c : connections) ::close(c.fd);
    connections.clear();
    ::close(listenFd);
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    listenFd = wakeFds[0] = wakeFds[1] = -1;
}

void FrameServer::on(int command, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex);
    handlers[command] = std::move(handler);
}

void FrameServer::off(int command) {
    std::lock_guard<std::mutex> lock(mutex);
    handlers.erase(command);
}

// Held requests are still logged and counted by the wait functions, but reach no handler before
// release().
void FrameServer::hold(int command) {
    std::lock_guard<std::mutex> lock(mutex);
    heldCommands.insert(command);
}

// Uses the handler registered now, not the one at arrival. The held requests leave the list in any
// case, and without answerHeld or a handler they go unanswered. Otherwise one posted action
// answers them in order of arrival, on the server thread like other requests.
void FrameServer::release(int command, bool answerHeld) {
    std::vector<Request> owed;
    Handler h;
    {
        std::lock_guard<std::mutex> lock(mutex);
        heldCommands.erase(command);
        for (auto it = heldRequests.begin(); it != heldRequests.end();) {
            if (it->commandId == command) {
                owed.push_back(std::move(*it));
                it = heldRequests.erase(it);
            } else {
                ++it;
            }
        }
        auto found = handlers.find(command);
        if (found != handlers.end()) h = found->second;
    }
    if (!answerHeld || !h || owed.empty()) return;
    post([this, h, owed] {
        for (const Request& r : owed) {
            h(*this, r);
            handled(r);
        }
    });
}

void FrameServer::onClose(CloseHandler handler) {
    std::lock_guard<std::mutex> lock(mutex);
    closeHandler = std::move(handler);
}

void FrameServer::post(std::function<void()> action) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        actions.push_back(std::move(action));
    }
    // The byte follows the queued action, so the loop it wakes finds the action there. With no
    // pipe, as after stop(), the action waits in the list for a loop to run it.
    const char byte = 1;
    if (wakeFds[1] >= 0) (void)!::write(wakeFds[1], &byte, 1);
}

void FrameServer::reply(const Request& to, const Reply& r, const SendOptions& o) {
    queue(to.connection,
          encodeServerFrame(r.controllerId, r.commandId, r.errorCode, r.body, o.compressed, o.longLength), o);
}

void FrameServer::push(const Reply& r, const SendOptions& o, int connection) {
    queue(connection,
          encodeServerFrame(r.controllerId, r.commandId, r.errorCode, r.body, o.compressed, o.longLength), o);
}

void FrameServer::sendRaw(const Bytes& bytes, const SendOptions& o, int connection) {
    queue(connection, bytes, o);
}

// Cuts the bytes into chunks, each splitDelayMs after the one before. Ten bytes with splitAt 3, 3,
// 20 give bytes 0 to 2 and 3 to 9: the repeated 3 adds nothing, 20 is cut down to 10, and the
// final 10 is then empty.
void FrameServer::queue(int connection, const Bytes& bytes, const SendOptions& o) {
    post([this, connection, bytes, o] {
        // Looked up when the action runs: the connection may be gone by then, and kLatest means
        // the newest one at that moment.
        Connection* c = find(connection);
        if (!c) return;
        auto due = Clock::now() + std::chrono::milliseconds(o.delayMs);
        size_t from = 0;
        std::vector<size_t> cuts = o.splitAt;
        cuts.push_back(bytes.size());
        for (size_t cut : cuts) {
            cut = std::min(cut, bytes.size());
            if (cut <= from) continue;
            c->out.push_back({due, Bytes(bytes.begin() + static_cast<long>(from),
                                         bytes.begin() + static_cast<long>(cut))});
            from = cut;
            due += std::chrono::milliseconds(o.splitDelayMs);
        }
    });
}

void FrameServer::closeConnection(int connection, int delayMs) {
    post([this, connection, delayMs] {
        Connection* c = find(connection);
        if (!c) return;
        // The close waits in the same queue as the data, so chunks queued earlier go out first,
        // even when they are due later.
        c->out.push_back({Clock::now() + std::chrono::milliseconds(delayMs), {}, true});
    });
}

// For the server thread only. The pointer leads into the connections vector and is void once that
// vector changes, so it must not outlast the action.
FrameServer::Connection* FrameServer::find(int connection) {
    const int id = connection == kLatest ? latest : connection;
    for (auto& c : connections)
        if (c.id == id) return &c;
    return nullptr;
}

std::vector<Request> FrameServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

std::vector<Request> FrameServer::requestsFor(int command) const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<Request> out;
    for (const auto& r : log)
        if (r.commandId == command) out.push_back(r);
    return out;
}

void FrameServer::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}

// Counts the log since the last clearRequests() and returns at once if enough is there; false
// means the time ran out.
bool FrameServer::waitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex);
    return seen.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return log.size() >= count; });
}

bool FrameServer::waitForCommand(int command, size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex);
    return seen.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const Request& r) {
                   return r.commandId == command;
               })) >= count;
    });
}

// Counts connections ever accepted, including those closed since.
bool FrameServer::waitForConnections(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex);
    return seen.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return accepted >= count; });
}

int FrameServer::connectionsAccepted() const {
    std::lock_guard<std::mutex> lock(mutex);
    return accepted;
}

int FrameServer::openConnections() const {
    std::lock_guard<std::mutex> lock(mutex);
    return open;
}

void FrameServer::dropConnection(Connection& c) {
    ::close(c.fd);
    // Only marks the connection; run() erases it at the end of its turn, so references and
    // positions stay valid until then.
    c.fd = -1;
    CloseHandler h;
    {
        std::lock_guard<std::mutex> lock(mutex);
        --open;
        h = closeHandler;
        seen.notify_all();
    }
    // Called without the mutex, so that the handler may use functions that lock it.
    if (h) h(*this, c.id);
}

void FrameServer::readFrom(Connection& c) {
    uint8_t buf[8192];
    const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n <= 0) {
        dropConnection(c);
        return;
    }
    c.in.insert(c.in.end(), buf, buf + n);
    std::vector<Frame> frames;
    const bool usable = takeClientFrames(c.in, frames);
    for (auto& f : frames) {
        Request r{c.id, f.controllerId, f.commandId, std::move(f.body), std::move(f.whole)};
        Handler h;
        {
            std::lock_guard<std::mutex> lock(mutex);
            log.push_back(r);
            auto it = handlers.find(r.commandId);
            // The hold check and the storing share one lock, so a release() can't slip in between
            // and leave the request behind.
            if (heldCommands.count(r.commandId))
                heldRequests.push_back(r);
            else if (it != handlers.end())
                h = it->second;
            seen.notify_all();
        }
        if (h) h(*this, r);
        handled(r);
    }
    // Frames already taken from the input have been handled by now; only then is the connection
    // closed.
    if (!usable) {
        std::fprintf(stderr, "standin: connection %d sent an impossible frame, closing it\n", c.id);
        dropConnection(c);
    }
}

void FrameServer::flush(Connection& c) {
    const auto now = Clock::now();
    // Only the front chunk's time counts, which keeps the bytes in order.
    while (c.fd >= 0 && !c.out.empty() && c.out.front().due <= now) {
        Chunk chunk = std::move(c.out.front());
        c.out.pop_front();
        if (chunk.close) {
            ::shutdown(c.fd, SHUT_RDWR);
            dropConnection(c);
            return;
        }
        size_t sent = 0;
        while (sent < chunk.bytes.size()) {
            // MSG_NOSIGNAL turns writing to a closed peer into an error here; SIGPIPE would by
            // default end the process.
            const ssize_t n =
                ::send(c.fd, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                dropConnection(c);
                return;
            }
            sent += static_cast<size_t>(n);
        }
    }
}

void FrameServer::run() {
    while (running) {
        int timeoutMs = 50;
        const auto now = Clock::now();
        for (const auto& c : connections)
            if (!c.out.empty()) {
                const auto wait =
                    std::chrono::duration_cast<std::chrono::milliseconds>(c.out.front().due - now).count();
                // Sleeps until the earliest front chunk, 50 ms at most: one due in 20 ms gives 20,
                // one 5 ms overdue gives 0.
                timeoutMs = std::max(0, std::min(timeoutMs, static_cast<int>(wait)));
            }
        std::vector<pollfd> fds = {{listenFd, POLLIN, 0}, {wakeFds[0], POLLIN, 0}};
        for (const auto& c : connections) fds.push_back({c.fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), timeoutMs);

        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wakeFds[0], drain, sizeof drain) > 0) {
            }
        }
        std::vector<std::function<void()>> todo;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Swapped out so the actions run unlocked and may post() more; those wait for the next
            // turn, which their wake byte starts at once.
            todo.swap(actions);
        }
        for (auto& a : todo) a();
        if (!running) break;

        // Connection i was polled at position i + 2, behind the listener and the pipe. New
        // connections are accepted after this loop, so the positions still match.
        for (size_t i = 0; i < connections.size(); ++i)
            if (fds.size() > i + 2 && (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) &&
                connections[i].fd >= 0)
                readFrom(connections[i]);
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd >= 0) {
                Connection c;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    // The running count doubles as the id, so a closed connection's id isn't given
                    // out again.
                    c.id = ++accepted;
                    ++open;
                    seen.notify_all();
                }
                c.fd = fd;
                latest = c.id;
                connections.push_back(std::move(c));
            }
        }
        for (auto& c : connections) flush(c);
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [](const Connection& c) { return c.fd < 0; }),
                          connections.end());
    }
}

}  // namespace standin
