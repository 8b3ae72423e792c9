#pragma once
// The operating system's TCP socket. Connecting gives up after a few seconds instead of the system's
// own time-out, so an unreachable server cannot freeze the main thread for minutes.
#include <sys/socket.h>

#include <atomic>

#include "Network/CommonSocket.h"

// Storage for one socket address, large enough for IPv6.
struct endpoint {
    sockaddr_storage address{};
    socklen_t length = 0;
    int af() const { return address.ss_family; }
};

class DefaultSocket : public CommonSocket {
  public:
    static constexpr int kConnectTimeoutMs = 5000;

    DefaultSocket();
    // Frees the descriptor; the owner closes the connection first.
    ~DefaultSocket() override;

    bool connectSocket(const char* host, int port) override;
    int readData(std::vector<char>& buffer, int size) override;
    int sendData(const char* bytes, int length) override;
    // Shuts the connection down both ways, which wakes a blocked readData at once. The descriptor
    // itself is released by the destructor, so a reader still holding this socket never touches a
    // descriptor number the system has already handed to someone else.
    void closeSocket() override;

  private:
    // Every address the host resolves to, first result first; the port is filled in.
    static std::vector<endpoint> resolveAll(const char* host, unsigned short port);
    static bool connectWithTimeout(int fd, const endpoint& to, int timeoutMs);

    std::atomic<int> connectedFd{-1};
    std::atomic<int> createdFd{-1};
    std::atomic<bool> shutDown{false};
};
