/*
 * Keeps one timed deal in step with the server, the HUD button, the popup and the payment hub. A
 * requested info reply replaces the whole deal, and a payment promotion is also passed on to the
 * hub. A purchase takes the ruby when it is sent, and its answer either delivers the listed items
 * or returns the ruby. Two flags guard this: busy blocks new purchases, while buying marks an
 * answer as expected. The end time is compared with the game clock, so expiry needs no timer of
 * its own.
 */
#include "Game/Payment/SellOffItemMgr.h"

#include <rapidjson/document.h>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/net/ReceiveGetInfoPackageSellOff.h"
#include "Game/Payment/net/SendBuyPackageSellOff.h"
#include "Game/Payment/net/SendGetInfoPackageSellOff.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Network/packet/SendGetEventInfo.h"
#include "Utility/BoundedJson.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

SellOffItemMgr* SellOffItemMgr::instance = nullptr;

namespace {

// Null while there is no GUI manager or no popup, so callers test the result before using it.
GUISellOffITem* popup() {
    return guiMgr ? guiMgr->sellOffItem : nullptr;
}

// Writes to out only on success; a missing key or a value that is not an int leaves the caller's
// variable as it was.
bool intMember(const rapidjson::Value& object, const char* key, int& out) {
    if (!object.IsObject()) return false;
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsInt()) return false;
    out = it->value.GetInt();
    return true;
}

}  // namespace

SellOffItemMgr* SellOffItemMgr::share() {
    if (!instance) {
        instance = new SellOffItemMgr();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

SellOffItemMgr::~SellOffItemMgr() {
    // Undoes the registration made in init(), so that no network reply is offered to a deleted
    // object.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    clearList();
}

void SellOffItemMgr::destroy() {
    // Cleared before the delete, so the next share() builds a new manager instead of returning a
    // dangling pointer.
    if (instance == this) instance = nullptr;
    delete this;
}

void SellOffItemMgr::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

void SellOffItemMgr::doGetInfo() {
    SendGetInfoPackageSellOff request;
    request.putData();
    sendRequest(request);
    // Counted as in flight here, because onListenerNetwork() drops an info reply that matches no
    // request.
    infoRequests.sent(cmd::kGetInfoPackageSellOff);
}

namespace {
const ListenedCommands& kListened = ListenedCommands::declare(
    "SellOffItemMgr", ReplySocket::game, {cmd::kGetInfoPackageSellOff, cmd::kBuyPackageSellOff});
}  // namespace

const ListenedCommands& SellOffItemMgr::listenedCommands() const {
    return kListened;
}

bool SellOffItemMgr::onListenerNetwork(int command, const char* payload, int length) {
    if (command == cmd::kGetInfoPackageSellOff) {
        // A deal nobody asked for is not offered.
        if (!infoRequests.answered(command)) return true;
        ReceiveGetInfoPackageSellOff reply(payload, length);
        if (readReply(reply, ReplyBody::whole) && reply.getErrorCode() == 0)
            processReceiveInfoSellOff(&reply);
        // Cleared for a failed reply too: reloadWhenNeed() raises the flag, and doBuyPacket() does
        // nothing while it is up.
        busy = false;
        return true;
    }
    if (command == cmd::kBuyPackageSellOff) {
        ReceiveGeneral reply(payload, length);
        if (readReply(reply, ReplyBody::wholeOrRefused)) {
            processBuyPacket(&reply);
        } else if (buying) {
            // An answer without its error byte says neither way: nothing is added, and the deal may
            // be bought again.
            buying = false;
            busy = false;
        }
        return true;
    }
    return false;
}

void SellOffItemMgr::setHudButton(bool visible) {
    if (guiMgr && guiMgr->goldInfo) guiMgr->goldInfo->setVisibleBtnSellOff(visible);
}

void SellOffItemMgr::processReceiveInfoSellOff(ReceiveGetInfoPackageSellOff* reply) {
    // The old deal goes first, so nothing of it mixes with the new list. If the new one has
    // already ended, the method returns with no running deal and the button hidden.
    reset();
    // Widening one part before adding makes the sum itself 64-bit: 2,000,000,000 + 500,000,000
    // would not fit in an int.
    timeEnd = static_cast<long long>(reply->first) + reply->second;
    setHudButton(false);
    if (checkTimeExpire()) return;

    rapidjson::Document doc;
    const bool isObject = boundedjson::parse(doc, reply->json) && doc.IsObject();
    if (reply->type == DEAL_PROMO_PAYMENT) {
        for (const char* key : {"gold", "ruby"}) {
            int percent = 0;
            // Each bonus stands alone: {"gold": 50} lists gold with 50 and skips ruby.
            if (!isObject || !intMember(doc, key, percent)) continue;
            // A bonus below nothing would take from the purchase (and -100% leaves no price before it).
            if (percent < 0) {
                eng::log("sell-off bonus of %d%% on %s refused", percent, key);
                continue;
            }
            listItem.emplace_back(key, percent);
        }
    } else if (reply->type == DEAL_ITEM_RUBY || reply->type == DEAL_ITEM_AND_CHARGE) {
        // A pack without its price cannot be sold: no deal.
        // A negative price would pay the player for buying it.
        if (!isObject || !intMember(doc, "ruby", rubyPrice) || rubyPrice < 0) {
            eng::log("sell-off pack without a ruby price, not offered");
            // reset() also wipes a negative price already written to rubyPrice, but it does not
            // touch the deal type, which is set separately.
            reset();
            typeDeal = DEAL_NONE;
            return;
        }
        auto items = doc.FindMember("item");
        if (items != doc.MemberEnd() && items->value.IsObject()) {
            for (auto it = items->value.MemberBegin(); it != items->value.MemberEnd(); ++it) {
                if (!it->value.IsInt()) continue;
                const std::string id = it->name.GetString();
                // The pack's items reach the storage and their pictures: a count below 1 would take
                // items away, an unusable id names no item.
                if (it->value.GetInt() <= 0 || !CStringUtils::isItemId(id)) {
                    eng::log("sell-off pack item %s x%d left out",
                             CStringUtils::isItemId(id) ? id.c_str() : "?", it->value.GetInt());
                    continue;
                }
                listItem.emplace_back(id, it->value.GetInt());
            }
        }
    }
    active = true;
    setHudButton(true);
    typeDeal = reply->type;

    // For a promotion the list holds percents under the names "gold" and "ruby", not items to
    // deliver, so they go to the hub.
    if (typeDeal == DEAL_PROMO_PAYMENT) {
        ExchangePaymentObject* hub = ExchangePaymentObject::share();
        for (const ObjectItemGift& entry : listItem) {
            if (entry.getItemId() == "gold") hub->setParamEventGold(entry.getCount());
            if (entry.getItemId() == "ruby") hub->setParamEventRubi(entry.getCount());
        }
        hub->setPromotionEnd(timeEnd);
        // The hub gets both the absolute end, which updateTime() relies on through
        // hasPromotionEnded(), and the time left: an end of 1000 at clock 400 gives 600.
        hub->setEvent(true, static_cast<long>(sat::sub64(timeEnd, GameClock::now())));
    }
    if (GUISellOffITem* screen = popup()) screen->refresh();
}

void SellOffItemMgr::doBuyPacket() {
    // The flag covers a purchase waiting for its answer as well as a reload, so a second tap
    // cannot charge twice and a deal being refetched cannot be bought.
    if (busy || !dataMgr) return;
    if (!dataMgr->checkUseGem(rubyPrice, true)) return;
    busy = true;
    buying = true;
    SendBuyPackageSellOff request;
    request.putData();
    sendRequest(request);
    // The ruby is taken without waiting for the answer. rubyPrice must keep its value until then,
    // since a refusal adds back the same amount: 50 taken, 50 returned.
    dataMgr->addXu(-rubyPrice);
    if (effMgr && popup()) effMgr->addEffUseItem(popup()->getPosBtnAction(), "ruby", -rubyPrice, 0, 3);
}

// Only a purchase the server accepted ends the deal and fills the storage; a refused one gives the ruby
// back and leaves the deal on offer.
void SellOffItemMgr::processBuyPacket(ReceiveGeneral* reply) {
    // The flag drops at once, so a repeated answer neither delivers the items nor returns the ruby
    // a second time.
    if (!buying) return;  // no purchase of ours is waiting
    buying = false;
    if (reply->getErrorCode() != 0) {
        eng::log("sell-off purchase refused (error %d)", reply->getErrorCode());
        if (dataMgr) dataMgr->addXu(rubyPrice);
        busy = false;
        return;
    }
    // An end of 0 makes checkTimeExpire() true: the next updateTime() stops the deal and
    // reloadWhenNeed() does not fetch it again.
    timeEnd = 0;
    if (GUISellOffITem* screen = popup()) screen->hide();
    setHudButton(false);
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Point centre(visible.width / 2, visible.height / 2);
    for (size_t i = 0; i < listItem.size(); ++i) {
        const ObjectItemGift& item = listItem[i];
        if (effMgr) effMgr->addEffHarvest(centre, item.getItemId(), item.getCount(), 0.18f * i, nullptr, 3);
        // Filling the storage does not depend on the effect above; the items arrive even without
        // an effect manager.
        if (dataMgr) dataMgr->addItemInventory(item.getItemId(), item.getCount(), false);
    }
}

bool SellOffItemMgr::checkTimeExpire() const {
    // The end moment itself already counts as expired, and so does the 0 left by reset().
    return GameClock::now() >= timeEnd;
}

// Negative once the end has passed; the subtraction saturates instead of overflowing.
long SellOffItemMgr::getTimeRemain() const {
    return static_cast<long>(sat::sub64(timeEnd, GameClock::now()));
}

void SellOffItemMgr::updateTime(float) {
    // Only the running flag drops. The list and the price stay, so a purchase still unanswered at
    // the end can be delivered or refunded.
    if (active && checkTimeExpire()) active = false;
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    if (hub->hasPromotionEnded()) {
        // The promotion's bonus ends with it; the server's own payment event, if any, is asked again.
        hub->endPromotion();
        SendGetEventInfo request;
        request.putData();
        sendRequest(request);
        if (game) game->askSession(cmd::kGetEventInfo);
    }
}

void SellOffItemMgr::clearList() {
    listItem.clear();
}

void SellOffItemMgr::reset() {
    active = false;
    clearList();
    rubyPrice = 0;
    timeEnd = 0;
    busy = false;
    buying = false;
}

void SellOffItemMgr::reloadWhenNeed() {
    // With timeEnd at 0, before a first deal or after a reset, this returns too and sends nothing.
    if (checkTimeExpire()) return;
    // Raised before the request, so the old deal cannot be bought until the reply clears the flag.
    busy = true;
    if (GUISellOffITem* screen = popup())
        if (screen->isVisible()) screen->hide();
    doGetInfo();
}
