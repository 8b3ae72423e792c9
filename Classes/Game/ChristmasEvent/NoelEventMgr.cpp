#include "Game/ChristmasEvent/NoelEventMgr.h"

#include <algorithm>

#include "Game.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIFeedReindeer.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"
#include "Game/ChristmasEvent/ReceiveMyNoelEventInfo.h"
#include "Game/ChristmasEvent/ReceiveNoelEventStatic.h"
#include "Game/ChristmasEvent/ReceiveNoelFeedItemResult.h"
#include "Game/ChristmasEvent/ReceiveNoelListItem.h"
#include "Game/ChristmasEvent/ReceiveNoelRanking.h"
#include "Game/ChristmasEvent/ReceiveNoelSelectBonus.h"
#include "Game/ChristmasEvent/ReceiveNoelSelectItem.h"
#include "Game/ChristmasEvent/SendGetListItemToSelect.h"
#include "Game/ChristmasEvent/SendGetMyNoenEventInfo.h"
#include "Game/ChristmasEvent/SendGetNoelEventStatics.h"
#include "Game/ChristmasEvent/SendGetNoelRanking.h"
#include "Game/ChristmasEvent/SendRequestFeedNoelItem.h"
#include "Game/ChristmasEvent/SendSelectItemEvent.h"
#include "Game/ChristmasEvent/SendSelectNoelBonus.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

NoelEventMgr* NoelEventMgr::instance = nullptr;

namespace {
long long now() {
    return game ? game->getCurrentTime() : 0;
}
GUIFeedReindeer* feedScreen() {
    return guiMgr ? guiMgr->feedReindeer : nullptr;
}
GUIInfoReindeerFull* infoScreen() {
    return guiMgr ? guiMgr->infoReindeerFull : nullptr;
}
GUIExchangeCandyToGift* exchangeScreen() {
    return guiMgr ? guiMgr->exchangeCandyToGift : nullptr;
}
}  // namespace

NoelEventMgr* NoelEventMgr::shared() {
    if (!instance) {
        instance = new NoelEventMgr();
        instance->autoDestroy();
        if (game && game->clientListener) game->clientListener->addClientListener(instance);
    }
    return instance;
}

void NoelEventMgr::destroy() {
    delete instance;
    instance = nullptr;
    eng::log("event noel mgr");
}

NoelEventMgr::~NoelEventMgr() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    clearListRanking();
}

bool NoelEventMgr::onListenerNetwork(int command, const char* payload, int length) {
    if (command < cmd::kGetNoelEventStatics || command > cmd::kGetNoelRanking) return false;
    switch (command) {
        case cmd::kGetNoelEventStatics: {
            ReceiveNoelEventStatic reply(payload, length);
            reply.readData();
            if (reply.getErrorCode() == 0 && !reply.readPastEnd())
                processNoelEventStatic(reply);
            else
                eng::log("noel statics not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kGetMyNoelEventInfo: {
            ReceiveMyNoelEventInfo reply(payload, length);
            reply.readData();
            if (reply.getErrorCode() == 0 && !reply.readPastEnd())
                processMyNoelEventInfo(reply.score, reply.candy);
            else
                eng::log("noel info not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kGetListItemToSelect: {
            ReceiveNoelListItem reply(payload, length);
            reply.readData();
            if (reply.getErrorCode() == 0 && !reply.readPastEnd())
                processGetListItem(reply);
            else
                eng::log("noel food list not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kSelectItemEvent: {
            ReceiveNoelSelectItem reply(payload, length);
            reply.readData();
            const int ruby = picksInFlight.empty() ? 0 : picksInFlight.front();
            if (!picksInFlight.empty()) picksInFlight.pop_front();
            if (reply.getErrorCode() == 0 && !reply.readPastEnd()) {
                processSelectItemFood(reply.food, reply.candyValue);
                break;
            }
            // Refused: the pick is still to be made, and a paid re-pick gets its ruby back.
            eng::log("noel food pick refused (error %d)", reply.getErrorCode());
            if (ruby > 0 && dataMgr) dataMgr->addXu(ruby);
            if (!hasSelectedItem()) mustSelect = true;
            if (guiMgr && guiMgr->spinerItemNoel) guiMgr->spinerItemNoel->hide();
            if (GUIFeedReindeer* feed = feedScreen()) {
                if (feed->isVisible()) feed->showGui();
            }
            break;
        }
        case cmd::kFeedNoelItem: {
            ReceiveNoelFeedItemResult reply(payload, length);
            reply.readData();
            processFeedItemResult(reply);
            break;
        }
        case cmd::kSelectNoelBonus: {
            ReceiveNoelSelectBonus reply(payload, length);
            reply.readData();
            processSelectBonus(reply);
            break;
        }
        case cmd::kGetNoelRanking: {
            ReceiveNoelRanking reply(payload, length);
            reply.readData();
            if (reply.getErrorCode() == 0 && !reply.readPastEnd())
                processRankingList(reply);
            else
                eng::log("noel ranking not usable (error %d)", reply.getErrorCode());
            break;
        }
        default:
            break;
    }
    return true;
}

void NoelEventMgr::checkEventValid(bool isRunning, int seconds) {
    running = isRunning;
    exchangeSeconds = std::max(0, seconds);
}

void NoelEventMgr::openEventGui() {
    if (running) {
        pendingReplies = 0;
        openPending = true;
        requestGetStatic();
        requestGetListItem();
        requestGetRanking();
        requestGetInfo();
        return;
    }
    if (exchangeSeconds > 0) {
        requestGetInfo();
        requestGetRanking();
        if (GUIInfoReindeerFull* info = infoScreen()) {
            info->doExchangeCandyFinishEvent();
            info->showGui();
        }
    }
}

void NoelEventMgr::updateTime(float dt) {
    if (windowEnd > 0 && windowEnd < now()) {
        windowEnd = 0;
        requestGetStatic();
    }
    secondAccumulator += dt;
    if (secondAccumulator > 1.0f) {
        if (exchangeSeconds > 0) --exchangeSeconds;
        secondAccumulator = 0;
    }
}

void NoelEventMgr::requestGetStatic() {
    sendPacket<SendGetNoelEventStatics>();
}
void NoelEventMgr::requestGetInfo() {
    sendPacket<SendGetMyNoenEventInfo>();
}
void NoelEventMgr::requestGetListItem() {
    sendPacket<SendGetListItemToSelect>();
}
void NoelEventMgr::requestSelectItem(char repick) {
    sendPacket<SendSelectItemEvent>(repick);
}
void NoelEventMgr::requestFeedItem(char boughtWithRuby, int count) {
    sendPacket<SendRequestFeedNoelItem>(boughtWithRuby, count);
}
void NoelEventMgr::requestSelectBonus(int bag) {
    sendPacket<SendSelectNoelBonus>(bag);
}
void NoelEventMgr::requestGetRanking() {
    sendPacket<SendGetNoelRanking>();
}

void NoelEventMgr::processNoelEventStatic(const ReceiveNoelEventStatic& reply) {
    progress = reply.progress;
    threshold = reply.threshold;
    selectStart = reply.selectStart;
    feedStart = reply.feedStart;
    windowEnd = reply.windowEnd;
    ++pendingReplies;
    visibleGui();
}

void NoelEventMgr::processGetListItem(const ReceiveNoelListItem& reply) {
    foods = reply.foods;
    mustSelect = reply.mustSelect;
    selectedFood = reply.selected;
    candyValue = reply.candyValue;
    ++pendingReplies;
    visibleGui();
}

void NoelEventMgr::visibleGui() {
    if (pendingReplies != 2 || !openPending) return;
    pendingReplies = 0;
    openPending = false;
    GUIInfoReindeerFull* info = infoScreen();
    if (!running) {
        if (!info) return;
        if (exchangeSeconds > 0)
            info->doExchangeCandyFinishEvent();
        else
            info->doFinishEvent();
        info->showGui();
        return;
    }
    if (isDuringTimeSelectFood()) {
        if (GUIFeedReindeer* feed = feedScreen()) feed->showGui();
        return;
    }
    if (!info) return;
    info->doBackReindeer();
    info->showGui();
}

void NoelEventMgr::processMyNoelEventInfo(int newScore, int candy) {
    score = newScore;
    // The server answers in order: the exchanges still unanswered were asked after this count was made.
    curCandy = candy;
    for (int price : exchangesInFlight) curCandy -= price;
    refreshScreensScore();
}

void NoelEventMgr::refreshScreensScore() {
    if (GUIFeedReindeer* feed = feedScreen()) feed->updateTextLbScore();
    if (GUIInfoReindeerFull* info = infoScreen()) info->updateTextScore();
    if (GUIExchangeCandyToGift* exchange = exchangeScreen()) exchange->updateTextNumCandy();
}

void NoelEventMgr::processSelectItemFood(const std::string& food, int value) {
    selectedFood = food;
    candyValue = value;
    if (GUIFeedReindeer* feed = feedScreen()) {
        feed->setImgIconItemSelected();
        feed->visibleGuiWaitFeed();
    }
}

bool NoelEventMgr::isDuringTimeSelectFood() const {
    const long long t = now();
    return selectStart <= t && t < windowEnd;
}

bool NoelEventMgr::isDuringTimeFeed() const {
    const long long t = now();
    return feedStart <= t && t < windowEnd;
}

void NoelEventMgr::doSelectFood() {
    mustSelect = false;
    picksInFlight.push_back(0);
    requestSelectItem(0);
    if (guiMgr && guiMgr->spinerItemNoel) guiMgr->spinerItemNoel->showGui();
}

void NoelEventMgr::doReselectFood() {
    const int price = getGemRespin();
    if (!dataMgr || !dataMgr->checkUseGem(price, true)) return;
    dataMgr->addXu(-price);
    if (GUIFeedReindeer* feed = feedScreen()) feed->addEffTextGemReSelect();
    if (guiMgr && guiMgr->spinerItemNoel) guiMgr->spinerItemNoel->showGui();
    picksInFlight.push_back(price);
    requestSelectItem(1);
}

bool NoelEventMgr::canFeedItem() {
    return hasSelectedItem() && dataMgr && dataMgr->getNumItemInventory(selectedFood) >= 1;
}

void NoelEventMgr::sendFeed(char boughtWithRuby, int count) {
    requestFeedItem(boughtWithRuby, count);
    if (dataMgr) dataMgr->addItemInventory(selectedFood, -count, false);
    feedsInFlight.emplace_back(selectedFood, count);
}

bool NoelEventMgr::doFeedItem(int count) {
    if (!hasSelectedItem() || count <= 0 || !dataMgr) return false;
    lastFeedCount = count;
    GUIFeedReindeer* feed = feedScreen();
    switch (dataMgr->getInventory()->isRequirementMeet(selectedFood, count)) {
        case 1:
            sendFeed(0, count);
            if (feed) {
                feed->playAniEat();
                feed->addEffFoodFeed();
                feed->updateTextNumFood();
            }
            return true;
        case 2:
            if (guiMgr && guiMgr->infoItemMiss) {
                guiMgr->infoItemMiss->initWithDataLast({{selectedFood, count}});
                guiMgr->infoItemMiss->setEventMissItemListener(this);
            }
            if (feed) feed->resetTouchFeed();
            return false;
        default:
            if (guiMgr && guiMgr->infoItemMiss) {
                guiMgr->infoItemMiss->initWithItem(selectedFood, count);
                guiMgr->infoItemMiss->setEventMissItemListener(this);
            }
            if (feed) feed->resetTouchFeed();
            return false;
    }
}

void NoelEventMgr::onDoMissItemListener(std::map<std::string, int>) {
    if (!hasSelectedItem() || lastFeedCount <= 0) return;
    sendFeed(1, lastFeedCount);
    if (GUIFeedReindeer* feed = feedScreen()) {
        feed->playAniEat();
        feed->updateTextNumFood();
    }
}

void NoelEventMgr::onDoLassItemListener(std::map<std::string, int>) {
    if (!hasSelectedItem() || lastFeedCount <= 0) return;
    sendFeed(0, lastFeedCount);
    if (GUIFeedReindeer* feed = feedScreen()) feed->updateTextNumFood();
}

void NoelEventMgr::processFeedItemResult(const ReceiveNoelFeedItemResult& reply) {
    std::pair<std::string, int> taken;
    if (!feedsInFlight.empty()) {
        taken = feedsInFlight.front();
        feedsInFlight.pop_front();
    }
    GUIFeedReindeer* feed = feedScreen();
    if (reply.getErrorCode() == 0 && !reply.readPastEnd()) {
        const int gained = reply.candy;
        sat::addTo(curCandy, gained);
        sat::addTo(score, gained);
        sat::addTo(progress, gained);
        if (feed) {
            feed->addEffBonus(gained, gained);
            feed->updateTextLbScore();
            feed->updateProgressBar();
        }
        if (isFull()) {
            if (feed) feed->hide();
            openEventGui();
        }
        return;
    }
    // The food taken for the refused feeding goes back; the server's storage is asked for as well.
    eng::log("noel feeding refused (error %d)", reply.getErrorCode());
    if (dataMgr && !taken.first.empty() && taken.second > 0)
        dataMgr->addItemInventory(taken.first, taken.second, false);
    if (dataMgr) {
        dataMgr->getInventory()->sendGetDataSilo();
        dataMgr->getInventory()->sendGetDataWare();
    }
    if (feed) feed->hide();
    openEventGui();
}

int NoelEventMgr::getCandyRequreExchange(int bag) {
    if (bag == 1) return 100;
    if (bag == 2) return 200;
    return 300;
}

void NoelEventMgr::doExchangeCandy(int bag) {
    const int price = getCandyRequreExchange(bag);
    curCandy -= price;
    exchangesInFlight.push_back(price);
    requestSelectBonus(bag);
    refreshScreensScore();
}

void NoelEventMgr::processSelectBonus(const ReceiveNoelSelectBonus& reply) {
    const int price = exchangesInFlight.empty() ? 0 : exchangesInFlight.front();
    if (!exchangesInFlight.empty()) exchangesInFlight.pop_front();
    if (reply.getErrorCode() != 0 || reply.readPastEnd()) {
        // Refused: the candy comes back and no gift is credited.
        eng::log("noel gift bag refused (error %d)", reply.getErrorCode());
        curCandy += price;
        refreshScreensScore();
        if (GUIExchangeCandyToGift* exchange = exchangeScreen()) exchange->hide();
        openEventGui();
        return;
    }
    std::vector<ObjectItemGift> gifts;
    for (const BonusObjectNoel& gift : reply.gifts) {
        if (DecoMgr::shared()->isDeco(gift.itemId)) {
            DecoMgr::shared()->addDecoToStore(gift.itemId, gift.count);
        } else if (dataMgr) {
            dataMgr->addItemInventory(gift.itemId, gift.count, false);
        }
        gifts.emplace_back(gift.itemId, gift.count);
    }
    if (!guiMgr || !guiMgr->receiveGift) return;
    std::vector<ObjectItemGift*> list;
    for (ObjectItemGift& gift : gifts) list.push_back(&gift);
    guiMgr->receiveGift->addItemList(list, nullptr);
    guiMgr->receiveGift->showGui(true);
}

void NoelEventMgr::clearListRanking() {
    ranking.clear();
}

void NoelEventMgr::sortRankingList() {
    if (ranking.size() < 2) return;
    std::sort(ranking.begin(), ranking.end(),
              [](const std::unique_ptr<RankingObject>& a, const std::unique_ptr<RankingObject>& b) {
                  return a->score > b->score;
              });
}

void NoelEventMgr::processRankingList(const ReceiveNoelRanking& reply) {
    clearListRanking();
    for (const RankingObject& row : reply.rows) ranking.emplace_back(new RankingObject(row));
    sortRankingList();
}
