#pragma once
// One TCP connection as the socket clients see it. connectSocket, sendData and closeSocket run on the
// main thread; readData blocks on the owner's reader thread, and closeSocket makes it return.
#include <vector>

class CommonSocket {
  public:
    virtual ~CommonSocket() = default;
    virtual bool connectSocket(const char* host, int port) = 0;
    // One receive of at most size bytes into buffer: the count, 0 when the peer closed, below 0 on error.
    virtual int readData(std::vector<char>& buffer, int size) = 0;
    // Writes every byte: the total, or 0 or less on failure.
    virtual int sendData(const char* bytes, int length) = 0;
    virtual void closeSocket() = 0;
};
