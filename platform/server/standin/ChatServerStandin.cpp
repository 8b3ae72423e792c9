/*
 * Keeps the logged-in connections and the guilds' chat lines, and answers requests through
 * handlers that the constructor registers. A login ties a connection to a user; the later requests
 * look that entry up first, so a connection without a login gets no answer to them. Guild
 * membership is asked of the directory each time and not stored. usersMutex guards the shared
 * maps, and pushes go out after it is released, to connections gathered while it was held.
 */
#include "server/standin/ChatServerStandin.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <vector>

namespace standin {

namespace {
constexpr int kCameOnline = 7;
constexpr int kWentOffline = 8;
constexpr int kChatMessage = 0;

// One layout serves relayed lines, history records and the online and offline notices; the notices
// carry an empty message.
Bytes recordBody(int sender, int type, const std::string& message, int time) {
    return WireWriter().i32(sender).u8(type).text("").text(message).i32(time).bytes();
}
}  // namespace

// Reaches only guilds whose history has not begun, since linesOf copies these lines once, when it
// first makes a guild's entry.
void ChatServerStandin::setOpeningLines(std::vector<ChatLine> opening) {
    std::lock_guard<std::mutex> lock(usersMutex);
    openingLines = std::move(opening);
}

std::deque<ChatLine>& ChatServerStandin::linesOf(int guildId) {
    auto found = lines.find(guildId);
    if (found != lines.end()) return found->second;
    // posted rises with each opening line, so three of them start the guild at 3 and later
    // messages count on from there.
    std::deque<ChatLine>& held = lines[guildId];
    for (const ChatLine& line : openingLines) {
        held.push_back(line);
        ++posted[guildId];
    }
    return held;
}

void ChatServerStandin::setSignCheck(SignCheck check) {
    std::lock_guard<std::mutex> lock(usersMutex);
    signCheck = std::move(check);
}

void ChatServerStandin::setGuildDirectory(GuildDirectory lookup) {
    std::lock_guard<std::mutex> lock(usersMutex);
    directory = std::move(lookup);
}

// 0 means no guild. This runs with usersMutex held, which is not recursive, so the directory must
// not call back into userOf, history or the setters that lock it.
int ChatServerStandin::guildOf(int userId) const {
    return directory && userId ? directory(userId) : 0;
}

int ChatServerStandin::now() const {
    return static_cast<int>(fixedTime ? fixedTime : static_cast<long long>(std::time(nullptr)));
}

int ChatServerStandin::userOf(int connection) const {
    std::lock_guard<std::mutex> lock(usersMutex);
    auto it = userByConnection.find(connection);
    return it == userByConnection.end() ? 0 : it->second;
}

// Gives a copy and does not go through linesOf: a guild nobody has asked about or written to shows
// as empty, even when opening lines are set.
std::deque<ChatLine> ChatServerStandin::history(int guildId) const {
    std::lock_guard<std::mutex> lock(usersMutex);
    auto it = lines.find(guildId);
    return it == lines.end() ? std::deque<ChatLine>{} : it->second;
}

std::vector<int> ChatServerStandin::guildConnections(int userId, int except) const {
    std::vector<int> found;
    const int guild = guildOf(userId);
    if (!guild) return found;
    for (const auto& [connection, user] : userByConnection)
        if (connection != except && guildOf(user) == guild) found.push_back(connection);
    return found;
}

ChatServerStandin::~ChatServerStandin() {
    stop();
}

ChatServerStandin::ChatServerStandin() {
    on(0, [](FrameServer& s, const Request& r) { s.reply(r, {0, 0, WireWriter().text("").bytes()}); });
    on(1, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int userId = in.i32();
        const std::string sign = in.text();
        std::vector<int> others;
        {
            std::lock_guard<std::mutex> lock(usersMutex);
            // User ids must be above 0 because userOf gives 0 for a connection with no login.
            // Without a sign check any sign passes.
            if (!in.ok() || userId <= 0 || (signCheck && !signCheck(userId, sign))) {
                s.reply(r, {1, kBadLogin, {}});
                return;
            }
            userByConnection[r.connection] = userId;
            others = guildConnections(userId, r.connection);
        }
        s.reply(r, {1, 0, {}});
        for (int connection : others)
            s.push({23007, 0, recordBody(userId, kCameOnline, "", now())}, {}, connection);
    });
    // A player is offline once no connection of theirs is left.
    onClose([this](FrameServer& s, int closed) {
        std::vector<int> others;
        int userId = 0;
        {
            std::lock_guard<std::mutex> lock(usersMutex);
            auto it = userByConnection.find(closed);
            // A connection that never logged in closes without a notice.
            if (it == userByConnection.end()) return;
            userId = it->second;
            userByConnection.erase(it);
            for (const auto& entry : userByConnection)
                if (entry.second == userId) return;
            others = guildConnections(userId, closed);
        }
        for (int connection : others)
            s.push({23007, 0, recordBody(userId, kWentOffline, "", now())}, {}, connection);
    });
    // The count, the history and the online list answer only for the player's own guild.
    on(23024, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int guild = in.i32();
        std::lock_guard<std::mutex> lock(usersMutex);
        auto user = userByConnection.find(r.connection);
        if (user == userByConnection.end()) return;
        int count = 0;
        // Lines already dropped from the history do not count: with 60 posted, none seen and 50
        // held, the answer is 50.
        if (guild && guild == guildOf(user->second))
            count = std::min(posted[guild] - seenUpTo[user->second], static_cast<int>(linesOf(guild).size()));
        s.reply(r, {23024, 0, WireWriter().i32(count).bytes()});
    });
    on(23023, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int guild = in.i32();
        std::lock_guard<std::mutex> lock(usersMutex);
        auto user = userByConnection.find(r.connection);
        if (user == userByConnection.end()) return;
        WireWriter out;
        if (!guild || guild != guildOf(user->second)) {
            out.i16(0);
        } else {
            const std::deque<ChatLine>& held = linesOf(guild);
            out.i16(static_cast<int>(held.size()));
            for (const ChatLine& line : held)
                out.raw(recordBody(line.senderId, kChatMessage, line.message, line.time));
            // Fetching marks everything as read: with posted at 12 the player's mark becomes 12,
            // and the next count is 0 until another line comes.
            seenUpTo[user->second] = posted[guild];
        }
        s.reply(r, {23023, 0, out.bytes()});
    });
    on(23051, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int guild = in.i32();
        std::lock_guard<std::mutex> lock(usersMutex);
        auto user = userByConnection.find(r.connection);
        if (user == userByConnection.end()) return;
        // The set lists a player with two connections once, in ascending id order.
        std::set<int> online;
        if (guild && guild == guildOf(user->second))
            for (const auto& entry : userByConnection)
                if (guildOf(entry.second) == guild) online.insert(entry.second);
        WireWriter out;
        out.i16(static_cast<int>(online.size()));
        for (int id : online) out.i32(id);
        s.reply(r, {23051, 0, out.bytes()});
    });
    on(23022, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const std::string message = in.text();
        std::vector<int> targets;
        int sender = 0;
        int time = now();
        {
            std::lock_guard<std::mutex> lock(usersMutex);
            auto user = userByConnection.find(r.connection);
            // A message that is empty, too long, unreadable or sent before login is dropped
            // without a reply.
            if (user == userByConnection.end() || !in.ok() || message.empty() ||
                message.size() > kMessageBytes)
                return;
            sender = user->second;
            const int guild = guildOf(sender);
            if (!guild) return;
            std::deque<ChatLine>& held = linesOf(guild);
            // When a line is pushed out of the history, posted still rises, because the unread
            // count is a difference of running totals, not of list lengths.
            held.push_back({sender, message, time});
            if (held.size() > kHistory) held.pop_front();
            ++posted[guild];
            // The sender's own connections are included, so the sender gets the line by push as
            // well; the request itself has no reply.
            for (const auto& [connection, member] : userByConnection)
                if (guildOf(member) == guild) targets.push_back(connection);
        }
        const Bytes body = recordBody(sender, kChatMessage, message, time);
        for (int connection : targets) s.push({23007, 0, body}, {}, connection);
    });
}

}  // namespace standin
