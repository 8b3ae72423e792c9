/*
 * Passes names through guildnames on storing and looks up the role's text, role 1 under
 * text_role_guild_1.
 */
#include "Game/Guild/ItemMemberGuild.h"

#include "Game/Guild/GuildNames.h"
#include "Utility/CCLocalizedString.h"

void ItemMemberGuild::setNameUser(const std::string& name) {
    nameUser = guildnames::name(name);
}

std::string ItemMemberGuild::getRoleStr() const {
    return CCLocalizedString(("text_role_guild_" + std::to_string(role)).c_str());
}
