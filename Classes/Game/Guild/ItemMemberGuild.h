#pragma once
// One member of a guild: level, avatar, role (1 leader, 2 member), a value the member list carries
// and no guild operation reads, user id, the chat's online flag and the name (chat-filtered).
#include <string>

class ItemMemberGuild {
  public:
    static constexpr int kLeader = 1;
    static constexpr int kMember = 2;

    ItemMemberGuild() = default;

    const std::string& getNameUser() const { return nameUser; }
    void setNameUser(const std::string& name);
    // The localised text of "text_role_guild_" + role.
    std::string getRoleStr() const;

    int level = 0;
    std::string avatar;
    int role = 0;
    int extraValue = 0;
    int uId = 0;
    bool isOnline = false;

  private:
    std::string nameUser = "name";
};
