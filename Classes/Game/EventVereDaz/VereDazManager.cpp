/*
 * Keeps the client's copy of the weekly feeding event in state and carries it between the server
 * and the screens. The send methods send a packet and note it as waiting, with what was taken for
 * it; onListenerNetwork parses a reply and passes it to its receive method, which settles the
 * waiting request, changes state and redraws. Loading runs as a chain: the event state, then the
 * reward tiers and packs, then the ranking, whose rows need the tiers. Between replies
 * updateBySecond moves the feeding times along.
 */
#include "Game/EventVereDaz/VereDazManager.h"

#include "Game.h"
#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/EventVereDaz/VereDazModel.h"
#include "Game/EventVereDaz/net/ReceiveChangeVereDazFood.h"
#include "Game/EventVereDaz/net/ReceiveChoosePackSpinVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveClaimReward.h"
#include "Game/EventVereDaz/net/ReceiveClaimSpinReward.h"
#include "Game/EventVereDaz/net/ReceiveEventVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveFeedVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveGetSpinVereDaz.h"
#include "Game/EventVereDaz/net/ReceiveRankingList.h"
#include "Game/EventVereDaz/net/ReceiveRecoverCombo.h"
#include "Game/EventVereDaz/net/ReceiveRequestRewardInfo.h"
#include "Game/EventVereDaz/net/ReceiveSufferSpinVereDaz.h"
#include "Game/EventVereDaz/net/SendChoosePackSpinVereDaz.h"
#include "Game/EventVereDaz/net/SendClaimmSpinVereDaz.h"
#include "Game/EventVereDaz/net/SendFeedVereDaz.h"
#include "Game/EventVereDaz/net/SendGetEventVereDaz.h"
#include "Game/EventVereDaz/net/SendGetSpinVereDazInfo.h"
#include "Game/EventVereDaz/net/SendRequestChangeVereDazFood.h"
#include "Game/EventVereDaz/net/SendRequestClaimReward.h"
#include "Game/EventVereDaz/net/SendRequestRankingList.h"
#include "Game/EventVereDaz/net/SendRequestRecoverCombo.h"
#include "Game/EventVereDaz/net/SendRequestRewardInfo.h"
#include "Game/EventVereDaz/net/SendSufferSpinVereDaz.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/UserInfo.h"
#include "engine/base/Log.h"

VereDazManager* VereDazManager::_instance = nullptr;

namespace {

// This and the four getters below answer null while guiMgr or the screen is absent. Callers test
// the result, so a reply still changes the state when there is no screen to redraw.
GUIFeedVereDaz* feedScreen() {
    return guiMgr ? guiMgr->feedVereDaz : nullptr;
}
GUISpinRewardVereDaz* packScreen() {
    return guiMgr ? guiMgr->spinRewardVereDaz : nullptr;
}
GUIIntroEventVereDaz* introScreen() {
    return guiMgr ? guiMgr->introEventVereDaz : nullptr;
}
GUIClaimRewardVereDaz* claimScreen() {
    return guiMgr ? guiMgr->claimRewardVereDaz : nullptr;
}
GUIRankingVereDaz* rankingScreen() {
    return guiMgr ? guiMgr->rankingVereDaz : nullptr;
}

// The ranking on screen shows the list that was just replaced: its rows show the new one.
void refreshShownRanking() {
    GUIRankingVereDaz* ranking = rankingScreen();
    if (ranking && ranking->isVisible()) ranking->refreshList();
}

// Ends the wait that a food change, a combo recovery or a reward claim began with
// setDealingChangeFood(true). They share this one flag, so each way of settling such a request has
// to clear it.
void feedNotBusy() {
    if (GUIFeedVereDaz* feed = feedScreen()) feed->setDealingChangeFood(false);
}

void packsNotBusy() {
    if (GUISpinRewardVereDaz* packs = packScreen()) packs->setDealing(false);
}

void redrawPacks() {
    if (GUISpinRewardVereDaz* packs = packScreen()) packs->refreshWithSpinInfo();
}

// Takes the oldest request of a kind off its queue: false (with a log line) when none was waiting.
template <class Entry>
bool takeWaiting(std::deque<Entry>& queue, Entry& out, int command) {
    if (queue.empty()) {
        eng::log("weekly event: reply %d without a request of ours, ignored", command);
        return false;
    }
    // A reply is matched to its request by order alone, the oldest first. If two shuffles took 5
    // and 10 rubies and the first reply is a refusal, 5 are given back and the 10 stay queued for
    // the next reply.
    out = queue.front();
    queue.pop_front();
    return true;
}

// The same for requests that took nothing: with no charge to give back, a count of those in flight
// is enough.
bool takeWaiting(int& count, int command) {
    if (count <= 0) {
        eng::log("weekly event: reply %d without a request of ours, ignored", command);
        return false;
    }
    --count;
    return true;
}

// Error code 0 means the server accepted the request; any other code is logged and counts as a
// refusal.
bool refused(const CPacket& reply) {
    if (reply.getErrorCode() == 0) return false;
    eng::log("weekly event: %d refused (error %d)", reply.getCommandId(), reply.getErrorCode());
    return true;
}

}  // namespace

// Undoes what was taken when the request was sent. Items and rubies are independent: a food change
// or a shuffle carries an empty item list and only a ruby amount.
void VereDazCharge::giveBack() const {
    if (!dataMgr) return;
    for (const auto& [id, count] : items)
        if (count != 0) dataMgr->addItemInventory(id, count, false);
    if (ruby != 0) dataMgr->addXu(ruby);
}

// Creates the manager on first use. Listening is tried again on each call, because the game or its
// dispatcher may not have existed when the manager was made.
VereDazManager* VereDazManager::share() {
    if (!_instance) {
        _instance = new VereDazManager();
        _instance->autoDestroy();
    }
    _instance->listen();
    return _instance;
}

VereDazManager::VereDazManager() = default;

// Unregisters only from the dispatcher that is still the game's current one. A replaced dispatcher
// is merely compared by address, never called.
VereDazManager::~VereDazManager() {
    if (game && game->clientListener && game->clientListener == listeningTo)
        game->clientListener->removeClientListener(this);
}

// The shared pointer is cleared before the delete, so the next share() makes a new manager instead
// of returning a dead one.
void VereDazManager::destroy() {
    if (_instance == this) _instance = nullptr;
    delete this;
}

// Registers once for each dispatcher: listeningTo remembers the last one, so repeated calls do
// nothing until the game has a different one.
void VereDazManager::listen() {
    GameClientListener* dispatcher = game ? game->clientListener : nullptr;
    if (!dispatcher || dispatcher == listeningTo) return;
    dispatcher->addClientListener(this);
    listeningTo = dispatcher;
}

// ---- the clock

void VereDazManager::updateBySecond() {
    if (!hasInfoDone()) return;
    // Past day 6 a new state is requested once the time within the day reaches reloadDelay, and
    // the rest of this tick is skipped. With a delay of 30, second 29 still runs the normal tick
    // and second 30 sends the request.
    if (state.getDayInWeek() > 6 &&
        state.getTimeInWeek() % VereDazManagerObject::kDaySeconds >= state.reloadDelay) {
        state.infoDone = false;
        sendGetInfoEvent();
        return;
    }
    const int index = state.getTimeObjIndex();
    if (index != state.curFeedIndex) {
        // The feeding time has changed, so the one just left is judged. Going from index 2 to 3
        // with slot 2 unfed loses the combo; leaving index -1, or a slot already fed, loses
        // nothing.
        const int ended = state.curFeedIndex;
        if (ended >= 0 && ended < static_cast<int>(state.listFeedTime.size()) &&
            !state.listFeedTime[ended].fed) {
            state.missCombo();
            if (GUIFeedVereDaz* feed = feedScreen()) feed->showMissCombo();
        }
        state.curFeedIndex = index;
        calStateType();
        if (GUIFeedVereDaz* feed = feedScreen()) feed->refreshComplete();
    }
    if (GUIFeedVereDaz* feed = feedScreen()) feed->update();
    if (GUIRankingVereDaz* ranking = rankingScreen()) ranking->refreshTime();
}

// state.clary holds the form last applied, so the goat is transformed only when the computed form
// differs from it, not on each call.
void VereDazManager::calStateType() {
    state.calStateType();
    const bool heavy = state.isClary();
    if (heavy == state.clary) return;
    state.clary = heavy;
    transformToClary(heavy);
}

// The goat is looked up in the world each time and no pointer to it is kept. Without a world, or
// with no such model in it, nothing happens.
void VereDazManager::transformToClary(bool heavy) {
    GameWorld* world = game ? game->world : nullptr;
    if (auto* goat = world ? dynamic_cast<VereDazModel*>(world->getModelByType(ModelKind::Fixed, "tuan_loc"))
                           : nullptr)
        goat->tranform(heavy);
}

// ---- requests

void VereDazManager::sendGetInfoEvent() {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    sendPacket<SendGetEventVereDaz>();
    dataRequests.sent(cmd::kGetEventVereDaz);
}

// The hour of the week is sent as an hour of the day: hour 50 becomes 50 % 24 = 2. The charge is
// queued for each feed, even an empty one, because replies are matched by position.
void VereDazManager::sendFeedVeredaz(bool boughtWithRuby, const Charge& taken) {
    SendFeedVereDaz packet;
    packet.boughtWithRuby = boughtWithRuby;
    packet.hourOfDay = state.getHourInWeek() % 24;
    packet.putData();
    sendRequest(packet);
    pendingFeeds.push_back(taken);
}

// The caller has already taken the rubies; the queued charge is what a refusal gives back. The
// feed screen stays busy until the reply is settled.
void VereDazManager::sendRequestChangeVereDazFood(int rubyTaken) {
    sendPacket<SendRequestChangeVereDazFood>();
    pendingFoodChanges.push_back(Charge{{}, rubyTaken});
    if (GUIFeedVereDaz* feed = feedScreen()) feed->setDealingChangeFood(true);
}

void VereDazManager::sendRecoverCombo(int rubyTaken) {
    sendPacket<SendRequestRecoverCombo>();
    pendingRecovers.push_back(Charge{{}, rubyTaken});
    if (GUIFeedVereDaz* feed = feedScreen()) feed->setDealingChangeFood(true);
}

void VereDazManager::sendGetRankingList() {
    sendPacket<SendRequestRankingList>();
    dataRequests.sent(cmd::kRankingList);
}

void VereDazManager::sendRequestRewardInfo() {
    sendPacket<SendRequestRewardInfo>();
    dataRequests.sent(cmd::kRewardInfo);
}

void VereDazManager::sendRequestClaimReward() {
    sendPacket<SendRequestClaimReward>();
    ++pendingClaims;
    if (GUIFeedVereDaz* feed = feedScreen()) feed->setDealingChangeFood(true);
}

void VereDazManager::sendGetSpinVereDazInfo() {
    sendPacket<SendGetSpinVereDazInfo>();
    dataRequests.sent(cmd::kGetSpinVereDazInfo);
}

// Keeps the pack's earlier choice beside the request. Acceptance leaves choosedArray as it is, and
// a refusal writes previous back into it.
void VereDazManager::sendChoosePackSpinVereDaz(int pack, int item, int previous) {
    SendChoosePackSpinVereDaz packet;
    packet.putData(static_cast<char>(pack), static_cast<char>(item));
    sendRequest(packet);
    pendingChoices.push_back(Choice{pack, previous});
}

void VereDazManager::sendSufferSpinVereDaz(int rubyTaken) {
    sendPacket<SendSufferSpinVereDaz>();
    pendingShuffles.push_back(Charge{{}, rubyTaken});
}

void VereDazManager::sendClaimmSpinVereDaz() {
    sendPacket<SendClaimmSpinVereDaz>();
    ++pendingPackClaims;
}

// ---- replies

namespace {
// The commands this class declares as its own, returned by listenedCommands. A command added to
// the switch in onListenerNetwork belongs here too.
const ListenedCommands& kListened = ListenedCommands::declare(
    "VereDazManager", ReplySocket::game,
    {cmd::kGetEventVereDaz, cmd::kFeedVereDaz, cmd::kChangeVereDazFood, cmd::kRecoverCombo, cmd::kRankingList,
     cmd::kRewardInfo, cmd::kClaimReward, cmd::kGetSpinVereDazInfo, cmd::kChoosePackSpinVereDaz,
     cmd::kSufferSpinVereDaz, cmd::kClaimSpinVereDaz});
}  // namespace

const ListenedCommands& VereDazManager::listenedCommands() const {
    return kListened;
}

// Returns true for a command in the event's range even if its reply is ignored or unreadable, and
// false for others or while the feature is closed. The range check relies on kGetEventVereDaz
// being the lowest of the event's ids and kClaimSpinVereDaz the highest.
bool VereDazManager::onListenerNetwork(int command, const char* data, int length) {
    if (!ConfigBuild::checkFeaturesOpen()) return false;
    if (command < cmd::kGetEventVereDaz || command > cmd::kClaimSpinVereDaz) return false;
    // A body shorter than its fields is dropped whole; a refusal may come as the header alone.
    switch (command) {
        case cmd::kGetEventVereDaz: {
            // Replies to plain data requests are dropped unless dataRequests was waiting for one.
            // Those requests took nothing, so an unreadable reply to them needs no settling.
            if (!dataRequests.answered(command)) break;
            ReceiveEventVereDaz reply(data, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            receiveGetInfoEvent(&reply);
            // The next step of loading starts only from an accepted state with an event in it. The
            // ranking is not requested here, since its rows cannot get gifts before the tiers are
            // known.
            if (reply.getErrorCode() == 0 && hasEvent()) {
                sendRequestRewardInfo();
                sendGetSpinVereDazInfo();
            }
            break;
        }
        case cmd::kFeedVereDaz: {
            ReceiveFeedVereDaz reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveFeedVereDaz(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kChangeVereDazFood: {
            ReceiveChangeVereDazFood reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveChangeVereDazFood(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kRecoverCombo: {
            ReceiveRecoverCombo reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveRecoverCombo(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kRankingList: {
            if (!dataRequests.answered(command)) break;
            ReceiveRankingList reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) receiveGetRankingList(&reply);
            break;
        }
        case cmd::kRewardInfo: {
            if (!dataRequests.answered(command)) break;
            ReceiveRequestRewardInfo reply(data, length);
            if (!readReply(reply, ReplyBody::wholeOrRefused)) break;
            receiveRequestRewardInfo(&reply);
            // The tiers are in state by now, so the ranking reply can be matched against them.
            // Without tiers the list would stay empty, so it is not requested.
            if (reply.getErrorCode() == 0 && !reply.tiers.empty()) sendGetRankingList();
            break;
        }
        case cmd::kClaimReward: {
            ReceiveClaimReward reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveClaimReward(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kGetSpinVereDazInfo: {
            if (!dataRequests.answered(command)) break;
            ReceiveGetSpinVereDaz reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused)) receiveSpinVereDazInfo(&reply);
            break;
        }
        case cmd::kChoosePackSpinVereDaz: {
            ReceiveChoosePackSpinVereDaz reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveChoosePackSpinVereDaz(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kSufferSpinVereDaz: {
            ReceiveSufferSpinVereDaz reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveSufferSpinVereDaz(&reply);
            else
                settleUnreadable(command);
            break;
        }
        case cmd::kClaimSpinVereDaz: {
            ReceiveClaimSpinReward reply(data, length);
            if (readReply(reply, ReplyBody::wholeOrRefused))
                receiveClaimSpinVereDaz(&reply);
            else
                settleUnreadable(command);
            break;
        }
        default:
            break;
    }
    return true;
}

// A refusal keeps the old state whole. Otherwise the old one is cleaned before loading, and a
// ranking on screen is refreshed at once so that it does not go on showing the old rows. Resetting
// claimOffered lets the new state offer its reward once.
void VereDazManager::receiveGetInfoEvent(ReceiveEventVereDaz* reply) {
    if (refused(*reply)) return;
    // A new state replaces the event's, not the requests in flight: the server still answers each in
    // turn, and a refusal among them still gives back what its request took.
    state.clean();
    refreshShownRanking();
    if (!state.load(*reply)) return;
    lastCanRecoverCombo = false;
    claimOffered = false;
    calStateType();
}

// Drops the requests in flight without giving back their charges. It reads _instance directly,
// because share() would create a manager just to clear it. The busy marks are lifted here since a
// later reply finds nothing waiting and would not lift them.
void VereDazManager::forgetRequests() {
    VereDazManager* event = _instance;
    if (!event) return;
    event->pendingFeeds.clear();
    event->pendingFoodChanges.clear();
    event->pendingRecovers.clear();
    event->pendingShuffles.clear();
    event->pendingChoices.clear();
    event->pendingClaims = 0;
    event->pendingPackClaims = 0;
    event->dataRequests.clear();
    feedNotBusy();
    packsNotBusy();
}

// Each case has to remove one waiting entry. If it stayed, the next readable reply would be paired
// with this older request, and a refusal would give back the wrong charge.
void VereDazManager::settleUnreadable(int command) {
    // The request it answers is settled as the server took it: what it took stays taken, and nothing
    // is credited or changed that the body would have said.
    Charge charge;
    Choice choice;
    switch (command) {
        case cmd::kFeedVereDaz:
            if (takeWaiting(pendingFeeds, charge, command)) feedNotBusy();
            break;
        case cmd::kChangeVereDazFood:
            if (takeWaiting(pendingFoodChanges, charge, command)) feedNotBusy();
            break;
        case cmd::kRecoverCombo:
            if (takeWaiting(pendingRecovers, charge, command)) feedNotBusy();
            break;
        case cmd::kClaimReward:
            if (takeWaiting(pendingClaims, command)) feedNotBusy();
            break;
        case cmd::kChoosePackSpinVereDaz:
            if (takeWaiting(pendingChoices, choice, command)) packsNotBusy();
            break;
        case cmd::kSufferSpinVereDaz:
            if (takeWaiting(pendingShuffles, charge, command)) packsNotBusy();
            break;
        case cmd::kClaimSpinVereDaz:
            if (!takeWaiting(pendingPackClaims, command)) break;
            packsNotBusy();
            // The prizes noted by calRewardList are dropped without being credited, and their
            // packs keep the received mark.
            state.listSpinReward.clear();
            state.myGiftIndex.clear();
            redrawPacks();
            break;
        default:
            break;
    }
}

// A refusal gives back the food or rubies and changes nothing else in the state. An accepted feed
// runs the local step first and then takes the server's values, so the order of the two must stay.
void VereDazManager::receiveFeedVereDaz(ReceiveFeedVereDaz* reply) {
    Charge taken;
    if (!takeWaiting(pendingFeeds, taken, cmd::kFeedVereDaz)) return;
    GUIFeedVereDaz* feed = feedScreen();
    if (refused(*reply)) {
        taken.giveBack();
        if (feed) {
            feed->setDealingChangeFood(false);
            feed->refreshComplete();
        }
        return;
    }
    if (feed) {
        feed->doEat();
    } else {
        processFeed();
    }
    // The server's weight wins over the local step; the combo is the local one.
    state.weight = reply->weight;
    state.food = reply->food;
    state.foodWeight = reply->foodWeight;
    // A feed allows the food to be changed again; receiveChangeVereDazFood takes that right away
    // after each accepted change.
    state.canChangeFood = true;
    calStateType();
    // The new weight may have reached a pack's weight point, so the packs are redrawn after it is
    // set.
    redrawPacks();
}

// The feed screen is released and redrawn on both paths: a refusal changes the ruby balance, an
// acceptance the food.
void VereDazManager::receiveChangeVereDazFood(ReceiveChangeVereDazFood* reply) {
    Charge taken;
    if (!takeWaiting(pendingFoodChanges, taken, cmd::kChangeVereDazFood)) return;
    if (refused(*reply)) {
        taken.giveBack();
    } else {
        state.canChangeFood = false;
        state.food = reply->food;
        state.foodWeight = reply->foodWeight;
    }
    if (GUIFeedVereDaz* feed = feedScreen()) {
        feed->setDealingChangeFood(false);
        feed->refreshComplete();
    }
}

void VereDazManager::receiveRecoverCombo(ReceiveRecoverCombo* reply) {
    Charge taken;
    if (!takeWaiting(pendingRecovers, taken, cmd::kRecoverCombo)) return;
    if (refused(*reply)) {
        taken.giveBack();
        feedNotBusy();
        return;
    }
    // The combo comes from the local oldCombo, not from the reply. The two are now equal, so
    // getCanRecoverCombo answers false until the combo is lost again.
    state.combo = state.oldCombo;
    if (GUIFeedVereDaz* feed = feedScreen()) feed->updateLabelCombo();
    if (GUIIntroEventVereDaz* intro = introScreen()) {
        intro->refreshList();
        intro->setPosCombo();
    }
    feedNotBusy();
}

// The list and the player's gift are emptied before they are rebuilt, so nothing of the former
// ranking survives. With no tiers known, the list stays empty and no reward is offered.
void VereDazManager::receiveGetRankingList(ReceiveRankingList* reply) {
    if (refused(*reply)) return;
    state.listRanking.clear();
    state.myGift.clear();
    if (!state.listRewardInfo.empty()) {
        state.listRanking = reply->rows;
        for (RankingItem& row : state.listRanking) row.gifts.clear();
        sortVereDazRanking();
        calReward();
    }
    refreshShownRanking();
    if (state.listRewardInfo.empty()) return;
    // Last week's reward the goat earned is offered once a state: when the own farm loads or the new
    // week begins.
    const RankingItem* mine = getMyRanking();
    if (!claimOffered && hasReward() && hasGift() && mine)
        if (GUIClaimRewardVereDaz* claim = claimScreen()) {
            // Marked only when there is a claim screen to show it on, so without one a later
            // ranking reply can still make the offer.
            claimOffered = true;
            claim->showWithRank(mine->weight, mine->rank);
        }
}

// Sorts by ascending rank in place. Rows of equal rank may change their order, as a swap can carry
// one past the other.
void VereDazManager::sortVereDazRanking() {
    std::vector<RankingItem>& rows = state.listRanking;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].rank > rows[j].rank) std::swap(rows[i], rows[j]);
}

void VereDazManager::calReward() {
    std::vector<RankingItem>& rows = state.listRanking;
    // Made rows fill the list up to eleven, ranked by their place whatever the received ranks are.
    while (rows.size() < 11) {
        // With three rows received, the made ones get the ranks 4 to 11. Their user id is
        // kMadeRow.
        RankingItem made;
        made.rank = static_cast<int>(rows.size()) + 1;
        rows.push_back(made);
    }
    const int tiers = static_cast<int>(state.listRewardInfo.size());
    std::vector<RankingItem> kept;
    for (RankingItem& row : rows) {
        // Rank 1 uses tier 0 and rank 11 tier 10. Rows without a tier are dropped: with five
        // tiers, ranks 6 to 11 go, and so does rank 0.
        const int tier = row.rank >= 1 && row.rank <= 11 ? row.rank - 1 : -1;
        if (tier < 0 || tier >= tiers) continue;
        row.gifts = state.listRewardInfo[tier].products;
        kept.push_back(std::move(row));
    }
    rows = std::move(kept);

    const int me = dataMgr ? dataMgr->getMyInfo()->getUId() : 0;
    // The player's place is searched after the filtering, because the index has to fit the list
    // that is kept. It stays -1 when the player is not in it.
    state.myRankingIndex = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].uId == me) state.myRankingIndex = static_cast<int>(i);
    state.myGift.clear();
    if (state.myRankingIndex >= 0 && state.myRankingIndex <= 10)
        state.myGift = rows[state.myRankingIndex].gifts;
    if (!state.rewardReceived && state.myRankingIndex >= 0 && rows[state.myRankingIndex].rank > 0)
        state.hasGift = true;
}

void VereDazManager::receiveRequestRewardInfo(ReceiveRequestRewardInfo* reply) {
    if (refused(*reply)) return;
    state.listRewardInfo = reply->tiers;
}

// The popup is prepared before processReceiveReward, which sets the weight to 0 and would make the
// weight test below fail. A refusal only releases and refreshes the feed screen.
void VereDazManager::receiveClaimReward(ReceiveClaimReward* reply) {
    if (!takeWaiting(pendingClaims, cmd::kClaimReward)) return;
    GUIFeedVereDaz* feed = feedScreen();
    if (feed) feed->setDealingChangeFood(false);
    if (refused(*reply)) {
        if (feed) feed->refresh();
        return;
    }
    state.food = reply->food;
    state.foodWeight = reply->foodWeight;
    // The popup copies the rewards it is given.
    std::vector<ObjectItemGift> gifts;
    for (const ProductObject& item : state.myGift) gifts.emplace_back(item.id, item.num);
    GUIReiceiveGift* popup = guiMgr ? guiMgr->receiveGift : nullptr;
    if (!gifts.empty() && state.myRankingIndex >= 0 && state.weight != 0 && popup) {
        // Pointers are taken only now that gifts is full: adding to the vector could move its
        // elements and leave them dangling. state.myGift stays filled here, since onReceive
        // credits from it.
        std::vector<ObjectItemGift*> list;
        for (ObjectItemGift& gift : gifts) list.push_back(&gift);
        popup->addItemList(list, this);
        if (feed) feed->hide();
        popup->showGui(true);
    } else {
        state.myGift.clear();
    }
    processReceiveReward();
    if (feed) feed->refresh();
}

// Returns the event to its start after a claim: no weight, no combo to recover, and each feeding
// time unfed. The pack list is emptied before new packs are requested, so the redraw below does
// not show the old ones.
void VereDazManager::processReceiveReward() {
    state.rewardReceived = true;
    state.weight = 0;
    state.oldCombo = 0;
    state.canChangeFood = true;
    state.packList.clear();
    sendGetSpinVereDazInfo();
    for (FeedTimeObject& slot : state.listFeedTime) slot.fed = false;
    redrawPacks();
    if (GUIFeedVereDaz* feed = feedScreen()) {
        feed->refresh();
        feed->updateLabelCombo();
        feed->refreshBtnChangeFood(getCanChangeFood());
        feed->refreshFoodBtn();
    }
}

// Both put the gift into the storage once: the gift is emptied as it is credited.
void VereDazManager::onReceive() {
    std::vector<ProductObject> gift;
    // The swap empties state.myGift before anything is credited, so a following onClose finds no
    // items left to add.
    gift.swap(state.myGift);
    for (const ProductObject& item : gift)
        if (dataMgr) dataMgr->addItemInventory(item.id, item.num, false);
    if (guiMgr && guiMgr->receiveGift) guiMgr->receiveGift->doEffFlyItem();
}

void VereDazManager::onClose() {
    onReceive();
}

void VereDazManager::receiveSpinVereDazInfo(ReceiveGetSpinVereDaz* reply) {
    if (refused(*reply)) return;
    state.packList = reply->packs;
    state.choosedArray = reply->chosen;
    state.hasReceivedReward = reply->received;
}

// Acceptance needs no change, only the end of the busy mark. On a refusal the pack number is
// checked against choosedArray, which a newer reply may have replaced in the meantime.
void VereDazManager::receiveChoosePackSpinVereDaz(ReceiveChoosePackSpinVereDaz* reply) {
    Choice choice;
    if (!takeWaiting(pendingChoices, choice, cmd::kChoosePackSpinVereDaz)) return;
    packsNotBusy();
    if (!refused(*reply)) return;
    if (choice.pack >= 0 && choice.pack < static_cast<int>(state.choosedArray.size()))
        state.choosedArray[choice.pack] = choice.previous;
    redrawPacks();
}

// A shuffle replaces the packs and the choices together, because a choice is an index into its
// pack. A refusal keeps both and gives the rubies back.
void VereDazManager::receiveSufferSpinVereDaz(ReceiveSufferSpinVereDaz* reply) {
    Charge taken;
    if (!takeWaiting(pendingShuffles, taken, cmd::kSufferSpinVereDaz)) return;
    if (refused(*reply)) {
        taken.giveBack();
    } else {
        state.packList = reply->packs;
        state.choosedArray = reply->chosen;
    }
    packsNotBusy();
    redrawPacks();
}

// Relies on the lists calRewardList filled before the claim was sent. Acceptance credits those
// prizes and a refusal reopens their packs; the lists are cleared last, as both paths read them.
void VereDazManager::receiveClaimSpinVereDaz(ReceiveClaimSpinReward* reply) {
    if (!takeWaiting(pendingPackClaims, cmd::kClaimSpinVereDaz)) return;
    packsNotBusy();
    if (reply && refused(*reply)) {
        // The packs the claim marked received are open again.
        for (int index : state.myGiftIndex) {
            // Undoes the packing made in calRewardList: index 7 is pack 2, since 7 / 3 = 2. The
            // prize number, 7 % 3 = 1, is not needed here.
            const int pack = index / 3;
            if (pack >= 0 && pack < static_cast<int>(state.hasReceivedReward.size()))
                state.hasReceivedReward[pack] = false;
        }
    } else {
        for (const ProductObject& item : state.listSpinReward)
            if (dataMgr) dataMgr->addItemInventory(item.id, item.num, false);
        if (GUISpinRewardVereDaz* packs = packScreen()) packs->receiveGift();
    }
    state.listSpinReward.clear();
    state.myGiftIndex.clear();
    redrawPacks();
}

// ---- the feeding and the screens

void VereDazManager::processFeed() {
    state.processFeed();
}

void VereDazManager::initGui() {
    if (GUIFeedVereDaz* feed = feedScreen()) feed->initWithInfo();
    packsNotBusy();
    redrawPacks();
}

void VereDazManager::displayIdle() {
    if (GUIFeedVereDaz* feed = feedScreen()) feed->displayIdle();
}

bool VereDazManager::meetRequiredFeed() const {
    // Having exactly the required amount is enough; without dataMgr the answer is no.
    return dataMgr && dataMgr->getInventory()->getNumByType(getFood()) >= getFoodNum();
}

// There has to be a lost combo to buy back: combo 0 with oldCombo 5 qualifies, 0 with 0 does not.
// It is also refused while the state is kNoFeeding.
bool VereDazManager::getCanRecoverCombo() const {
    return state.combo <= 0 && state.oldCombo > state.combo &&
           state.getTypeLb() != VereDazManagerObject::kNoFeeding;
}

const RankingItem* VereDazManager::getMyRanking() const {
    const int index = state.myRankingIndex;
    if (index < 0 || index >= static_cast<int>(state.listRanking.size())) return nullptr;
    return &state.listRanking[index];
}

// ---- reward packs

bool VereDazManager::isPackOpen(int pack) const {
    // Reaching the point exactly opens the pack: a point of 100 is open at weight 100 and closed
    // at 99. A pack without a point stays closed.
    if (pack < 0 || pack >= static_cast<int>(state.weightPoints.size())) return false;
    return state.weightPoints[pack] <= state.weight;
}

bool VereDazManager::isPackReceived(int pack) const {
    // A pack without a received mark cannot be claimed.
    if (pack < 0 || pack >= static_cast<int>(state.hasReceivedReward.size())) return true;
    return state.hasReceivedReward[pack];
}

// -1 stands for no choice, also when the pack has no entry yet.
int VereDazManager::getPackChoice(int pack) const {
    if (pack < 0 || pack >= static_cast<int>(state.choosedArray.size())) return -1;
    return state.choosedArray[pack];
}

bool VereDazManager::checkHasGift() const {
    return numGiftCanReceive() > 0;
}

int VereDazManager::numGiftCanReceive() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(state.packList.size()); ++i)
        if (isPackOpen(i) && !isPackReceived(i)) ++count;
    return count;
}

// Counts the claimable packs that have a prize chosen, so it is at most numGiftCanReceive.
int VereDazManager::numGiftReceive() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(state.packList.size()); ++i)
        if (isPackOpen(i) && !isPackReceived(i) && getPackChoice(i) != -1) ++count;
    return count;
}

// With three claimable packs and two choices it is false. With nothing to claim both counts are 0
// and it is true, so checkHasGift has to be asked separately.
bool VereDazManager::checkHasChoosed() const {
    return numGiftReceive() == numGiftCanReceive();
}

// Collects the chosen prizes for a claim and marks their packs received before the server has
// answered; a refusal takes the marks back. Packs without a valid choice are skipped and stay
// claimable. Returns the number of prizes collected, 0 when there is nothing to claim.
int VereDazManager::calRewardList() {
    state.listSpinReward.clear();
    state.myGiftIndex.clear();
    for (int i = 0; i < static_cast<int>(state.packList.size()); ++i) {
        if (!isPackOpen(i) || isPackReceived(i)) continue;
        const int choice = getPackChoice(i);
        const std::vector<ProductObject>& items = state.packList[i].products;
        if (choice < 0 || choice >= static_cast<int>(items.size())) continue;
        state.listSpinReward.push_back(items[choice]);
        // Pack and prize share one number: pack 2 with prize 1 gives 2 * 3 + 1 = 7. Dividing by 3
        // finds the pack again only for prizes 0 to 2.
        state.myGiftIndex.push_back(i * 3 + choice);
        state.hasReceivedReward[i] = true;
    }
    return static_cast<int>(state.listSpinReward.size());
}
