#pragma once
// A transport that answers from a script instead of the network, for tests: the first rule whose
// URL prefix matches gives the status and body (or a transport failure), after an optional delay.
// Unmatched URLs fail as unreachable. Safe to script from the main thread while the worker runs.
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace eng {

class ScriptedTransport : public HttpTransport {
  public:
    struct Answer {
        long status = 200;
        std::string body;
        // Non-empty: the transfer fails with this error instead.
        std::string failure;
        int delayMs = 0;
    };

    void answer(const std::string& urlPrefix, Answer answer);
    void clear();
    // URLs performed, in order.
    std::vector<std::string> performed() const;

    void perform(Exchange& exchange) override;

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Answer>> rules_;
    std::vector<std::string> performed_;
};

}  // namespace eng
