#pragma once
// The replies a part of the game reads itself, as tables of command to handler: the session's own
// (SessionReplies) and each feature's, declared beside its manager. The dispatcher (GameClientListener)
// routes a received command to the one handler its tables name, before any feature listener sees it.
#include <unordered_map>
#include <vector>

// Reads the whole received payload (controller id, command id, error code, body) under the reading
// rule of its reply (readReply) and applies it.
using ReplyHandler = void (*)(int command, const char* payload, int length);

struct ReplyEntry {
    int command;
    ReplyHandler handler;
};

struct ReplyTable {
    const char* name;
    std::vector<ReplyEntry> entries;
};

// The tables collected into one route per command. A command that a second table claims again is a
// programming fault: it is logged, kept in clashes(), and the first table keeps the command.
class ReplyRoutes {
  public:
    explicit ReplyRoutes(const std::vector<const ReplyTable*>& tables);

    // Null when no table reads the command.
    ReplyHandler find(int command) const;
    // Every routed command, in ascending order.
    std::vector<int> commands() const;
    // The commands claimed by more than one table, in the order they were met.
    const std::vector<int>& clashes() const { return clashing; }

  private:
    std::unordered_map<int, ReplyHandler> routes;
    std::vector<int> clashing;
};
