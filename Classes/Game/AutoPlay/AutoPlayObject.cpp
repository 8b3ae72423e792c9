/*
 * Holds the paid time and activation of the dog care and the UFO, talks to the server about them
 * and drives them frame by frame. Requests are noted in `requests` when sent; onListenerNetwork
 * drops answers nobody waits for and hands accepted ones to the process methods, which store the
 * new end times and start or stop the effects. updateTime then watches those end times, handles
 * each expiry once through the isDidInLoop flags and starts a work pass while the UFO is paid for.
 * The order records live in `records`; `listItem` only points into that map and is rebuilt and
 * sorted from it.
 */
#include "Game/AutoPlay/AutoPlayObject.h"

#include <algorithm>

#include "Game.h"
#include "Game/AutoPlay/DogCare.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/AutoPlay/GUIDogCareAuto.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/AutoPlay/net/ReceiveActiveDogcare.h"
#include "Game/AutoPlay/net/ReceiveActiveUfos.h"
#include "Game/AutoPlay/net/ReceiveBuyPackAutoPlay.h"
#include "Game/AutoPlay/net/ReceiveDataAutoPlay.h"
#include "Game/AutoPlay/net/SendActiveDogCare.h"
#include "Game/AutoPlay/net/SendActiveUfos.h"
#include "Game/AutoPlay/net/SendBuyPackAutoPlay.h"
#include "Game/AutoPlay/net/SendGetDataAutoPlay.h"
#include "Game/AutoPlay/net/SendItemAutoMap.h"
#include "Game/GameWorld.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

AutoPlayObject* AutoPlayObject::obj = nullptr;
bool AutoPlayObject::isDidInLoopDogCare = false;
bool AutoPlayObject::isDidInLoopUfos = false;

namespace {

// Without player data the level is 0, which keeps the UFO below its unlock level of 7.
int myLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

GameWorld* world() {
    return GameWorld::current();
}

// A reply acted on only when accepted and whole; a refusal is logged and dropped.
template <class Reply>
bool readAccepted(Reply& reply, int command) {
    if (!readReply(reply, ReplyBody::wholeOrRefused)) return false;
    if (reply.getErrorCode() == 0) return true;
    eng::log("auto-play reply %d refused (%d)", command, reply.getErrorCode());
    return false;
}

GUIActiveAutoPlay* activePopup() {
    return guiMgr ? guiMgr->activeAutoPlay : nullptr;
}

// The tutorial's overlay on show: its farewell or a step the player is reading.
bool tutorialOnShow() {
    return guiMgr && guiMgr->tutorial && guiMgr->tutorial->isVisible();
}

}  // namespace

// The comparison must stay strict: std::sort needs equal counts to compare false both ways, and
// `>=` would break that. Records with equal counts end up in no particular order.
bool sortItemObject(const ItemAutoObject* a, const ItemAutoObject* b) {
    return a->getNumRequire() > b->getNumRequire();
}

AutoPlayObject* AutoPlayObject::share() {
    if (!obj) {
        // `obj` is set before init() runs, so a share() call made during init() gets this instance
        // instead of building a second one.
        obj = new AutoPlayObject();
        obj->init();
        obj->autoDestroy();
    }
    return obj;
}

void AutoPlayObject::destroy() {
    delete obj;
    obj = nullptr;
}

AutoPlayObject::~AutoPlayObject() {
    // The listener list holds a plain pointer to this object, so it has to be taken out before the
    // memory goes.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
}

void AutoPlayObject::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
    AutoPlayConfigObject::share();
}

Ufos* AutoPlayObject::ufos() {
    GameWorld* w = world();
    return w ? w->getUfos() : nullptr;
}

// --- State ---

bool AutoPlayObject::isExpireDogCareAuto() const {
    // The end second itself already counts as expired: with an end of 1000 the helper runs at 999
    // and is over at 1000. The initial end time of 0 therefore reads as expired.
    return GameClock::now() >= timeDogCare;
}

bool AutoPlayObject::isExpireUfosAuto() const {
    return GameClock::now() >= timeUfos;
}

bool AutoPlayObject::isUnlockUfosLevel() const {
    return myLevel() >= kLevelUnlockUfos;
}

// An item without a record and a record with nothing ordered both give 0; callers that must tell
// them apart use getRecord.
int AutoPlayObject::getNumItem(const std::string& itemId) const {
    const ItemAutoObject* record = getRecord(itemId);
    return record ? record->getNumRequire() : 0;
}

ItemAutoObject* AutoPlayObject::getRecord(const std::string& itemId) const {
    auto it = records.find(itemId);
    return it == records.end() ? nullptr : it->second.get();
}

std::string AutoPlayObject::getItemRandom() const {
    if (listItem.empty() || !utility) return "";
    const int pick = utility->randomBetween(0, static_cast<int>(listItem.size()));
    return listItem[static_cast<size_t>(pick)]->getItemId();
}

// --- Records and list ---

void AutoPlayObject::putItemConfigToMap() {
    const int level = myLevel();
    for (const std::string& id : AutoPlayConfigObject::share()->getListProductAuto()) {
        // A record that exists is left alone, so a level-up keeps the counts already ordered.
        // Without config the level is not checked.
        if (records.count(id) || (config && level < config->getLevelItem(id))) continue;
        records.emplace(id, std::make_unique<ItemAutoObject>(id));
    }
    makeItemToList();
}

void AutoPlayObject::makeItemToList() {
    // Only the pointers go; the records stay owned by the map. Adding to a std::map does not move
    // the records either, so pointers handed out earlier stay valid.
    listItem.clear();
    for (auto& entry : records) {
        if (config && !config->isUnlocked(entry.first)) continue;
        entry.second->setIndex(static_cast<int>(listItem.size()));
        listItem.push_back(entry.second.get());
    }
    sortList();
}

void AutoPlayObject::sortList() {
    std::sort(listItem.begin(), listItem.end(), sortItemObject);
}

void AutoPlayObject::clearItemMap() {
    // The records are reset in place, not erased, because listItem may still point at them.
    for (auto& entry : records) entry.second->clean();
}

bool AutoPlayObject::doOrderItemAuto(const std::string& itemId, int n) {
    // With a cap of 20, an order of 25 becomes 20 and one of -3 becomes 0. If the record already
    // stands at 20, the order of 25 changes nothing and the result is false. The new count reaches
    // the server only with a later send of the list.
    n = std::min(std::max(n, 0), AutoPlayConfigObject::share()->getNumMaxOrderItem(itemId));
    ItemAutoObject* record = getRecord(itemId);
    if (!record || record->getNumRequire() == n) return false;
    record->setNumrequire(n);
    return true;
}

// --- Requests ---

void AutoPlayObject::doGetData() {
    makeItemToList();
    sendGetData();
}

void AutoPlayObject::sendGetData() {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    sendPacket<SendGetDataAutoPlay>();
    requests.sent(cmd::kGetDataAutoPlay);
}

bool AutoPlayObject::doBuyPack(const GEM_TIME_AUTO_PLAY& pack, TYPE_PACK_AUTO_PLAY kind) {
    // One purchase at a time: rubyOfBuy remembers a single price, so a second purchase in flight
    // would overwrite the amount a refusal has to give back.
    if (buyPending || !ConfigBuild::checkFeaturesOpen() || !dataMgr) return false;
    if (!dataMgr->checkUseGem(pack.ruby, true)) return false;
    // The ruby is taken before the server answers. For a pack of 30 the balance drops by 30 here,
    // and a refusal adds the same 30 back from rubyOfBuy.
    dataMgr->addXu(-pack.ruby);
    rubyOfBuy = pack.ruby;
    sendBuyPack(kind, pack.id);
    return true;
}

void AutoPlayObject::sendBuyPack(int kind, int packId) {
    buyPending = true;
    sendPacket<SendBuyPackAutoPlay>(kind, packId);
    requests.sent(cmd::kBuyPackAutoPlay);
}

void AutoPlayObject::doSendListRequire() {
    sortList();
    sendItemAuto(listItem);
}

void AutoPlayObject::sendItemAuto(const std::vector<ItemAutoObject*>& list) {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    std::vector<std::pair<std::string, int>> orders;
    // Records at 0 are left out, so a list with nothing ordered still goes out, as an empty one.
    // This request is not noted in `requests`, as its command is not among the listened ones.
    for (const ItemAutoObject* record : list)
        if (record->getNumRequire() != 0) orders.emplace_back(record->getItemId(), record->getNumRequire());
    sendPacket<SendItemAutoMap>(orders);
}

void AutoPlayObject::sendActiveDogcare() {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    sendPacket<SendActiveDogCare>();
    requests.sent(cmd::kActiveDogCare);
}

void AutoPlayObject::sendActiveUfos() {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    sendPacket<SendActiveUfos>();
    requests.sent(cmd::kActiveUfos);
}

// --- Replies ---

namespace {
// These are the four commands this class notes in `requests`. A new request with an answer needs
// an entry here, a requests.sent call and a case in onListenerNetwork.
const ListenedCommands& kListened = ListenedCommands::declare(
    "AutoPlayObject", ReplySocket::game,
    {cmd::kGetDataAutoPlay, cmd::kBuyPackAutoPlay, cmd::kActiveDogCare, cmd::kActiveUfos});
}  // namespace

const ListenedCommands& AutoPlayObject::listenedCommands() const {
    return kListened;
}

bool AutoPlayObject::onListenerNetwork(int command, const char* payload, int length) {
    if (!ConfigBuild::checkFeaturesOpen()) return false;
    // An answer to none would switch the helpers on or off, or pay for a pack nobody bought.
    if (kListened.takes(command) && !requests.answered(command)) return true;
    switch (command) {
        case cmd::kGetDataAutoPlay: {
            ReceiveDataAutoPlay reply(payload, length);
            if (readAccepted(reply, command)) processGetData(reply);
            break;
        }
        case cmd::kBuyPackAutoPlay: {
            ReceiveBuyPackAutoPlay reply(payload, length);
            // A reply that cannot be read whole fails here just like a refusal, so it also gives
            // the ruby back.
            if (readAccepted(reply, command)) {
                processBuyPack(reply.kind, reply.timeEnd);
            } else if (buyPending) {
                // The purchase did not go through: its ruby comes back and the next one may go.
                if (dataMgr && rubyOfBuy > 0) dataMgr->addXu(rubyOfBuy);
                rubyOfBuy = 0;
                buyPending = false;
            }
            break;
        }
        case cmd::kActiveDogCare: {
            ReceiveActiveDogcare reply(payload, length);
            if (readAccepted(reply, command)) processActiveDogcare(reply.timeEnd);
            break;
        }
        case cmd::kActiveUfos: {
            ReceiveActiveUfos reply(payload, length);
            if (readAccepted(reply, command)) processActiveUfos(reply.timeEnd);
            break;
        }
        default:
            return false;
    }
    return true;
}

void AutoPlayObject::processGetData(const ReceiveDataAutoPlay& reply) {
    // Records must exist before the counts are applied, since getRecord finds nothing for an item
    // without one and its count would be lost.
    putItemConfigToMap();
    timeDogCare = reply.timeDogCare;
    timeUfos = reply.timeUfos;
    activeDogCare = reply.activeDogCare;
    activeUfos = reply.activeUfos;
    GameWorld* w = world();
    for (const auto& [item, count] : reply.items) {
        // An order the UFO cannot take (below 0 or past the table's cap) is refused, not clamped into
        // another order.
        if (count < 0 || count > AutoPlayConfigObject::share()->getNumMaxOrderItem(item)) {
            eng::log("auto-play order of %d %s out of range, ignored", count, item.c_str());
            continue;
        }
        if (ItemAutoObject* record = getRecord(item)) record->setNumrequire(count);
        // Only goods (kind 1, kGood in the work routines) with a positive count go on, to feed the
        // coops that yield them.
        if (!config || config->getIdStoreByType(item) != 1 || count <= 0 || !w) continue;
        for (Model* model : w->getCoops()) {
            auto* coop = dynamic_cast<Coop*>(model);
            if (coop && config->getGoodCoop(coop->getTypeId()) == item) coop->autoFeedPet();
        }
    }
    // Runs after the counts are in, because the sort goes by them.
    makeItemToList();
    if (!activeUfos) {
        if (isUnlockUfosLevel()) offer(TYPE_PACK_UFOS);
    } else {
        if (Ufos* ufo = ufos()) {
            ufo->setVisible(true);
            ufo->playShow();
        }
        // An active UFO may already be out of time. This then clears the orders just read and
        // marks the end as handled, so updateTime does not play the expiry again.
        checkUfosValid();
    }
    if (!activeDogCare) {
        offer(TYPE_PACK_DOG_CARE);
    } else {
        if (DogCare* dog = w ? w->getDogCare() : nullptr) {
            dog->setVisible(true);
            dog->playShow();
        }
        checkDogCareValid();
    }
}

void AutoPlayObject::processBuyPack(int kind, int timeEnd) {
    // Cleared before the kind is looked at, so an accepted reply of any kind lets the next
    // purchase go.
    buyPending = false;
    rubyOfBuy = 0;
    GameWorld* w = world();
    if (kind == TYPE_PACK_DOG_CARE) {
        // The server's end time replaces the old one; nothing is added up here.
        timeDogCare = timeEnd;
        if (guiMgr && guiMgr->dogCareAuto) guiMgr->dogCareAuto->refresh();
        checkDogCareValid();
        if (DogCare* dog = w ? w->getDogCare() : nullptr) dog->playHappy();
    } else if (kind == TYPE_PACK_UFOS) {
        timeUfos = timeEnd;
        if (guiMgr && guiMgr->ufosAuto) guiMgr->ufosAuto->refresh();
        checkUfosValid();
    }
}

void AutoPlayObject::processActiveDogcare(int timeEnd) {
    activeDogCare = true;
    timeDogCare = timeEnd;
    GameWorld* w = world();
    if (DogCare* dog = w ? w->getDogCare() : nullptr) {
        dog->setVisible(true);
        dog->playShow();
    }
    checkDogCareValid();
}

void AutoPlayObject::processActiveUfos(int timeEnd) {
    activeUfos = true;
    timeUfos = timeEnd;
    if (Ufos* ufo = ufos()) {
        ufo->setVisible(true);
        ufo->playShow();
    }
    checkUfosValid();
}

void AutoPlayObject::checkUfosValid() {
    if (isExpireUfosAuto()) {
        clearItemMap();
        isDidInLoopUfos = true;
    } else {
        // Rearms updateTime, so that the end of this new period is handled once when it comes.
        isDidInLoopUfos = false;
    }
}

void AutoPlayObject::checkDogCareValid() {
    if (!isExpireDogCareAuto()) {
        refreshFarmDiscount(kDiscountPercent);
        isDidInLoopDogCare = false;
    } else {
        isDidInLoopDogCare = true;
        refreshFarmDiscount(0);
    }
}

void AutoPlayObject::refreshFarmDiscount(int percent) {
    // The percentage is shared by all fields and is set even when there is no world yet; fields
    // that exist are then refreshed one by one.
    Farm::discountTimeConst = percent;
    GameWorld* w = world();
    if (!w) return;
    for (Model* model : w->getFields())
        if (auto* field = dynamic_cast<Farm*>(model)) field->refreshDispathDiscount();
}

// --- Offers ---

void AutoPlayObject::showUnlockDogcareLevel() {
    if (!activeDogCare) offer(TYPE_PACK_DOG_CARE);
}

void AutoPlayObject::showUnlockUfosLevel() {
    // Exactly the unlock level, so the offer comes with reaching 7 and not again at 8 or later.
    // Players above it get theirs from processGetData.
    if (myLevel() == kLevelUnlockUfos && !activeUfos) offer(TYPE_PACK_UFOS);
}

void AutoPlayObject::offer(int kind) {
    // The farewell that starts auto play is on show when its data comes: the offer opens once the
    // player has closed it, never over it, so that the tap meant for the farewell reaches it.
    if (tutorialOnShow()) {
        if (!offerWaiting) eng::log("auto-play: offer %d waits for the tutorial", kind);
        // There is one slot: a later offer replaces the one waiting, and only the first is logged.
        offerWaiting = kind;
        return;
    }
    offerWaiting = 0;
    if (activePopup()) activePopup()->showGui(kind);
}

// --- Frame ---

void AutoPlayObject::updateTime(float dt) {
    // Asked every frame until the overlay is gone; offer() then empties the slot, so it opens
    // once.
    if (offerWaiting && !tutorialOnShow()) offer(offerWaiting);
    GameWorld* w = world();
    if (isExpireDogCareAuto() && !isDidInLoopDogCare) {
        isDidInLoopDogCare = true;
        refreshFarmDiscount(0);
        if (DogCare* dog = w ? w->getDogCare() : nullptr) dog->playExpireAuto();
    }
    if (isExpireUfosAuto()) {
        if (!isDidInLoopUfos) {
            isDidInLoopUfos = true;
            clearItemMap();
            if (Ufos* ufo = ufos()) ufo->playExpireAuto();
        }
        // No work pass without paid time; passTimer also stands still until the UFO runs again.
        return;
    }
    passTimer += dt;
    if (passTimer > kPassSeconds) {
        // Starts over from 0 and drops the overshoot: 9.99 s plus a frame of 0.02 s gives 10.01,
        // one pass, then 0. If doAuto turns the pass down because one is still running, the next
        // try comes a full period later.
        passTimer = 0;
        doAuto();
    }
}

void AutoPlayObject::clean() {
    offerWaiting = 0;
    // Zero end times read as expired, so updateTime starts no pass until new data arrives.
    timeDogCare = 0;
    timeUfos = 0;
    clearItemMap();
    listItem.clear();
    doingAuto = false;
    passTimer = 0;
    forgetPendingBuy();
}

void AutoPlayObject::forgetPendingBuy() {
    buyPending = false;
    rubyOfBuy = 0;
    // With nothing noted as sent, a late answer to an old request is dropped in onListenerNetwork.
    requests.clear();
}
