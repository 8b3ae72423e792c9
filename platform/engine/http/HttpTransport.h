#pragma once
// What performs one HTTP exchange for the client's worker thread: libcurl in the game, a scripted
// fake in tests. It runs off the main thread and touches nothing but its arguments.
#include <atomic>
#include <string>
#include <vector>

namespace eng {

class HttpTransport {
  public:
    struct Exchange {
        // In.
        std::string url;  // as the caller gave it
        bool post = false;
        std::vector<std::string> headers;  // "Name: value"
        std::vector<char> body;
        long connectTimeoutMs = 0;
        long readTimeoutMs = 0;
        size_t maxBytes = 0;
        // Set when the client shuts down; a transport gives up as soon as it sees it.
        const std::atomic<bool>* cancelled = nullptr;
        // Out.
        bool completed = false;  // the transfer finished (any status)
        long status = 0;
        std::vector<char> answer;
        std::string error;
    };

    virtual ~HttpTransport() = default;
    virtual void perform(Exchange& exchange) = 0;
};

}  // namespace eng
