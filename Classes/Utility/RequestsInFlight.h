#pragma once
// Requests sent and not answered yet, counted by command. The server answers each command in the order
// its requests went out, so an answer settles one of its command; an answer to none is told apart, so
// that its reader drops it instead of applying what nobody asked for.
#include <map>

#include "engine/base/Log.h"

class RequestsInFlight {
  public:
    RequestsInFlight();
    RequestsInFlight(const RequestsInFlight& other);
    RequestsInFlight& operator=(const RequestsInFlight& other) = default;
    ~RequestsInFlight();

    void sent(int command) { ++counts[command]; }
    // True, settling one, when a request of the command is in flight; false, logged, when none is.
    bool answered(int command) {
        auto it = counts.find(command);
        if (it == counts.end()) {
            eng::log("reply %d answers no request, dropped", command);
            return false;
        }
        if (--it->second == 0) counts.erase(it);
        return true;
    }
    bool inFlight(int command) const { return counts.count(command) != 0; }
    // The answers will not come (the connection or the farm went).
    void clear() { counts.clear(); }
    // Every book's requests went with the connection: none of their answers comes over a new one.
    static void forgetAll();

  private:
    std::map<int, int> counts;
};
