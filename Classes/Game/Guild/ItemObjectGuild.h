#pragma once
// One guild of the guild list: id, logo number, member count, guild level (which sets the member
// limit), the player level required to join, and its name, stored through the chat word filter.
#include <string>

class ItemObjectGuild {
  public:
    ItemObjectGuild() = default;

    // "guild/icon_guild_" + logo + ".png".
    static std::string getNameAvatar(int logo);
    std::string getNameAvatar() const { return getNameAvatar(idLogo); }
    // With shortForm, a name of more than 8 bytes is given as its first 9 bytes.
    std::string getNameGuild(bool shortForm = false) const;
    void setNameGuild(const std::string& name);
    std::string getIdGuildStr() const { return std::to_string(idGuild); }
    // Takes name, level, required level and member count of another record; id and logo stay.
    void refresh(const ItemObjectGuild& other);

    int idGuild = 0;
    int idLogo = 0;
    int numMember = 0;
    int level = 0;
    int levelRequire = 0;

  private:
    std::string nameGuild;
};
