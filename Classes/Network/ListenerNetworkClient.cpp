/*
 * Keeps each listener's list of commands and answers whether a command is on it. Lists made with
 * declare() go into one process-wide registry, which declared() walks in order.
 */
#include "Network/ListenerNetworkClient.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {
// A deque, so that a declaration never moves once made.
std::deque<ListenedCommands>& registry() {
    // Built on first use, so a declaration made during static initialisation finds it ready
    // whichever source is initialised first.
    static std::deque<ListenedCommands> all;
    return all;
}
}  // namespace

ListenedCommands::ListenedCommands(const char* listener, ReplySocket socket, std::vector<int> commands)
    : listener(listener), socket(socket), commands(std::move(commands)) {
    // takes() halves the range at each step, which needs ascending order: {7, 3, 7} is stored as
    // {3, 7}.
    std::sort(this->commands.begin(), this->commands.end());
    this->commands.erase(std::unique(this->commands.begin(), this->commands.end()), this->commands.end());
}

const ListenedCommands& ListenedCommands::declare(const char* listener, ReplySocket socket,
                                                  std::vector<int> commands) {
    return registry().emplace_back(listener, socket, std::move(commands));
}

std::vector<const ListenedCommands*> ListenedCommands::declared() {
    std::vector<const ListenedCommands*> all;
    for (const ListenedCommands& d : registry()) all.push_back(&d);
    return all;
}

bool ListenedCommands::takes(int command) const {
    return std::binary_search(commands.begin(), commands.end(), command);
}
