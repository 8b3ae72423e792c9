#include "Game/Guild/ItemRequireMember.h"

#include "Game.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildNames.h"

std::string ItemRequireMember::getNameUser(bool shortForm) const {
    return shortForm ? guildnames::shortForm(nameUser) : nameUser;
}

void ItemRequireMember::setNameUser(const std::string& name) {
    nameUser = guildnames::name(name);
}

bool ItemRequireMember::isExprired() const {
    const long long now = game ? game->getCurrentTime() : 0;
    return static_cast<long long>(timeRequest) + GuildConfig::share()->getTimeExpRequest() < now;
}
