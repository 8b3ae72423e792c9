/*
 * Holds the slots of the stand on screen, the player's own or another farm's, and turns the
 * player's actions into record changes, redraws and packets. Stand data is asked for per owner,
 * matched to its request in order of asking, and then replaces the slots as a whole. Buying waits
 * for the server's result before gold and items change, while selling, collecting, removing and
 * advertising change the local state at once and send a packet. The timer step polls another
 * farm's stand and runs down the wait for the free advert.
 */
#include "Game/RoadShop/RoadShopMng.h"

#include <utility>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Deco/RoadShopModel.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Newspaper/net/SendRequestBuyAds.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GUIEditSale.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/net/SendGetShopData.h"
#include "Game/RoadShop/net/SendRequestBuyNPCShop.h"
#include "Game/RoadShop/net/SendRequestBuyRoadsideItem.h"
#include "Game/RoadShop/net/SendRequestCreateAd.h"
#include "Game/RoadShop/net/SendRequestExpandShop.h"
#include "Game/RoadShop/net/SendRequestGetSoldItemMoney.h"
#include "Game/RoadShop/net/SendRequestPutOnShop.h"
#include "Game/RoadShop/net/SendRequestRemoveSellingItem.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

using eng::Point;

namespace {

// Null while there is no GUI manager or stand screen; the callers check it, so the records can
// change without a screen.
GUIRoadShop* stand() {
    return guiMgr ? guiMgr->roadShop : nullptr;
}

// Null when no world is loaded or the world's stand is not a RoadShopModel.
RoadShopModel* standBuilding() {
    GameWorld* world = GameWorld::current();
    return world ? dynamic_cast<RoadShopModel*>(world->getRoadShopModel()) : nullptr;
}

// 0 stands for no farm being shown.
int shownOwnerId() {
    UserInfo* shown = dataMgr ? dataMgr->getCurrentInfo() : nullptr;
    return shown ? shown->getUId() : 0;
}

}  // namespace

RoadShopMng* RoadShopMng::instance = nullptr;

RoadShopMng* RoadShopMng::shared() {
    if (!instance) instance = new RoadShopMng();
    return instance;
}

void RoadShopMng::purge() {
    delete instance;
    instance = nullptr;
}

RoadShopMng::~RoadShopMng() {
    clearSlots();
}

void RoadShopMng::clearSlots() {
    slots.clear();
}

// Slot numbers also come from packets and callbacks, so one out of range gives null instead of
// reading past the list. The pointer is lost when the slots are replaced.
RoadShopItem* RoadShopMng::getShopItem(int slot) const {
    if (slot < 0 || slot >= getCountOfSlot()) return nullptr;
    return slots[slot].get();
}

// Both parts are needed: the farm can change before its stand arrives, and onFriendShop is set
// when the stand data is processed.
bool RoadShopMng::isOnFriendShop() const {
    return !Game::isMyFarm() && onFriendShop;
}

// Replies are matched to owners purely by order, so each request adds one entry and each answer
// must take one off.
void RoadShopMng::requestShopData(int ownerId) {
    sendPacket<SendGetShopData>(ownerId);
    askedOwners.push_back(ownerId);
}

// Takes off the oldest owner without using a reply. With 7 and 9 waiting, a failed answer for 7
// that was not taken off would make the stand of 9 count as that of 7.
void RoadShopMng::forgetShopReply() {
    if (!askedOwners.empty()) askedOwners.pop_front();
}

void RoadShopMng::processShopReply(int freeAdSeconds, std::vector<std::unique_ptr<RoadShopItem>> received) {
    // A reply nobody here asked for would fill the stand on screen with slots of no farm.
    if (askedOwners.empty()) {
        eng::log("stand answers no request, dropped");
        return;
    }
    const int owner = askedOwners.front();
    askedOwners.pop_front();
    if (owner != shownOwnerId()) {
        eng::log("stand of %d came after its farm was left, dropped", owner);
        return;
    }
    // The scroll is kept when the same other farm's stand is refreshed, as the poll does, and not
    // for a newly visited farm or the own one.
    processGetShopData(freeAdSeconds, std::move(received), owner == heldOwner && !Game::isMyFarm());
}

void RoadShopMng::processGetShopData(int freeAdSeconds, std::vector<std::unique_ptr<RoadShopItem>> received,
                                     bool keepScroll) {
    cooldown = static_cast<float>(freeAdSeconds);
    UserInfo* shown = dataMgr ? dataMgr->getCurrentInfo() : nullptr;
    if (stand() && shown) stand()->setName(shown->getFarmName());
    // The old records are destroyed here, so no record pointer may be kept across a reply. The
    // screen is updated afterwards because it has to show the new slots.
    slots = std::move(received);
    if (stand()) stand()->updateSlots(keepScroll);
    checkNotifyOnRoadShop();
    if (stand()) stand()->updateFriendButton();
    npcShop = false;
    if (dataMgr && dataMgr->isMyFarm()) {
        onFriendShop = false;
    } else {
        onFriendShop = true;
        npcShop = shown && shown->isNPC();
    }
    // The next poll counts a full interval from this reply, and clearing visitPending lets
    // gotoFriend start another visit.
    pollTimer = 0;
    visitPending = false;
    heldOwner = shownOwnerId();
}

// On the own farm one sold slot is enough to light the mark, as there is gold to collect. On
// another farm it takes one slot that still has something for sale.
void RoadShopMng::checkNotifyOnRoadShop() {
    RoadShopModel* building = standBuilding();
    if (!building) return;
    const bool own = Game::isMyFarm();
    bool on = false;
    for (const std::unique_ptr<RoadShopItem>& slot : slots) {
        if (own ? slot->sold : (slot->count > 0 && !slot->sold)) {
            on = true;
            break;
        }
    }
    if (on)
        building->notifyHasSoldItem();
    else
        building->removeNotifySoldItem();
}

void RoadShopMng::notifyOtherBuy(char slot, int buyerId, const std::string& buyerName,
                                 const std::string& buyerAvatar) {
    // The push is about the own stand: while another farm's stand is held it must not mark that one.
    if (isOnFriendShop() || !Game::isMyFarm()) return;
    RoadShopItem* record = getShopItem(slot);
    if (!record) return;
    record->sold = true;
    record->buyerId = buyerId;
    record->buyerName = buyerName;
    record->buyerAvatar = buyerAvatar;
    refreshSlot(slot);
    if (RoadShopModel* building = standBuilding()) building->notifyHasSoldItem();
}

// The slot is remembered because the missing-gold dialog's callback doesn't carry it.
void RoadShopMng::processBuyItem(char slot) {
    pendingBuySlot = slot;
    RoadShopItem* record = getShopItem(slot);
    if (!record || record->count <= 0) return;
    tryBuy(slot, false);
}

// Runs the whole check again after the dialog's purchase, since the record, the gold or the
// storage may have changed meanwhile.
void RoadShopMng::onDoMissItemListener(std::map<std::string, int>) {
    tryBuy(static_cast<char>(pendingBuySlot), true);
}

// Checks gold first, then storage, and sends the request only if both suffice. Nothing is charged
// or stored here; processResultBuyItem does that when the answer comes.
void RoadShopMng::tryBuy(char slot, bool boughtWithRuby) {
    RoadShopItem* record = getShopItem(slot);
    if (!record || !dataMgr) return;
    if (dataMgr->getMyInfo()->getGold() < record->price) {
        if (guiMgr && guiMgr->infoItemMiss) {
            // After a ruby purchase a second shortfall opens the dialog without a listener.
            guiMgr->infoItemMiss->setEventMissItemListener(boughtWithRuby ? nullptr : this);
            guiMgr->infoItemMiss->initWithDataMiss({{"gold", record->price}});
        }
        return;
    }
    if (!dataMgr->canAddItemInventory(record->itemId, record->count)) {
        if (guiMgr && guiMgr->fullInventory && config)
            guiMgr->fullInventory->showWithType(config->isItemInSilo(record->itemId));
        return;
    }
    slotBuying = slot;
    // Ties the dialog's purchase to this slot so that a refusal can undo it. A plain buy erases an
    // older entry, which would otherwise be undone for the wrong attempt.
    if (MissPurchase::underWay().empty())
        goldBought.erase(slot);
    else
        goldBought[slot] = MissPurchase::underWay();
    if (npcShop)
        sendPacket<SendRequestBuyNPCShop>(slot, boughtWithRuby);
    else
        sendPacket<SendRequestBuyRoadsideItem>(shownOwnerId(), slot, boughtWithRuby);
}

// The remembered purchase is taken out of the map before the result is looked at, so it can't be
// undone a second time by a later answer for the slot.
void RoadShopMng::processResultBuyItem(char slot, int error) {
    slotBuying = -1;
    MissPurchase bought;
    if (auto it = goldBought.find(slot); it != goldBought.end()) {
        bought = it->second;
        goldBought.erase(it);
    }
    RoadShopItem* record = getShopItem(slot);
    if (error != 0) {
        // The gold was to be taken with the server's yes: only the dialog's purchase is undone.
        bought.undo();
        if (effMgr) {
            eng::Size visible = eng::Director::getInstance()->getVisibleSize();
            effMgr->addEffText(Point(visible.width / 2, visible.height / 2),
                               CCLocalizedString("text_some_one_bought_item", "text_some_one_bought_item"),
                               3);
        }
    } else if (record && record->count > 0 && dataMgr) {
        Point at = slotPoint(slot);
        dataMgr->addGold(sat::neg(record->price));
        // The server has delivered the stack: it is stored even if the storage filled up meanwhile.
        dataMgr->addItemInventory(record->itemId, record->count, false);
        if (effMgr) {
            effMgr->addEffUseItem(at, "gold", sat::neg(record->price), 0, 3);
            effMgr->addEffHarvest(at, record->itemId, record->count, 0, nullptr, 0);
        }
    }
    if (!record) return;
    // Done after a refusal too, where the message tells that someone else bought the item. It
    // comes after the block above, which still needs the item id and count that clean() wipes.
    record->clean();
    refreshSlot(slot);
    checkNotifyOnRoadShop();
}

// The gold is credited before the request goes out, without waiting for an answer. Cleaning the
// record then frees the slot, and the notification is worked out again in case other sold slots
// remain.
void RoadShopMng::processGetSoldItem(char slot) {
    RoadShopItem* record = getShopItem(slot);
    if (!record || !dataMgr) return;
    Point at = slotPoint(slot);
    dataMgr->addGold(record->price);
    AchivementMgr::getInstance()->updateAchivement(2, record->price, -1);
    if (effMgr) effMgr->addEffHarvest(at, "gold", record->price, 0, nullptr, 0);
    record->clean();
    refreshSlot(slot);
    checkNotifyOnRoadShop();
    sendPacket<SendRequestGetSoldItemMoney>(slot);
}

void RoadShopMng::startAdvert(RoadShopItem* record) {
    record->setTimeAdsLeft(RoadShopItem::kAdvertSeconds);
    useAds();
    AchivementMgr::getInstance()->updateAchivement(13, 1, -1);
}

// The advert wish counts only if a free advert is available now. Asking for one during the wait
// puts the item on sale without it, and the record and the packet both carry that same outcome.
void RoadShopMng::requestPutOnShop(const std::string& item, short count, int price, bool advertise,
                                   char slot) {
    RoadShopItem* record = getShopItem(slot);
    if (!record || !dataMgr) return;
    const bool advertised = advertise && isFreeAds();
    record->itemId = item;
    record->count = count;
    record->price = price;
    record->advertised = advertised;
    if (advertised) startAdvert(record);
    refreshSlot(slot);
    if (effMgr) effMgr->addEffUseItem(slotPoint(slot), item, count, 3.0f, 1);
    dataMgr->addItemInventory(item, -count, true);
    SendRequestPutOnShop request;
    request.itemId = item;
    request.count = count;
    request.price = price;
    request.advertised = advertised;
    request.slot = slot;
    // Takes no arguments, so the fields must be filled before it runs, and the request is sent
    // after it.
    request.putData();
    sendRequest(request);
}

// A failed gem check leaves the record and the rubies as they were. On success the stack is
// dropped and does not go back to storage.
void RoadShopMng::requestRemoveSellingItem(char slot) {
    RoadShopItem* record = getShopItem(slot);
    if (!record || !dataMgr || !dataMgr->checkUseGem(kRemoveRuby, true)) return;
    record->clean();
    refreshSlot(slot);
    if (stand()) stand()->show();
    dataMgr->addXu(-kRemoveRuby);
    sendPacket<SendRequestRemoveSellingItem>(slot);
}

// Doesn't ask isFreeAds() itself, unlike requestPutOnShop, so the caller must know that an advert
// is allowed. Calling it on a running advert starts its time afresh.
void RoadShopMng::requestCreateAds(char slot) {
    RoadShopItem* record = getShopItem(slot);
    if (!record) return;
    record->advertised = true;
    record->setTimeAdsLeft(RoadShopItem::kAdvertSeconds);
    refreshSlot(slot);
    if (stand()) stand()->show();
    AchivementMgr::getInstance()->updateAchivement(13, 1, -1);
    sendPacket<SendRequestCreateAd>(slot);
    useAds();
}

void RoadShopMng::requestBuyAds() {
    if (!dataMgr || !dataMgr->checkUseGem(kBuyAdsRuby, true)) return;
    dataMgr->addXu(-kBuyAdsRuby);
    sendPacket<SendRequestBuyAds>();
    // Ends the wait at once instead of shortening it.
    cooldown = 0;
}

// The new slot is appended free, so the existing slot numbers stay valid: with 8 slots the new one
// is number 8. The scroll is kept, and the point given is where the ruby effect plays.
void RoadShopMng::requestBuySlot(const Point& at) {
    if (!dataMgr || !dataMgr->checkUseGem(kBuySlotRuby, true)) return;
    slots.push_back(std::make_unique<RoadShopItem>());
    if (stand()) stand()->updateSlots(true);
    sendPacket<SendRequestExpandShop>();
    dataMgr->addXu(-kBuySlotRuby);
    if (effMgr) effMgr->addEffUseItem(at, "ruby", kBuySlotRuby, 3.0f, 1);
}

void RoadShopMng::updateTime(float dt) {
    pollTimer += dt;
    // Set to 0 rather than reduced by the interval, so one very long frame leads to one request
    // and not a burst. The own stand is not polled; notifyOtherBuy reports its sales.
    if (pollTimer >= kPollSeconds) {
        pollTimer = 0;
        if (isOnFriendShop()) requestShopData(shownOwnerId());
    }
    if (cooldown > 0) {
        cooldown -= dt;
        if (cooldown < 0) cooldown = 0;
    }
    // The advert displays are updated after the cooldown has moved, so they can show this step's
    // value.
    if (guiMgr && guiMgr->creatNewSale && guiMgr->creatNewSale->isVisible())
        guiMgr->creatNewSale->updateAds();
    if (guiMgr && guiMgr->editSale && guiMgr->editSale->isVisible()) guiMgr->editSale->updateAds();
    updateTimeAdsItem();
}

// Skipped while the stand is hidden. An advert that ends meanwhile is caught on the first step
// after it is shown, because its end is a fixed moment.
void RoadShopMng::updateTimeAdsItem() {
    if (!stand() || !stand()->isVisible()) return;
    for (int i = 0; i < getCountOfSlot(); ++i)
        if (slots[i]->checkTimeAds()) refreshSlot(i);
}

// Gives an index into the friend show list, or -1 when there is no list or it is empty.
int RoadShopMng::getFriend(bool next) {
    if (!friendMgr) return -1;
    const std::vector<FriendObj*>& list = friendMgr->getFriendShowList();
    const int n = static_cast<int>(list.size());
    if (n == 0) return -1;
    const int owner = shownOwnerId();
    int found = -1;
    for (int i = 0; i < n; ++i) {
        if (list[i]->uid == owner) {
            found = i;
            break;
        }
    }
    // Going back is a step of n - 1, which keeps the remainder from turning negative. With 5
    // friends, back from 0 gives (0 + 4) % 5 = 4, and forward from 4 gives 5 % 5 = 0.
    const int step = next ? 1 : n - 1;
    // When the shown farm is not in the list, forward starts at the first entry and back at the
    // last.
    int index = found < 0 ? (next ? 0 : n - 1) : (found + step) % n;
    // The connect placeholder is not a farm to visit, so it is passed over in the same direction.
    if (list[index]->socialId == FriendObj::kConnectPlaceholderId) index = (index + step) % n;
    return index;
}

// visitPending stops repeated taps from starting several visits; it stays set until the visited
// stand's data has been processed. The empty-list check keeps -1 from being passed on.
void RoadShopMng::gotoFriend(bool next) {
    if (visitPending || !friendMgr || friendMgr->getFriendShowList().empty()) return;
    visitPending = friendMgr->visiFriend(getFriend(next));
}

// Redraws one slot from its record, so it has to be called after the record is changed.
void RoadShopMng::refreshSlot(int slot) {
    if (stand()) stand()->updateSlotsAtIndex(slot);
}

// Without a stand screen this is a default point, so effects can still be started.
Point RoadShopMng::slotPoint(int slot) const {
    return stand() ? stand()->getSlotScreenPosition(slot) : Point();
}
