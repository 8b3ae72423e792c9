/*
 * Holds the state of the Christmas event and moves it between the server's replies and the
 * screens. Requests go out through the request methods, and onReply pairs each answer with what
 * was asked before passing it to a process method. Picks, feedings and exchanges change the
 * player's goods at once and queue what they took, so a refusal can return exactly that. Opening
 * the event waits for two data replies, after which visibleGui chooses the screen from the running
 * flag and the time window.
 */
#include "Game/ChristmasEvent/NoelEventMgr.h"

#include <algorithm>

#include "Game.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIFeedReindeer.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"
#include "Game/ChristmasEvent/net/ReceiveMyNoelEventInfo.h"
#include "Game/ChristmasEvent/net/ReceiveNoelEventStatic.h"
#include "Game/ChristmasEvent/net/ReceiveNoelFeedItemResult.h"
#include "Game/ChristmasEvent/net/ReceiveNoelListItem.h"
#include "Game/ChristmasEvent/net/ReceiveNoelRanking.h"
#include "Game/ChristmasEvent/net/ReceiveNoelSelectBonus.h"
#include "Game/ChristmasEvent/net/ReceiveNoelSelectItem.h"
#include "Game/ChristmasEvent/net/SendGetListItemToSelect.h"
#include "Game/ChristmasEvent/net/SendGetMyNoenEventInfo.h"
#include "Game/ChristmasEvent/net/SendGetNoelEventStatics.h"
#include "Game/ChristmasEvent/net/SendGetNoelRanking.h"
#include "Game/ChristmasEvent/net/SendRequestFeedNoelItem.h"
#include "Game/ChristmasEvent/net/SendSelectItemEvent.h"
#include "Game/ChristmasEvent/net/SendSelectNoelBonus.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/MissPurchase.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

NoelEventMgr* NoelEventMgr::instance = nullptr;

namespace {
// These three accessors give null while there is no GUI manager, so callers test the result and
// the event's state is updated even when no screen can show it.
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

// Created on first use. destroy sets the pointer back to null, so a later call makes a fresh
// manager with empty state.
NoelEventMgr* NoelEventMgr::shared() {
    if (!instance) {
        instance = new NoelEventMgr();
        instance->autoDestroy();
    }
    return instance;
}

void NoelEventMgr::destroy() {
    delete instance;
    instance = nullptr;
    eng::log("event noel mgr");
}

NoelEventMgr::~NoelEventMgr() {
    clearListRanking();
}

namespace {
// The oldest request in flight, or `none` when the reply answers nothing of ours.
template <class T>
T takeOldest(std::deque<T>& inFlight, T none = T()) {
    // Replies carry no request id here and are paired by order. With re-picks queued as {0, 5},
    // the first answer settles the free pick and the second the one that cost 5.
    if (inFlight.empty()) return none;
    // The value is moved out first because pop_front destroys the element.
    T oldest = std::move(inFlight.front());
    inFlight.pop_front();
    return oldest;
}
}  // namespace

void NoelEventMgr::onReply(int command, const char* payload, int length) {
    // A pick's, a feeding's or a gift bag's answer settles the oldest of its kind in flight, a data
    // answer a data request; one to none would credit or set what was never asked.
    const bool data = command == cmd::kGetNoelEventStatics || command == cmd::kGetMyNoelEventInfo ||
                      command == cmd::kGetListItemToSelect || command == cmd::kGetNoelRanking;
    // The data check comes first in its pair, so answered is called for data commands alone. The
    // other three kinds are judged by their queues, which are filled when the request is made.
    if ((data && !dataRequests.answered(command)) ||
        (command == cmd::kSelectItemEvent && picksInFlight.empty()) ||
        (command == cmd::kFeedNoelItem && feedsInFlight.empty()) ||
        (command == cmd::kSelectNoelBonus && exchangesInFlight.empty())) {
        eng::log("noel reply %d answers no request, dropped", command);
        return;
    }
    // A body shorter than its fields is dropped whole (readReply logs it); a refusal may come as its
    // header alone. A dropped answer to a request that took something gives it back as a refusal does.
    switch (command) {
        case cmd::kGetNoelEventStatics: {
            ReceiveNoelEventStatic reply(payload, length);
            // A data request took nothing from the player, so an unreadable or refused answer
            // needs no undoing and the old values stay.
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            if (reply.getErrorCode() == 0)
                processNoelEventStatic(reply);
            else
                eng::log("noel statics not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kGetMyNoelEventInfo: {
            ReceiveMyNoelEventInfo reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            if (reply.getErrorCode() == 0)
                processMyNoelEventInfo(reply.score, reply.candy);
            else
                eng::log("noel info not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kGetListItemToSelect: {
            ReceiveNoelListItem reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            if (reply.getErrorCode() == 0)
                processGetListItem(reply);
            else
                eng::log("noel food list not usable (error %d)", reply.getErrorCode());
            break;
        }
        case cmd::kSelectItemEvent: {
            ReceiveNoelSelectItem reply(payload, length);
            const bool read = readReply(reply, ReplyBody::wholeOrRefused);
            // The entry leaves the queue whether or not the reply could be read; otherwise the
            // next answer would be paired with this request and could return the wrong amount.
            const int ruby = takeOldest(picksInFlight);
            if (read && reply.getErrorCode() == 0) {
                processSelectItemFood(reply.food, reply.candyValue);
                break;
            }
            if (read) eng::log("noel food pick refused (error %d)", reply.getErrorCode());
            pickRefused(ruby);
            break;
        }
        case cmd::kFeedNoelItem: {
            ReceiveNoelFeedItemResult reply(payload, length);
            const bool read = readReply(reply, ReplyBody::wholeOrRefused);
            // This map is the refund noted by sendFeed. It is dropped on success and handed to
            // feedRefused otherwise.
            const std::map<std::string, int> taken = takeOldest(feedsInFlight);
            if (read && reply.getErrorCode() == 0) {
                processFeedItemResult(reply);
                break;
            }
            if (read) eng::log("noel feeding refused (error %d)", reply.getErrorCode());
            feedRefused(taken);
            break;
        }
        case cmd::kSelectNoelBonus: {
            ReceiveNoelSelectBonus reply(payload, length);
            const bool read = readReply(reply, ReplyBody::wholeOrRefused);
            // On success the price is simply forgotten, since doExchangeCandy has already taken
            // the candy.
            const int price = takeOldest(exchangesInFlight);
            if (read && reply.getErrorCode() == 0) {
                processSelectBonus(reply);
                break;
            }
            if (read) eng::log("noel gift bag refused (error %d)", reply.getErrorCode());
            exchangeRefused(price);
            break;
        }
        case cmd::kGetNoelRanking: {
            ReceiveNoelRanking reply(payload, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            if (reply.getErrorCode() == 0)
                processRankingList(reply);
            else
                eng::log("noel ranking not usable (error %d)", reply.getErrorCode());
            break;
        }
        default:
            break;
    }
}

void NoelEventMgr::checkEventValid(bool isRunning, int seconds) {
    running = isRunning;
    // A negative time counts as none left: -5 is stored as 0, which openEventGui and visibleGui
    // read as the end of the exchange period.
    exchangeSeconds = std::max(0, seconds);
}

// While the event runs, nothing is shown here: the static data and the food list must both arrive
// before visibleGui opens a screen. The ranking and the player's info are requested too but do not
// count towards that. After the event, as long as exchange time remains, the information screen
// opens at once and the info reply updates its numbers later. With neither, the call does nothing.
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
    if (windowEnd > 0 && windowEnd < GameClock::now()) {
        // Zeroed before asking, so the following frames do not send the request again while the
        // answer is on its way. The reply sets the next window's end.
        windowEnd = 0;
        requestGetStatic();
    }
    secondAccumulator += dt;
    if (secondAccumulator > 1.0f) {
        if (exchangeSeconds > 0) --exchangeSeconds;
        secondAccumulator = 0;
    }
}

// Each data request is noted as sent, because onReply drops a data answer that it cannot match to
// one.
void NoelEventMgr::requestGetStatic() {
    sendPacket<SendGetNoelEventStatics>();
    dataRequests.sent(cmd::kGetNoelEventStatics);
}
void NoelEventMgr::requestGetInfo() {
    sendPacket<SendGetMyNoenEventInfo>();
    dataRequests.sent(cmd::kGetMyNoelEventInfo);
}
void NoelEventMgr::requestGetListItem() {
    sendPacket<SendGetListItemToSelect>();
    dataRequests.sent(cmd::kGetListItemToSelect);
}
// This request, the feeding and the bonus request do not record themselves. Their callers must add
// the matching queue entry, or onReply will drop the answer.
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
    dataRequests.sent(cmd::kGetNoelRanking);
}

void NoelEventMgr::processNoelEventStatic(const ReceiveNoelEventStatic& reply) {
    progress = reply.progress;
    threshold = reply.threshold;
    selectStart = reply.selectStart;
    feedStart = reply.feedStart;
    windowEnd = reply.windowEnd;
    // Replies that belong to no opening are counted as well, but visibleGui ignores them while
    // openPending is false and openEventGui starts again from zero.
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

// The first of the two replies leaves the count at 1 and returns; the second makes it 2 and opens
// a screen, in whichever order they come.
void NoelEventMgr::visibleGui() {
    if (pendingReplies != 2 || !openPending) return;
    // Both are reset before a screen is chosen, so a later data reply cannot open one again.
    pendingReplies = 0;
    openPending = false;
    GUIInfoReindeerFull* info = infoScreen();
    // The flag is read again because checkEventValid may have ended the event between the request
    // and its answers.
    if (!running) {
        if (!info) return;
        if (exchangeSeconds > 0)
            info->doExchangeCandyFinishEvent();
        else
            info->doFinishEvent();
        info->showGui();
        return;
    }
    // Inside the selection window the feeding screen opens; outside it the information screen
    // does.
    if (isDuringTimeSelectFood()) {
        if (GUIFeedReindeer* feed = feedScreen()) feed->showGui();
        return;
    }
    if (!info) return;
    info->doBackReindeer();
    info->showGui();
}

// A negative number rejects the whole reply, so score and candy are never taken from different
// answers here.
void NoelEventMgr::processMyNoelEventInfo(int newScore, int candy) {
    if (newScore < 0 || candy < 0) {
        eng::log("noel info with a score of %d and %d candy, refused", newScore, candy);
        return;
    }
    score = newScore;
    // The server answers in order: the exchanges still unanswered were asked after this count was made.
    curCandy = candy;
    // With 500 candy reported and an exchange of 200 unanswered, 300 is shown. If that exchange is
    // then refused, exchangeRefused adds the 200 back and the count is 500 again.
    for (int price : exchangesInFlight) curCandy = sat::sub(curCandy, price);
    refreshScreensScore();
}

void NoelEventMgr::refreshScreensScore() {
    if (GUIFeedReindeer* feed = feedScreen()) feed->updateTextLbScore();
    if (GUIInfoReindeerFull* info = infoScreen()) info->updateTextScore();
    if (GUIExchangeCandyToGift* exchange = exchangeScreen()) exchange->updateTextNumCandy();
}

// Setting selectedFood is what lets the spinning reel stop: its onUpdatemove looks the food up
// here on each call.
void NoelEventMgr::processSelectItemFood(const std::string& food, int value) {
    selectedFood = food;
    candyValue = value;
    if (GUIFeedReindeer* feed = feedScreen()) {
        feed->setImgIconItemSelected();
        feed->visibleGuiWaitFeed();
    }
}

// The start belongs to the window and the end does not: from 100 to 200, the time 100 counts and
// 200 does not. isDuringTimeFeed shares the end but has a start of its own.
bool NoelEventMgr::isDuringTimeSelectFood() const {
    const long long t = GameClock::now();
    return selectStart <= t && t < windowEnd;
}

bool NoelEventMgr::isDuringTimeFeed() const {
    const long long t = GameClock::now();
    return feedStart <= t && t < windowEnd;
}

// The first pick is free, so 0 is queued and a refusal returns no ruby. mustSelect is cleared
// right away; pickRefused sets it again if there is still no food.
void NoelEventMgr::doSelectFood() {
    mustSelect = false;
    picksInFlight.push_back(0);
    requestSelectItem(0);
    if (guiMgr && guiMgr->spinerItemNoel) guiMgr->spinerItemNoel->showGui();
}

// The ruby is checked and taken before the request goes out. The price read at the top is the one
// queued, so a refusal returns what was paid even if getGemRespin gives another value by then.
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

// The food leaves the inventory without waiting for the answer, and the queued map tells
// feedRefused what to put back. selectedFood must be set, as it names the item in both steps.
void NoelEventMgr::sendFeed(char boughtWithRuby, int count) {
    requestFeedItem(boughtWithRuby, count);
    if (dataMgr) dataMgr->addItemInventory(selectedFood, -count, false);
    // Food that the missing-item dialog bought for it goes back with the refused purchase, whose ruby
    // comes back.
    feedsInFlight.push_back(MissPurchase::underWay().refundOf({{selectedFood, count}}));
}

bool NoelEventMgr::doFeedItem(int count) {
    if (!hasSelectedItem() || count <= 0 || !dataMgr) return false;
    // Kept for the missing-item dialog, whose listeners run later and feed this count rather than
    // one of their own.
    lastFeedCount = count;
    GUIFeedReindeer* feed = feedScreen();
    // Only result 1 feeds at once. The other results open the dialog, send nothing and return
    // false, and the screen's feeding touch is reset so that the player can try again.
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

// The map passed in is not used; the food and count come from selectedFood and lastFeedCount. The
// flag 1 marks the feeding as bought with ruby, while onDoLassItemListener sends 0.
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
    GUIFeedReindeer* feed = feedScreen();
    const int gained = reply.candy;
    if (gained < 0) {
        // Candy is only ever earned: a loss is no count the event knows; the feeding itself stands.
        eng::log("noel feeding gained %d candy, refused", gained);
        if (feed) feed->updateTextNumFood();
        return;
    }
    // One gain feeds three counters: 10 candy raises the candy to spend, the score and the shared
    // progress by 10 each. Spending candy later lowers only curCandy.
    sat::addTo(curCandy, gained);
    sat::addTo(score, gained);
    sat::addTo(progress, gained);
    if (feed) {
        feed->addEffBonus(gained, gained);
        feed->updateTextLbScore();
        feed->updateProgressBar();
    }
    // Once the goal is reached the feeding screen closes, and the event is opened anew so that
    // fresh server data decides what to show.
    if (isFull()) {
        if (feed) feed->hide();
        openEventGui();
    }
}

// An empty refund puts nothing back, but the storage is still requested and the event reopened.
void NoelEventMgr::feedRefused(const std::map<std::string, int>& refund) {
    // What the refused feeding took goes back; the server's storage is asked for as well.
    if (dataMgr)
        for (const auto& [item, count] : refund) dataMgr->addItemInventory(item, count, false);
    if (dataMgr) {
        dataMgr->getInventory()->sendGetDataSilo();
        dataMgr->getInventory()->sendGetDataWare();
    }
    if (GUIFeedReindeer* feed = feedScreen()) feed->hide();
    openEventGui();
}

void NoelEventMgr::pickRefused(int ruby) {
    // The pick is still to be made, and a paid re-pick gets its ruby back.
    if (ruby > 0 && dataMgr) dataMgr->addXu(ruby);
    // A refused re-pick leaves the earlier food selected, so no new pick is demanded in that case.
    if (!hasSelectedItem()) mustSelect = true;
    if (guiMgr && guiMgr->spinerItemNoel) guiMgr->spinerItemNoel->hide();
    if (GUIFeedReindeer* feed = feedScreen()) {
        // Only a feeding screen that is already open is shown again; a closed one must not pop up
        // because of a late refusal.
        if (feed->isVisible()) feed->showGui();
    }
}

// Every bag number other than 1 and 2 costs 300, including 0 or 7.
int NoelEventMgr::getCandyRequreExchange(int bag) {
    if (bag == 1) return 100;
    if (bag == 2) return 200;
    return 300;
}

// The candy is taken in advance. The queued price serves both exchangeRefused, which returns it,
// and processMyNoelEventInfo, which subtracts it from a count made before the exchange.
void NoelEventMgr::doExchangeCandy(int bag) {
    const int price = getCandyRequreExchange(bag);
    curCandy = sat::sub(curCandy, price);
    exchangesInFlight.push_back(price);
    requestSelectBonus(bag);
    refreshScreensScore();
}

void NoelEventMgr::exchangeRefused(int price) {
    // The candy comes back and no gift is credited.
    sat::addTo(curCandy, price);
    refreshScreensScore();
    if (GUIExchangeCandyToGift* exchange = exchangeScreen()) exchange->hide();
    openEventGui();
}

// Gifts are credited before the screens are looked at, so the player receives them even when no
// gift window exists. Decorations go to their own store and other items to the inventory.
void NoelEventMgr::processSelectBonus(const ReceiveNoelSelectBonus& reply) {
    std::vector<ObjectItemGift> gifts;
    // The reader summed the gifts per item and left out those below one.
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
    // Pointers are collected only once the vector is full, because growing it could move its
    // elements. They are valid until this method returns.
    for (ObjectItemGift& gift : gifts) list.push_back(&gift);
    guiMgr->receiveGift->addItemList(list, nullptr);
    guiMgr->receiveGift->showGui(true);
}

// Clearing frees the records as well, so a pointer into the list must not be kept across a ranking
// reply.
void NoelEventMgr::clearListRanking() {
    ranking.clear();
}

// Highest score first. std::sort gives no fixed order to equal scores, so tied players may change
// places between two replies.
void NoelEventMgr::sortRankingList() {
    if (ranking.size() < 2) return;
    std::sort(ranking.begin(), ranking.end(),
              [](const std::unique_ptr<RankingObject>& a, const std::unique_ptr<RankingObject>& b) {
                  return a->score > b->score;
              });
}

void NoelEventMgr::processRankingList(const ReceiveNoelRanking& reply) {
    clearListRanking();
    // Each row is copied because the reply is a local of onReply and ends with it.
    for (const RankingObject& row : reply.rows) ranking.emplace_back(new RankingObject(row));
    sortRankingList();
    // An open ranking shows the list just replaced; its rows hold copies, so they show the new one.
    if (guiMgr && guiMgr->rankingNoel && guiMgr->rankingNoel->isVisible()) guiMgr->rankingNoel->refreshList();
}
