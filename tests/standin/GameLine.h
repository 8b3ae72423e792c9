#pragma once
// A client of the stand-in game server that frames its requests as the game does and reads the
// replies of one command, for tests of what the server answers without the game.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

#include "server/standin/Wire.h"

namespace testsupport {

class GameLine {
  public:
    explicit GameLine(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~GameLine() { ::close(fd); }
    bool ok() const { return connected; }
    // The error code of the reply the last await returned.
    int error() const { return lastError; }

    void send(int command, const standin::Bytes& body) {
        standin::Bytes frame = {0x90,
                                static_cast<uint8_t>((body.size() + 3) >> 8),
                                static_cast<uint8_t>(body.size() + 3),
                                command == 0 ? uint8_t{0} : uint8_t{1},
                                static_cast<uint8_t>(command >> 8),
                                static_cast<uint8_t>(command)};
        frame.insert(frame.end(), body.begin(), body.end());
        ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    // The body of the next reply of the command; empty after a limit or a frame this reader does not
    // take (compressed).
    standin::Bytes await(int command) {
        for (;;) {
            while (in.size() >= 3) {
                const bool longLength = in[0] & 0x08;
                if (in[0] & 0x20) return {};
                const size_t head = longLength ? 5 : 3;
                if (in.size() < head) break;
                size_t length =
                    longLength ? (size_t{in[1]} << 24) | (size_t{in[2]} << 16) | (size_t{in[3]} << 8) | in[4]
                               : (size_t{in[1]} << 8) | in[2];
                if (in.size() < head + length) break;
                const int replied = (in[head + 1] << 8) | in[head + 2];
                lastError = in[head + 3];
                standin::Bytes body(in.begin() + static_cast<long>(head + 4),
                                    in.begin() + static_cast<long>(head + length));
                in.erase(in.begin(), in.begin() + static_cast<long>(head + length));
                if (replied == command) return body;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 60000) <= 0) return {};
            uint8_t chunk[4096];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return {};
            in.insert(in.end(), chunk, chunk + n);
        }
    }

  private:
    int fd = -1;
    bool connected = false;
    int lastError = 0;
    standin::Bytes in;
};

}  // namespace testsupport
