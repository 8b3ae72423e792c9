#pragma once
// A player's request to join the own guild, as its leader holds it: level, user id, avatar, the
// game-clock second of the request and the name (chat-filtered).
#include <string>

class ItemRequireMember {
  public:
    ItemRequireMember() = default;

    // In the short form a name of more than 8 bytes is given as its first 9 bytes; the rows show it
    // whole, fitted to their room.
    std::string getNameUser(bool shortForm = true) const;
    void setNameUser(const std::string& name);
    // Older than the guild settings' request lifetime by the game clock.
    bool isExprired() const;

    int level = 0;
    int uId = 0;
    std::string avatar;
    int timeRequest = 0;

  private:
    std::string nameUser;
};
