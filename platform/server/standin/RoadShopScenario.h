#pragma once
// The stand-in game server's road-side shops and newspaper: the stand of each owner (11002), the buys
// from another player's stand and from the built-in neighbour's (11003, 11010: refused once a slot is
// free or sold), the owner's own changes (11001, 11004 to 11008), the newspaper's listings (21001) and
// its discount offer (21002), and the push of a sold slot (11009). Installed after the farm scenario,
// it replaces that scenario's empty stand.
//
// What the client pays and gets goes through the server state: the stock put on sale leaves the
// storage, a buy costs its gold and brings its stack, the sold slot's gold is collected, taking a
// stock off, an advert bought and a new slot cost their rubies, the discount its rubies for its items;
// the stands, their advert wait and the offer are kept with the rest of the state.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct StandSlot {
    std::string item;
    int count = 0;
    int price = 0;
    bool advertised = false;
    bool sold = false;
    int buyerId = 0;
    std::string buyerName{};
    std::string buyerAvatar{};
    int advertSecondsLeft = 0;
};

struct PaperListing {
    std::string item;
    int count = 0;
    int price = 0;
    int sellerId = 0;
    std::string sellerName;
    std::string sellerPicture;
    bool needsHelp = false;
    int level = 0;
};

struct PaperOffer {
    std::string item;
    int count = 0;
    int percent = 100;
    bool bought = false;
};

class RoadShopScenario {
  public:
    // Error code of a buy that came too late (the slot is free or sold).
    static constexpr int kAlreadyBought = 1;
    // Error code of a buy the player cannot pay.
    static constexpr int kCannotPay = 2;
    // The rubies of taking a stock off sale, of an advert bought before its wait ends, of a new slot.
    static constexpr int kRemoveRuby = 1;
    static constexpr int kBuyAdsRuby = 1;
    static constexpr int kBuySlotRuby = 5;
    // User id of the built-in neighbour farm.
    static constexpr int kNeighbourId = 1;

    // Registers the commands; the scenario must outlive the server. `ownId` is the player whose own
    // stand the owner's commands change.
    void install(GameServerStandin& server, int ownId);

    void setStand(int owner, const std::vector<StandSlot>& slots, int freeAdSeconds = 0);
    std::vector<StandSlot> stand(int owner) const;
    void setNewspaper(int refreshSeconds, const std::vector<PaperListing>& listings);
    void setOffer(const PaperOffer& offer);

    // Someone bought a slot of the own stand.
    void pushSold(GameServerStandin& server, int slot, int buyerId, const std::string& name,
                  const std::string& avatar);

    static Bytes shopBody(int freeAdSeconds, const std::vector<StandSlot>& slots);
    static Bytes newspaperBody(int refreshSeconds, const std::vector<PaperListing>& listings);
    static Bytes offerBody(const PaperOffer& offer);
    static Bytes soldBody(int slot, int buyerId, const std::string& name, const std::string& avatar);

  private:
    void onBuy(FrameServer& s, const Request& r, int owner, int slot, bool boughtWithRuby);
    StandSlot* slotOf(int owner, int slot);

    // Takes the rubies from the player who sent the request; false when there are too few.
    bool pay(const Request& r, int rubies);

    GameServerStandin* server = nullptr;
    mutable std::mutex mutex;
    int own = 0;
    std::map<int, std::vector<StandSlot>> stands;
    std::map<int, int> cooldowns;
    int refresh = 60;
    std::vector<PaperListing> paper;
    PaperOffer offer;
};

}  // namespace standin
