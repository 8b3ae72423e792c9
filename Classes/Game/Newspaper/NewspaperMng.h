#pragma once
// The newspaper: the listings of advertised road-side shop stacks that the server chooses, the
// discount offer, the refresh countdown of the cached pages and the sellers visited from them.
#include <map>
#include <string>
#include <vector>

class NewspaperAdsItem;
class NewspaperItem;

class NewspaperMng {
  public:
    // The countdown never goes below this; the cached pages are shown while it is above.
    static constexpr float kExpired = -5.0f;

    static NewspaperMng* shared();
    static void purge();
    ~NewspaperMng();

    void requestShowShop();
    void processGetNewspaperData(int refreshSeconds, const std::vector<NewspaperItem*>& received);
    void processGetNewspaperAdsData(const std::vector<NewspaperAdsItem*>& received);
    void updateTime(float dt);
    // Requests the newspaper's discount offers (21002).
    void requestPaperDiscountData();
    void requestShowGuiBuyDiscount(int index);
    void requestBuyDiscount(NewspaperAdsItem* offer);
    // The seller's id when a visit to the listing's seller started; 0 otherwise.
    int gotoFriendFromItem(int index);
    bool isIdVisited(const NewspaperItem* listing) const;

    const std::vector<NewspaperItem*>& getListings() const { return *listings; }
    const std::vector<NewspaperAdsItem*>& getOffers() const { return *offers; }
    float getRefreshCountdown() const { return countdown; }
    NewspaperAdsItem* getSelectedOffer() const { return selectedOffer; }

  private:
    NewspaperMng();

    std::vector<NewspaperItem*>* listings;
    std::vector<NewspaperAdsItem*>* offers;
    float countdown = 0;
    NewspaperAdsItem* selectedOffer = nullptr;
    std::map<int, std::string>* visitedSellers;

    static NewspaperMng* _newpaperMng;
};
