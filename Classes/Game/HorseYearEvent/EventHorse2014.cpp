/*
 * Runs the event by taking first and settling later: selectLixi, exchangeLixi and buyItem deduct
 * an envelope, materials or ruby at once, queue a record of it and send the request. onReply pairs
 * an answer with the oldest record of its queue, then credits the result or gives back what was
 * taken. These paths share the stock map, which processInitData refills from the server before it
 * opens the first screen. The screens come from initGui; without them stock and ruby still move,
 * but nothing is shown.
 */
#include "Game/HorseYearEvent/EventHorse2014.h"

#include <memory>

#include "Game/Deco/DecoMgr.h"
#include "Game/HorseYearEvent/EventHorse2014Config.h"
#include "Game/HorseYearEvent/GUIExchangeItemToLixi.h"
#include "Game/HorseYearEvent/GUIGuideEventHorse2014.h"
#include "Game/HorseYearEvent/GUISelectLixi.h"
#include "Game/HorseYearEvent/net/ReceiveBuyItemEvent.h"
#include "Game/HorseYearEvent/net/ReceiveDrawLuckHorse2014.h"
#include "Game/HorseYearEvent/net/ReceiveExchangeLuckHorse2014.h"
#include "Game/HorseYearEvent/net/ReceiveGetDataHorse2014.h"
#include "Game/HorseYearEvent/net/SendBuyItemEvent.h"
#include "Game/HorseYearEvent/net/SendDrawLuckHorse2014.h"
#include "Game/HorseYearEvent/net/SendExchangeLuckHorse2014.h"
#include "Game/HorseYearEvent/net/SendGetDataHorse2014.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

EventHorse2014* EventHorse2014::_eventHorse2014 = nullptr;

// Makes the manager on first use. After destroy, the next call builds a new one with an empty
// stock and empty queues.
EventHorse2014* EventHorse2014::share() {
    if (!_eventHorse2014) {
        _eventHorse2014 = new EventHorse2014();
        _eventHorse2014->init();
        _eventHorse2014->autoDestroy();
    }
    return _eventHorse2014;
}

// When called through share() this deletes the object it runs on, so only the static pointer may
// be touched after the delete. Clearing it makes exists() false and lets share() start again.
void EventHorse2014::destroy() {
    delete _eventHorse2014;
    _eventHorse2014 = nullptr;
    eng::log("event horse 2014");
}

// Defined here because the header only forward-declares the screen classes, and unique_ptr needs
// their full types to delete them.
EventHorse2014::~EventHorse2014() = default;

// Builds only the screens that do not exist yet, so a repeated call keeps the current ones.
void EventHorse2014::initGui() {
    if (!exchangeGui) {
        exchangeGui = std::make_unique<GUIExchangeItemToLixi>();
        exchangeGui->initWithParent(2, true);
    }
    if (!selectGui) {
        selectGui = std::make_unique<GUISelectLixi>();
        selectGui->initWithParent(2, true);
    }
    if (!guideGui) {
        guideGui = std::make_unique<GUIGuideEventHorse2014>();
        guideGui->initWithParent(2, true);
    }
}

// Opens nothing itself: it asks for the stock, and the flag makes processInitData open a screen
// when the answer arrives. Does nothing while the event is not valid.
void EventHorse2014::showGuiInit() {
    if (!eventValid) return;
    initData();
    openScreenOnData = true;
}

namespace {
// The oldest request in flight, or an empty one when the reply answers nothing of ours.
template <class T>
T takeOldest(std::deque<T>& inFlight) {
    if (inFlight.empty()) return T();
    // Moved out before pop_front destroys the element.
    T oldest = std::move(inFlight.front());
    inFlight.pop_front();
    return oldest;
}

// Whether a reply is read and not refused; a refusal is logged with `what`. A body shorter than its
// fields was dropped (readReply logs it) and counts as not accepted.
template <class Reply>
bool accepted(Reply& reply, const char* what) {
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return false;
    if (reply.getErrorCode() == 0) return true;
    eng::log("lucky-money %s refused (error %d)", what, reply.getErrorCode());
    return false;
}
}  // namespace

void EventHorse2014::onReply(int command, const char* payload, int length) {
    // An answer that is refused or cannot be read gives back what its request took; an answer to no
    // request in flight would credit what was never asked, and is dropped.
    if ((command == cmd::kGetDataHorse && !dataRequests.answered(command)) ||
        (command == cmd::kDrawLuckHorse && drawsInFlight.empty()) ||
        (command == cmd::kBuyItemEvent && purchasesInFlight.empty()) ||
        (command == cmd::kExchangeLuckHorse && exchangesInFlight.empty())) {
        eng::log("lucky-money reply %d answers no request, dropped", command);
        return;
    }
    switch (command) {
        case cmd::kDrawLuckHorse: {
            ReceiveDrawLuckHorse2014 reply(payload, length);
            const bool ok = accepted(reply, "draw");
            // The record leaves the queue whether or not the reply was accepted; otherwise each
            // later answer would meet the wrong one. With ei_vip and then ei_lucky in flight, a
            // refused first answer returns ei_vip and the second still finds ei_lucky.
            const std::string envelope = takeOldest(drawsInFlight);
            if (ok)
                processDrawLuck(reply);
            else
                drawRefused(envelope);
            break;
        }
        case cmd::kBuyItemEvent: {
            ReceiveBuyItemEvent reply(payload, length);
            const bool ok = accepted(reply, "purchase");
            const Purchase purchase = takeOldest(purchasesInFlight);
            if (!ok) {
                // Gives back the ruby recorded for this purchase, not an amount worked out again
                // from the price table.
                purchaseRefused(purchase);
                return;
            }
            processBuyItemEvent(reply, purchase.id, purchase.count);
            break;
        }
        case cmd::kExchangeLuckHorse: {
            ReceiveExchangeLuckHorse2014 reply(payload, length);
            const bool ok = accepted(reply, "exchange");
            const Exchange exchange = takeOldest(exchangesInFlight);
            if (ok)
                processExchangeLuck(reply, exchange.envelope);
            else
                exchangeRefused(exchange.taken);
            break;
        }
        case cmd::kGetDataHorse: {
            ReceiveGetDataHorse2014 reply(payload, length);
            // A stock request takes nothing locally, so on failure there is nothing to give back
            // and the present stock stays.
            if (!readReply(reply, ReplyBody::wholeOrRefused)) return;
            if (reply.getErrorCode() == 0)
                processInitData(reply);
            else
                eng::log("lucky-money stock not usable (error %d)", reply.getErrorCode());
            break;
        }
        default:
            break;
    }
}

void EventHorse2014::sendGetData() {
    sendPacket<SendGetDataHorse2014>(std::string());
    // Noted because onReply drops a stock answer that matches no noted request.
    dataRequests.sent(cmd::kGetDataHorse);
}
// Only sends. The caller queues the record of what it took; with an empty queue onReply would drop
// the answer. The same holds for the two senders below.
void EventHorse2014::sendGetDrawLuck(const std::string& envelope) {
    sendPacket<SendDrawLuckHorse2014>(envelope);
}
void EventHorse2014::sendExchangeLuck(const std::string& envelope) {
    sendPacket<SendExchangeLuckHorse2014>(envelope);
}
void EventHorse2014::sendBuyItemEvent(const std::string& id, int n) {
    sendPacket<SendBuyItemEvent>(id, n);
}

void EventHorse2014::processInitData(const ReceiveGetDataHorse2014& reply) {
    // The server's list replaces the local stock whole, so an id it leaves out counts as 0 from
    // here on.
    clean();
    for (const ItemObject& entry : reply.items) {
        if (entry.count < 0) {
            eng::log("lucky-money stock of %s at %d, left out", entry.itemId.c_str(), entry.count);
            continue;
        }
        // emplace keeps the first entry if an id comes twice: counts of 3 and then 5 leave 3.
        stock.emplace(entry.itemId, entry.count);
    }
    if (!openScreenOnData) return;
    // A player who already holds an envelope goes straight to the draw screen; otherwise the
    // exchange screen opens.
    if (getNumItem("ei_vip") >= 1 || getNumItem("ei_lucky") >= 1) {
        if (selectGui) selectGui->showGuiSelectLixi();
    } else if (exchangeGui) {
        exchangeGui->show();
    }
}

// Looks up with find, so asking for an unknown id gives 0 without adding it to the stock.
int EventHorse2014::getNumItem(const std::string& id) const {
    auto it = stock.find(id);
    return it == stock.end() ? 0 : it->second;
}

// A negative n takes items away, and an unknown id starts from 0. No check for a shortfall is made
// here; selectLixi and exchangeLixi test the stock before they deduct.
void EventHorse2014::addItem(const std::string& id, int n) {
    sat::addTo(stock[id], n);
}

// The VIP envelope goes first when both kinds are held; the result is empty when there is neither.
std::string EventHorse2014::getLixiToDraw() const {
    if (getNumItem("ei_vip") >= 1) return "ei_vip";
    if (getNumItem("ei_lucky") >= 1) return "ei_lucky";
    return "";
}

void EventHorse2014::selectLixi(const std::string& id) {
    if (!canSelectLixi(id)) return;
    // Taken before the answer comes, so one envelope cannot be spent twice: with a single
    // ei_lucky, a second call finds 0 and returns at the check above.
    addItem(id, -1);
    drawsInFlight.push_back(id);
    sendGetDrawLuck(id);
}

void EventHorse2014::drawRefused(const std::string& envelope) {
    // The envelope comes back and nothing is drawn; the player may pick again.
    if (!envelope.empty()) addItem(envelope, 1);
    if (selectGui) selectGui->showGuiSelectLixi();
}

void EventHorse2014::processDrawLuck(const ReceiveDrawLuckHorse2014& reply) {
    // Only the first entry is credited. A count of 0 or less is logged and credits nothing.
    if (!reply.items.empty() && reply.items.front().count <= 0) {
        eng::log("lucky-money prize %s with a count of %d, not credited", reply.items.front().itemId.c_str(),
                 reply.items.front().count);
    } else if (!reply.items.empty()) {
        const ItemObject& prize = reply.items.front();
        EventHorse2014Config* table = EventHorse2014Config::share();
        // The kind of prize decides where it goes: a group is expanded into its own items, a
        // decoration goes to the deco store, and other items go to the inventory.
        if (table->isItemGroupBonus(prize.itemId)) {
            addBonusGroup(prize.itemId);
        } else if (DecoMgr::shared()->isDeco(prize.itemId)) {
            DecoMgr::shared()->addDecoToStore(prize.itemId, prize.count);
        } else if (dataMgr) {
            dataMgr->addItemInventory(prize.itemId, prize.count, false);
        }
    }
    // The screen gets the whole list, also when nothing was credited.
    if (selectGui) selectGui->showGuiBonusLixi(reply.items);
}

void EventHorse2014::addBonusGroup(const std::string& group) {
    if (!dataMgr) return;
    for (const auto& [item, count] : EventHorse2014Config::share()->getItemBonusFromGroup(group))
        dataMgr->addItemInventory(item, count, false);
}

bool EventHorse2014::canExchangeLixi(const std::string& envelope) const {
    const EventHorse2014Config::Recipe* recipe = EventHorse2014Config::share()->getItemRequire(envelope);
    // An envelope without a recipe cannot be exchanged. With a recipe every item must be covered:
    // if it asks for 2 of one and 3 of another, holding 2 of each is not enough.
    if (!recipe) return false;
    for (const auto& [item, count] : *recipe)
        if (getNumItem(item) < count) return false;
    return true;
}

void EventHorse2014::exchangeLixi(const std::string& envelope) {
    if (!canExchangeLixi(envelope)) return;
    // canExchangeLixi has just found this recipe, so the pointer is not null. The copy goes into
    // the queued record, and exchangeRefused gives back exactly those amounts.
    const EventHorse2014Config::Recipe recipe = *EventHorse2014Config::share()->getItemRequire(envelope);
    for (const auto& [item, count] : recipe) addItem(item, -count);
    exchangesInFlight.push_back({envelope, recipe});
    sendExchangeLuck(envelope);
}

void EventHorse2014::exchangeRefused(const std::map<std::string, int>& taken) {
    // The materials come back and no envelope is credited.
    for (const auto& [item, count] : taken) addItem(item, count);
    if (exchangeGui && exchangeGui->isVisible()) exchangeGui->refresh();
}

void EventHorse2014::processExchangeLuck(const ReceiveExchangeLuckHorse2014& reply,
                                         const std::string& envelope) {
    // A recipe makes one envelope.
    if (reply.itemId != envelope || reply.count != 1)
        eng::log("lucky-money exchange answer names %d %s for the %s asked", reply.count,
                 reply.itemId.c_str(), envelope.c_str());
    addItem(envelope, 1);
    // The new envelope is ready to open, so the player moves from the exchange screen to the draw
    // screen.
    if (selectGui) selectGui->showGuiSelectLixi();
    if (exchangeGui) exchangeGui->hide();
}

bool EventHorse2014::canBuyItemNow(const std::string& item, const std::string& envelope) const {
    // ei_lucky is never offered here. Other items can be bought while the stock is short of the
    // recipe: 1 held of 3 needed gives true, 3 of 3 gives false.
    if (item == "ei_lucky") return false;
    return getNumItem(item) < EventHorse2014Config::share()->getNumItemRequire(envelope, item);
}

void EventHorse2014::buyItem(const std::string& id, int n) {
    if (n <= 0 || !dataMgr) return;
    // The price of one times n: 3 items at 5 ruby cost 15.
    const int total = sat::mul(EventHorse2014Config::share()->getRuBuyItem(id), n);
    if (!dataMgr->checkUseGem(total, true)) return;
    if (EventHorse2014Config::isItemLixi(id)) {
        // One envelope purchase at a time: the flag holds until purchaseRefused or
        // processBuyItemEvent clears it. The test comes before any effect or payment, and other
        // items are not held back by it.
        if (envelopePurchasePending) return;
        if (exchangeGui) {
            exchangeGui->addEffExchangeNow(total);
            exchangeGui->hide();
        }
        envelopePurchasePending = true;
    } else if (exchangeGui) {
        exchangeGui->addEffBuyItem(id, total);
    }
    dataMgr->addXu(-total);
    // Keeps the total paid, so that a refusal returns the same amount.
    purchasesInFlight.push_back({id, n, total});
    sendBuyItemEvent(id, n);
}

void EventHorse2014::purchaseRefused(const Purchase& purchase) {
    // The ruby comes back and nothing is credited.
    if (dataMgr && purchase.ruby > 0) dataMgr->addXu(purchase.ruby);
    // Cleared on refusal too, or no further envelope could be bought.
    if (EventHorse2014Config::isItemLixi(purchase.id)) envelopePurchasePending = false;
    if (exchangeGui && exchangeGui->isVisible()) exchangeGui->refresh();
}

void EventHorse2014::processBuyItemEvent(const ReceiveBuyItemEvent& reply, const std::string& id, int count) {
    if (reply.itemId != id || reply.count != count)
        eng::log("lucky-money purchase answer names %d %s for %d %s asked", reply.count, reply.itemId.c_str(),
                 count, id.c_str());
    addItem(id, count);
    if (exchangeGui) exchangeGui->refresh();
    // A bought envelope leads to the draw screen and frees the way for the next envelope purchase;
    // for other items the refreshed exchange screen is enough.
    if (EventHorse2014Config::isItemLixi(id)) {
        if (selectGui) selectGui->showGuiSelectLixi();
        envelopePurchasePending = false;
    }
}
