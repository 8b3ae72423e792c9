/*
 * Keeps the newspaper's state between the network replies and the screens. It owns the listings
 * and offers, while the cells and popups refer to them by index or raw pointer, so replacing a
 * list ends the life of everything handed out from it. A purchase is applied locally at once and
 * queued until its answer either confirms it or has it undone.
 */
#include "Game/Newspaper/NewspaperMng.h"

#include <algorithm>
#include <utility>

#include "Game/Friend/FriendMgr.h"
#include "Game/Newspaper/GUINewspaper.h"
#include "Game/Newspaper/net/SendGetDataNewspaper.h"
#include "Game/Newspaper/net/SendGetDataNewspaperAds.h"
#include "Game/Newspaper/net/SendRequestBuyDiscount.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/Shop/GuiBuyDiscount.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/MessageBox.h"

namespace {
GUINewspaper* screen() {
    return guiMgr ? guiMgr->newspaper : nullptr;
}
}  // namespace

NewspaperMng* NewspaperMng::_newpaperMng = nullptr;

NewspaperMng* NewspaperMng::shared() {
    if (!_newpaperMng) _newpaperMng = new NewspaperMng();
    return _newpaperMng;
}

// Deletes the listings and offers too, so pointers from getListings and getOffers must not be used
// afterwards. The next call of shared starts with an empty newspaper.
void NewspaperMng::purge() {
    delete _newpaperMng;
    _newpaperMng = nullptr;
}

// Cached pages are shown without asking the server while the countdown is above -5 and there are
// listings. The countdown starts at 0, so on the first call it is the empty list that causes the
// request. A refresh time of 60 keeps the pages for 65 seconds.
void NewspaperMng::requestShowShop() {
    if (countdown > kExpired && !listings.empty()) {
        if (screen()) screen()->show();
        return;
    }
    sendPacket<SendGetDataNewspaper>();
    requests.sent(cmd::kGetDataNewspaper);
}

void NewspaperMng::processGetNewspaperData(int refreshSeconds,
                                           std::vector<std::unique_ptr<NewspaperItem>> received) {
    countdown = static_cast<float>(refreshSeconds);
    // This destroys the previous listings, so the screen is given the new pointers right below,
    // before it is shown. An empty reply is stored too, which makes the next requestShowShop ask
    // again.
    listings = std::move(received);
    if (listings.empty()) eng::MessageBox::show("Du lieu sv tra ve trong!", "NewspaperData");
    if (screen()) {
        // These two vectors end with this block; only the records they point to live on.
        const std::vector<NewspaperAdsItem*> shownOffers = rawPointers(offers);
        const std::vector<NewspaperItem*> shownListings = rawPointers(listings);
        screen()->update(&shownOffers, &shownListings);
        screen()->show();
    }
}

void NewspaperMng::processGetNewspaperAdsData(std::vector<std::unique_ptr<NewspaperAdsItem>> received) {
    // The selected offer and the popup's offer are in the list about to be replaced.
    selectedOffer = nullptr;
    // The popup has to let go of its offer before the assignment below frees it.
    if (guiMgr && guiMgr->buyDiscount) guiMgr->buyDiscount->offersReplaced();
    offers = std::move(received);
    if (offers.empty()) eng::MessageBox::show("Du lieu sv ads tra ve trong!", "NewspaperAdsData");
}

// A step may overshoot, from -4.9 to -5.4 for instance; it is then set back to exactly -5, which
// requestShowShop counts as expired.
void NewspaperMng::updateTime(float dt) {
    if (countdown > kExpired) countdown -= dt;
    if (countdown < kExpired) countdown = kExpired;
}

void NewspaperMng::requestPaperDiscountData() {
    sendPacket<SendGetDataNewspaperAds>();
    requests.sent(cmd::kGetDataNewspaperAds);
}

// An index outside the current offers is ignored. For an offer already bought no popup opens and
// the newspaper stays visible.
void NewspaperMng::requestShowGuiBuyDiscount(int index) {
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    selectedOffer = offers[index].get();
    if (selectedOffer->getBought()) return;
    if (guiMgr && guiMgr->buyDiscount) guiMgr->buyDiscount->show(index);
    if (screen()) screen()->setVisible(false);
}

// Takes the rubies and hands over the batch before the server has answered. If checkUseGem refuses
// the price, nothing has been changed or sent.
void NewspaperMng::requestBuyDiscount(NewspaperAdsItem* offer) {
    if (!offer || !dataMgr) return;
    selectedOffer = offer;
    const int price = offer->getPrice();
    if (!dataMgr->checkUseGem(price, true)) return;
    dataMgr->addItemInventory(offer->getItemId(), offer->getNum(), false);
    dataMgr->addXu(-price);
    offer->setBought(true);
    // Kept as a copy, not as a pointer to the offer, because the offers may be replaced before the
    // answer comes. There must be one entry for each request sent, as answers are matched by order
    // alone.
    purchases.push_back(Purchase{offer->getItemId(), offer->getNum(), price});
    if (guiMgr && guiMgr->buyDiscount) guiMgr->buyDiscount->buySuccess();
    sendPacket<SendRequestBuyDiscount>();
}

// Each answer settles the oldest purchase, and error 0 simply lets it stand. An answer with no
// purchase waiting is ignored.
void NewspaperMng::processBuyDiscount(int error) {
    if (purchases.empty()) return;
    const Purchase purchase = purchases.front();
    purchases.pop_front();
    if (error == 0 || !dataMgr) return;
    eng::log("newspaper offer refused (error %d): %d %s and %d rubies given back", error, purchase.count,
             purchase.itemId.c_str(), purchase.price);
    // What was used of the batch since is not taken twice.
    const int held = dataMgr->getNumItemInventory(purchase.itemId);
    // Of a batch of 5 with 3 still held, only 3 are removed, so the stock does not fall below
    // zero. The rubies are given back in full.
    dataMgr->addItemInventory(purchase.itemId, -std::min(held, purchase.count), false);
    dataMgr->addXu(purchase.price);
    // Looks for the offer by item and price, since the list may be a new one by now. Only the
    // first match is reopened, and without a match nothing more is changed.
    for (const auto& offer : offers)
        if (offer->getBought() && offer->getItemId() == purchase.itemId &&
            offer->getPrice() == purchase.price) {
            offer->setBought(false);
            break;
        }
}

// An answer without its error byte tells nothing: the oldest purchase stands as it was made.
void NewspaperMng::dropBuyDiscount() {
    if (!purchases.empty()) purchases.pop_front();
}

// Both checks come before the newspaper is hidden, so a tap that leads nowhere leaves it on
// screen.
int NewspaperMng::gotoFriendFromItem(int index) {
    if (index < 0 || index >= static_cast<int>(listings.size())) return 0;
    const NewspaperItem* listing = listings[index].get();
    if (listing->count <= 0) return 0;
    if (screen()) screen()->setVisible(false);
    if (friendMgr) friendMgr->visitFriendFromId(listing->sellerId);
    if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->show();
    // One item is kept per seller: visiting seller 7 through item A and later through item B
    // leaves only B marked as visited.
    visitedSellers[listing->sellerId] = listing->itemId;
    return listing->sellerId;
}

bool NewspaperMng::isIdVisited(const NewspaperItem* listing) const {
    if (!listing) return false;
    auto it = visitedSellers.find(listing->sellerId);
    return it != visitedSellers.end() && it->second == listing->itemId;
}
