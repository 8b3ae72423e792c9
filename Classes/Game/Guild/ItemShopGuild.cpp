/*
 * Reads shop entries from the buffer and answers whether an offer is the player's own or has run
 * out. Both reply forms share one layout; buyerForm decides which party the last three fields
 * fill, and the other party's fields keep their values.
 */
#include "Game/Guild/ItemShopGuild.h"

#include "Game.h"
#include "Game/Guild/GuildNames.h"
#include "Network/GameClock.h"
#include "Network/packet/MessageBuffer.h"
#include "Utility/DataMgr.h"

void ItemShopGuild::readEntry(MessageBuffer& in, bool buyerForm) {
    slot = in.getInt();
    itemId = in.getString();
    num = in.getInt();
    price = in.getInt();
    timeExpired = in.getInt();
    // Read into locals because the order on the wire is the same for either party.
    const int user = in.getInt();
    const std::string name = in.getString();
    const std::string avatar = in.getString();
    if (buyerForm) {
        uIdBuyer = user;
        setNameBuyer(name);
        avatarBuyer = avatar;
    } else {
        uIdSeller = user;
        setNameSeller(name);
        avatarSeller = avatar;
    }
}

bool ItemShopGuild::isOwner() const {
    // Without dataMgr no offer counts as the player's own.
    return dataMgr && uIdSeller == dataMgr->getMyInfo()->getUId();
}

bool ItemShopGuild::isExprired() const {
    const long long now = GameClock::now();
    // An offer with expiry 1000 still stands at second 1000 and is expired at 1001.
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

std::string ItemShopGuild::getNameSeller(bool shortForm) const {
    return shortForm ? guildnames::shortForm(nameSeller) : nameSeller;
}
std::string ItemShopGuild::getNameBuyer(bool shortForm) const {
    return shortForm ? guildnames::shortForm(nameBuyer) : nameBuyer;
}

void ItemShopGuild::setNameSeller(const std::string& name) {
    nameSeller = guildnames::name(name);
}

void ItemShopGuild::setNameBuyer(const std::string& name) {
    nameBuyer = guildnames::name(name);
}
