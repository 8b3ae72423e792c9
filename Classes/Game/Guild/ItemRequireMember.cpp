/*
 * Stores the requester's name through guildnames and tests the request's age.
 */
#include "Game/Guild/ItemRequireMember.h"

#include "Game.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildNames.h"
#include "Network/GameClock.h"

std::string ItemRequireMember::getNameUser(bool shortForm) const {
    return shortForm ? guildnames::shortForm(nameUser) : nameUser;
}

void ItemRequireMember::setNameUser(const std::string& name) {
    nameUser = guildnames::name(name);
}

bool ItemRequireMember::isExprired() const {
    const long long now = GameClock::now();
    // Widened before the addition, so the sum cannot overflow int. A request exactly at its limit
    // has not expired yet.
    return static_cast<long long>(timeRequest) + GuildConfig::share()->getTimeExpRequest() < now;
}
