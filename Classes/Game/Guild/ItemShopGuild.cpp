#include "Game/Guild/ItemShopGuild.h"

#include "Game.h"
#include "Game/Guild/GuildNames.h"
#include "Utility/DataMgr.h"

bool ItemShopGuild::isOwner() const { return dataMgr && uIdSeller == dataMgr->getMyInfo()->getUId(); }

bool ItemShopGuild::isExprired() const {
    const long long now = game ? game->getCurrentTime() : 0;
    return timeExpired < now;
}

void ItemShopGuild::clean() {
    itemId.clear();
    num = 0;
    price = 0;
    timeExpired = 0;
    uIdSeller = 0;
    uIdBuyer = 0;
}

std::string ItemShopGuild::getNameSeller() const { return guildnames::shortForm(nameSeller); }
std::string ItemShopGuild::getNameBuyer() const { return guildnames::shortForm(nameBuyer); }

void ItemShopGuild::setNameSeller(const std::string& name) {
    nameSeller = name;
    guildnames::filter(nameSeller);
}

void ItemShopGuild::setNameBuyer(const std::string& name) {
    nameBuyer = name;
    guildnames::filter(nameBuyer);
}
