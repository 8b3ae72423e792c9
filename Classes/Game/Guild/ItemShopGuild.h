#pragma once
// One slot of the guild shop: an offer (item, count, price, expiry, seller) or, among the player's
// own sale records, an offer with its buyer. A seller id of 0 means the slot holds no offer; a
// buyer id of 0 means not bought.
#include <string>

class MessageBuffer;

class ItemShopGuild {
  public:
    ItemShopGuild() = default;

    // Reads one entry of a shop reply: slot, item, count, price, expiry, then the seller (the guild's
    // offers) or the buyer (the player's own records): id, name, avatar.
    void readEntry(MessageBuffer& in, bool buyerForm);

    bool isBought() const { return uIdBuyer > 0; }
    bool isSold() const { return uIdSeller > 0; }
    // The player is the seller.
    bool isOwner() const;
    // The expiry is before the game clock.
    bool isExprired() const;
    // Empties the offer: item, count, price, expiry, seller and buyer ids; slot, avatars and names stay.
    void clean();
    void copyData(const ItemShopGuild& other) { *this = other; }

    // Names are kept cut to guildnames::kNameBytes and filtered; in the short form more than 8 bytes
    // are given as their first 9 bytes (the shop's cells show them whole, fitted to their room).
    std::string getNameSeller(bool shortForm = true) const;
    std::string getNameBuyer(bool shortForm = true) const;
    void setNameSeller(const std::string& name);
    void setNameBuyer(const std::string& name);

    int slot = 0;
    std::string itemId;
    int num = 0;
    int price = 0;
    int timeExpired = 0;
    int uIdSeller = 0;
    std::string avatarSeller;
    std::string avatarBuyer;
    int uIdBuyer = 0;

  private:
    std::string nameSeller;
    std::string nameBuyer;
};
