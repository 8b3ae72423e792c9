#pragma once
// The newspaper: the listings of advertised road-side shop stacks that the server chooses, the
// discount offer, the refresh countdown of the cached pages and the sellers visited from them.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/NewspaperItem.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class NewspaperMng {
  public:
    // The countdown never goes below this; the cached pages are shown while it is above.
    static constexpr float kExpired = -5.0f;

    static NewspaperMng* shared();
    static void purge();
    ~NewspaperMng() = default;

    void requestShowShop();
    // Both take the reply's records over.
    void processGetNewspaperData(int refreshSeconds, std::vector<std::unique_ptr<NewspaperItem>> received);
    void processGetNewspaperAdsData(std::vector<std::unique_ptr<NewspaperAdsItem>> received);
    void updateTime(float dt);
    // Requests the newspaper's discount offers (21002).
    void requestPaperDiscountData();
    void requestShowGuiBuyDiscount(int index);
    void requestBuyDiscount(NewspaperAdsItem* offer);
    // The answer to the purchase (21003): a refusal takes the batch back and returns the rubies.
    void processBuyDiscount(int error);
    void dropBuyDiscount();
    // The seller's id when a visit to the listing's seller started; 0 otherwise.
    int gotoFriendFromItem(int index);
    bool isIdVisited(const NewspaperItem* listing) const;

    std::vector<NewspaperItem*> getListings() const { return rawPointers(listings); }
    std::vector<NewspaperAdsItem*> getOffers() const { return rawPointers(offers); }
    float getRefreshCountdown() const { return countdown; }
    // The listings and offers asked for and not answered yet.
    RequestsInFlight requests;

  private:
    NewspaperMng() = default;

    std::vector<std::unique_ptr<NewspaperItem>> listings;
    std::vector<std::unique_ptr<NewspaperAdsItem>> offers;
    float countdown = 0;
    NewspaperAdsItem* selectedOffer = nullptr;
    std::map<int, std::string> visitedSellers;
    // The purchases sent and not answered yet, in the order they went out.
    struct Purchase {
        std::string itemId;
        int count = 0;
        int price = 0;
    };
    std::deque<Purchase> purchases;

    static NewspaperMng* _newpaperMng;
};
