/*
 * Builds logo paths, such as guild/icon_guild_3.png for logo 3, and passes the guild's name
 * through guildnames on storing.
 */
#include "Game/Guild/ItemObjectGuild.h"

#include "Game/Guild/GuildNames.h"

std::string ItemObjectGuild::getNameAvatar(int logo) {
    return "guild/icon_guild_" + std::to_string(logo) + ".png";
}

std::string ItemObjectGuild::getNameGuild(bool shortForm) const {
    return shortForm ? guildnames::shortForm(nameGuild) : nameGuild;
}

void ItemObjectGuild::setNameGuild(const std::string& name) {
    nameGuild = guildnames::name(name);
}

void ItemObjectGuild::refresh(const ItemObjectGuild& other) {
    // Copied directly, as the other record's setter has already treated it.
    nameGuild = other.nameGuild;
    level = other.level;
    levelRequire = other.levelRequire;
    numMember = other.numMember;
}
