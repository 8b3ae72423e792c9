#pragma once
// The stand-in chat server: the same framing, handshake and login as the game server. It answers
// the login (checking the sign against the game server's accounts when told how), the unread count
// (23024), the guild's recent lines (23023) and the members online (23051), and relays a message
// (23022) to every connected member of the sender's guild as a chat push (23007); a member who logs
// in is announced to the others online (type 7), and one whose last connection ends as gone (type 8).
//
// Which guild a player belongs to is the game server's to say (setGuildDirectory): a request for
// another guild than the player's own gets nothing of it, and without a directory no guild exists.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/FrameServer.h"

namespace standin {

struct ChatLine {
    int senderId = 0;
    std::string message;
    int time = 0;
};

class ChatServerStandin : public FrameServer {
  public:
    // Error code of a refused login.
    static constexpr int kBadLogin = 1;
    // Lines kept per guild, and the longest message taken in bytes.
    static constexpr size_t kHistory = 50;
    static constexpr size_t kMessageBytes = 400;

    using SignCheck = std::function<bool(int userId, const std::string& sign)>;
    using GuildDirectory = std::function<int(int userId)>;

    ChatServerStandin();
    // The server thread uses this object's members: it stops before they go.
    ~ChatServerStandin() override;

    void setSignCheck(SignCheck check);
    void setGuildDirectory(GuildDirectory directory);
    // Seconds written on relayed lines; 0 means the machine's clock.
    void setClock(long long fixedSeconds) { fixedTime = fixedSeconds; }

    std::deque<ChatLine> history(int guildId) const;
    // Lines every guild's history begins with, as another client posted them, beyond the length this
    // server takes from a client: what a client must bear of a server that bounds nothing.
    void setOpeningLines(std::vector<ChatLine> opening);
    // The player logged in on a connection, 0 when none.
    int userOf(int connection) const;

  private:
    int guildOf(int userId) const;
    int now() const;
    // Connections in the same guild as `userId` but `except`, logged in; the caller holds usersMutex.
    std::vector<int> guildConnections(int userId, int except) const;

    mutable std::mutex usersMutex;
    std::map<int, int> userByConnection;
    // A guild's lines, the opening lines put in first; the caller holds usersMutex.
    std::deque<ChatLine>& linesOf(int guildId);
    std::map<int, std::deque<ChatLine>> lines;
    std::vector<ChatLine> openingLines;
    // Lines ever posted to a guild, and how many of its guild's lines a player has fetched: the
    // difference is the player's unread count.
    std::map<int, int> posted;
    std::map<int, int> seenUpTo;
    SignCheck signCheck;
    GuildDirectory directory;
    long long fixedTime = 0;
};

}  // namespace standin
