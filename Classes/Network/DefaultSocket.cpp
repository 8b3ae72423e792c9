/*
 * Opens one TCP connection by trying the host's addresses in turn, then reads and writes it with
 * blocking calls. Two copies of the descriptor divide the work: connectedFd admits reads and sends
 * and is cleared on closing, while createdFd keeps the number reserved until the destructor closes
 * it. Because createdFd stays set after closeSocket, an object that has connected once refuses to
 * connect again.
 */
#include "Network/DefaultSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

DefaultSocket::DefaultSocket() = default;

DefaultSocket::~DefaultSocket() {
    const int fd = createdFd.exchange(-1);
    if (fd >= 0) ::close(fd);
}

std::vector<endpoint> DefaultSocket::resolveAll(const char* host, unsigned short port) {
    std::vector<endpoint> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo may list the same address once per type, and each
    // duplicate would cost another connection attempt.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (host == nullptr || getaddrinfo(host, nullptr, &hints, &results) != 0 || results == nullptr)
        return out;
    for (addrinfo* r = results; r; r = r->ai_next) {
        // Keeps the copy below within the fixed-size storage.
        if (r->ai_addrlen > sizeof(sockaddr_storage)) continue;
        endpoint e;
        std::memcpy(&e.address, r->ai_addr, r->ai_addrlen);
        if (e.af() == AF_INET) {
            reinterpret_cast<sockaddr_in*>(&e.address)->sin_port = htons(port);
            e.length = sizeof(sockaddr_in);
        } else if (e.af() == AF_INET6) {
            reinterpret_cast<sockaddr_in6*>(&e.address)->sin6_port = htons(port);
            e.length = sizeof(sockaddr_in6);
        } else {
            continue;
        }
        out.push_back(e);
    }
    freeaddrinfo(results);
    return out;
}

bool DefaultSocket::connectWithTimeout(int fd, const endpoint& to, int timeoutMs) {
    const int flags = fcntl(fd, F_GETFL, 0);
    // In non-blocking mode connect returns at once with EINPROGRESS, which lets poll limit the
    // wait.
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&to.address), to.length);
    if (rc != 0) {
        if (errno != EINPROGRESS) return false;
        pollfd p{fd, POLLOUT, 0};
        do {
            rc = ::poll(&p, 1, timeoutMs);
        } while (rc < 0 && errno == EINTR);
        if (rc <= 0) return false;
        // A failed attempt also makes the socket writable, so only SO_ERROR tells success from,
        // say, a refused connection.
        int error = 0;
        socklen_t len = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) return false;
    }
    // Blocking mode must come back: otherwise recv would fail with EAGAIN whenever no data is
    // waiting, and readData would report an error.
    return fcntl(fd, F_SETFL, flags) == 0;
}

bool DefaultSocket::connectSocket(const char* host, int port) {
    if (createdFd >= 0) {
        // One connection per socket: a reconnection makes a new socket.
        eng::log("Unable to init socket");
        return false;
    }
    const std::vector<endpoint> candidates = resolveAll(host, static_cast<unsigned short>(port));
    if (candidates.empty()) {
        eng::log("Unable to init socket");
        return false;
    }
    // The time-out applies to each address, so three that never answer hold the caller for about
    // 15 seconds.
    for (const endpoint& e : candidates) {
        const int fd = ::socket(e.af(), SOCK_STREAM, 0);
        if (fd < 0) {
            eng::log("Unable to init socket");
            continue;
        }
        if (connectWithTimeout(fd, e, kConnectTimeoutMs)) {
            const int one = 1;
            // Turns off Nagle's algorithm, so small packets are not held back to be merged with
            // later ones.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            createdFd = fd;
            connectedFd = fd;
            shutDown = false;
            return true;
        }
        ::close(fd);
    }
    eng::log("Unable to connect to server ");
    // createdFd is still -1 here, so nothing is shut down and the same object may try again.
    closeSocket();
    return false;
}

int DefaultSocket::readData(std::vector<char>& buffer, int size) {
    const int fd = connectedFd;
    if (fd < 0 || size <= 0) return -1;
    // The buffer grows but never shrinks, so the return value, not the buffer's size, tells how
    // many bytes are new.
    if (static_cast<int>(buffer.size()) < size) buffer.resize(static_cast<size_t>(size));
    ssize_t n;
    do {
        n = ::recv(fd, buffer.data(), static_cast<size_t>(size), 0);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

int DefaultSocket::sendData(const char* bytes, int length) {
    const int fd = connectedFd;
    if (fd < 0) return -1;
    int total = 0;
    while (total < length) {
        // MSG_NOSIGNAL: a peer that went away must be an error result, not a process-killing signal.
        const ssize_t n = ::send(fd, bytes + total, static_cast<size_t>(length - total), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return static_cast<int>(n);
        // send may accept only part: if it takes 600 of 1000 bytes, the next round sends 400 from
        // offset 600.
        total += static_cast<int>(n);
    }
    return total;
}

void DefaultSocket::closeSocket() {
    const int fd = createdFd;
    // Cleared before the shutdown, so calls that start from now on are refused.
    connectedFd = -1;
    // The exchange lets only the first call shut the connection down; later calls do nothing more.
    if (fd >= 0 && !shutDown.exchange(true)) ::shutdown(fd, SHUT_RDWR);
}
