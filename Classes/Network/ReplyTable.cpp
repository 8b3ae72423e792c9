/*
 * Flattens the tables into one hash map from command to handler. Tables are read in the order
 * given, so the first claim on a command wins.
 */
#include "Network/ReplyTable.h"

#include <algorithm>

#include "engine/base/Log.h"

ReplyRoutes::ReplyRoutes(const std::vector<const ReplyTable*>& tables) {
    std::unordered_map<int, const char*> owner;
    for (const ReplyTable* table : tables) {
        for (const ReplyEntry& entry : table->entries) {
            // emplace leaves an existing entry alone, so on a clash claimed.first still names the
            // table that came first.
            const auto claimed = owner.emplace(entry.command, table->name);
            if (!claimed.second) {
                eng::logLevel(eng::LogLevel::Error, "replies",
                              "reply %d is claimed by the tables %s and %s; %s keeps it", entry.command,
                              claimed.first->second, table->name, claimed.first->second);
                // Each further claim adds an entry: a command claimed three times stands here
                // twice. A repeat within one table counts too.
                clashing.push_back(entry.command);
                continue;
            }
            routes.emplace(entry.command, entry.handler);
        }
    }
}

ReplyHandler ReplyRoutes::find(int command) const {
    const auto route = routes.find(command);
    return route == routes.end() ? nullptr : route->second;
}

std::vector<int> ReplyRoutes::commands() const {
    std::vector<int> all;
    all.reserve(routes.size());
    for (const auto& route : routes) all.push_back(route.first);
    // The hash map has no order of its own.
    std::sort(all.begin(), all.end());
    return all;
}
