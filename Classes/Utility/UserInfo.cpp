/*
 * Holds a player's profile, balances and ticket counts, filled from a server reply, a friend
 * entry, a social profile or another UserInfo. Each source overwrites only the fields it carries,
 * so the others keep their earlier values. Tickets are counted by numeric kind, and the ticket
 * tables turn item ids into those kinds.
 */
#include "Utility/UserInfo.h"

#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Utility/AnimalTicketConfig.h"
#include "Utility/FriendObj.h"
#include "Utility/TicketConfig.h"
#include "engine/base/Log.h"

namespace {

// -1 is the kind of an item id the ticket tables do not know.
void addKind(std::map<int, int>& counts, int kind, int n) {
    // The sum saturates, so 2147483647 plus 1 stays 2147483647; a kind not counted yet starts from
    // 0.
    if (kind != -1) sat::addTo(counts[kind], n);
}

// Looks up without inserting, so a read adds no entry; kind -1, which addKind() skips, reads as 0.
int countOfKind(const std::map<int, int>& counts, int kind) {
    auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

void UserInfo::updateXu() {
    if (xu < 0) xu = 0;
}

int UserInfo::getXu() {
    updateXu();
    return xu;
}

void UserInfo::setXu(int value) {
    xu = value;
    updateXu();
}

void UserInfo::updateSocialInfo(const std::string& name, const std::string& picture) {
    userName = name;
    avatar = picture;
}

void UserInfo::addTicket(const std::string& itemId, int n) {
    addKind(tickets, TicketConfig::share()->getId(itemId), n);
}

int UserInfo::getTicket(const std::string& itemId) const {
    return countOfKind(tickets, TicketConfig::share()->getId(itemId));
}

void UserInfo::addAnimalTicket(const std::string& itemId, int n) {
    addKind(animalTickets, AnimalTicketConfig::share()->getId(itemId), n);
}

int UserInfo::getAnimalTicket(const std::string& itemId) const {
    return countOfKind(animalTickets, AnimalTicketConfig::share()->getId(itemId));
}

// Replaces both sets of counts. Kinds start at 1 and arrays at 0, so counts[0] becomes the count
// of kind 1. These kinds must match the ids in the ticket tables, or getTicket() will not find
// them.
void UserInfo::setTickets(const int (&counts)[4], const int (&animalCounts)[2]) {
    tickets.clear();
    animalTickets.clear();
    for (int kind = 1; kind <= 4; ++kind) tickets[kind] = counts[kind - 1];
    for (int kind = 1; kind <= 2; ++kind) animalTickets[kind] = animalCounts[kind - 1];
}

// Carries over balances, progress and payment fields, but neither identity nor tickets.
void UserInfo::copyData(UserInfo* from) {
    gold = from->gold;
    // Reading through getXu() also raises a negative balance in the source to 0, so the source
    // cannot be const.
    xu = from->getXu();
    level = from->level;
    exp = from->exp;
    friendlyPoint = from->friendlyPoint;
    payId = from->payId;
    payName = from->payName;
    voted = from->voted;
}

void UserInfo::setData(const CmdReceiveGetPlayerInfo* reply) {
    gold = reply->gold;
    xu = reply->ruby;
    // Levels start at 1: the level-up walks the table up from the level held, which one below would
    // never reach.
    if (reply->level >= 1)
        level = reply->level;
    else
        eng::log("player level %d refused, %d kept", reply->level, level);
    exp = reply->exp;
    payId = reply->paymentId;
    payName = reply->paymentName;
    voted = reply->voted;
    farmName = reply->farmName;
    setTickets(reply->tickets, reply->animalTickets);
    avatar = reply->avatar;
    visitFacebook = reply->visitByFacebook != 0;
    friendlyPoint = reply->friendlyPoints;
    // The ruby count was stored as sent; a negative one becomes 0 here.
    updateXu();
}

void UserInfo::setData(const FriendObj* entry) {
    uId = entry->uid;
    level = entry->level;
    farmName = entry->farmName;
    userName = entry->name;
    avatar = entry->avatar;
}

void UserInfo::setData(const ReceiveGetSocialPlayerInfo* profile) {
    uId = profile->userId;
    farmName = profile->farmName;
    level = profile->level;
    avatar = profile->avatar;
    userName = profile->userName;
    visitFacebook = profile->visitFacebook;
    idFacebook = profile->facebookId;
}

// Writes the same five fields that setData() reads from a FriendObj, so they survive a round trip.
void UserInfo::copyDataToFriendObj(FriendObj* entry) const {
    entry->uid = uId;
    entry->level = level;
    entry->farmName = farmName;
    entry->name = userName;
    entry->avatar = avatar;
}
