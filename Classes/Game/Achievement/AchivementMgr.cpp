/*
 * Turns server answers and game events into achievement records, and those into the temple's mark.
 * A data reply rebuilds the list in initAchivementData, after which initAchivementDataAfterCmd
 * must fill in the goals, because counts and claims are judged against them. Events then go
 * through updateAchivement or withdrawAchivement, which change a count, refresh the type's row and
 * check the mark. Timed types take their count from a queue of event times, which updateDetail
 * replaces with the server's. Types start at 0 here and at 1 on the wire; since sorting moves
 * records, they are looked up by type.
 */
#include "Game/Achievement/AchivementMgr.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Game.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Game/Achievement/net/ReceiveAchivementData.h"
#include "Game/Achievement/net/ReceiveAchivementDetail.h"
#include "Game/Achievement/net/ReceiveGetRewardAchivement.h"
#include "Game/Achievement/net/SendGetAchivementData.h"
#include "Game/Achievement/net/SendGetAchivementDetail.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/GameWorld.h"
#include "Game/net/FarmReplyReading.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigTable.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

AchivementMgr* AchivementMgr::instance = nullptr;

namespace {

// The windows of the timed types by tier, in seconds.
constexpr int harvestFieldTime[AchivementMgr::kTiers] = {600, 1200, 600};
// Read for kBoardOrderWindowType, whose event times are kept in queueTransform.
constexpr int transfromTime[AchivementMgr::kTiers] = {1800, 1800, 1800};
constexpr int harvestAnimalTime[AchivementMgr::kTiers] = {2700, 2700, 1800};

// Rows are keyed by the type written as a decimal number, so type 9 reads row "9". Null before the
// config exists.
const ConfigRow* rowOf(int type) {
    return config ? findRow(config->getAchievementTable(), std::to_string(type)) : nullptr;
}

// The tier's column of a row: "<prefix>1" at tier 0, "<prefix>2" at tier 1, "<prefix>3" from tier 2 on.
std::string tierColumn(const char* prefix, int tier) {
    // A record at tier 3 has claimed all its tiers and still reads the third column: 3 is clamped
    // to 2, which gives "level_3". It so keeps its last goal and text.
    return std::string(prefix) + std::to_string(std::clamp(tier, 0, 2) + 1);
}

// Puts the goal in place of "@@" and the tier's time cell in place of "@TIME". Without timeAlways
// the time is filled in only for a row whose time_1 is not 0.
std::string description(const ConfigRow* row, int goal, int tier, bool timeAlways) {
    const std::string key = cellText(row, "descript");
    std::string text = CCLocalizedString(key.c_str(), key.c_str());
    CStringUtils::replace(text, "@@", std::to_string(goal));
    if (timeAlways || cellInt(row, "time_1") != 0)
        CStringUtils::replace(text, "@TIME", cellText(row, tierColumn("time_", tier)));
    return text;
}

// A reached tier that can be claimed; a record without a goal (no table row) never is.
bool isReady(const ItemAchivement& r) {
    // The tier test is needed because a finished record keeps its third goal and may well have a
    // count that reaches it.
    return r.goal > 0 && r.count >= r.goal && r.tier < AchivementMgr::kTiers;
}

// Null while there is no GUI manager or no achievements window, so callers test it before each
// use.
GUIAchivements* window() {
    return guiMgr ? guiMgr->achivements : nullptr;
}

}  // namespace

AchivementMgr* AchivementMgr::getInstance() {
    if (!instance) {
        instance = new AchivementMgr();
        instance->autoDestroy();
    }
    return instance;
}

// The pointer is cleared as well, since getInstance creates a new manager only when it is null.
// Records, queues and pending claims go with the old one.
void AchivementMgr::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Deletes this very object, so no member may be touched after the call.
void AchivementMgr::destroy() {
    destroyInstance();
}

// Tier 3 is clamped to the last window: type 11 gives 2700 seconds at tiers 0 and 1, and 1800 at
// tiers 2 and 3. Types without a window give 0.
int AchivementMgr::windowSeconds(int type, int tier) {
    const int t = std::clamp(tier, 0, kTiers - 1);
    switch (type) {
        case kFieldWindowType:
            return harvestFieldTime[t];
        case kBoardOrderWindowType:
            return transfromTime[t];
        case kAnimalWindowType:
            return harvestAnimalTime[t];
        default:
            return 0;
    }
}

// Null marks a type without a time window; updateAchivement and withdrawAchivement then count
// plain amounts.
std::deque<long long>* AchivementMgr::queueOf(int type) {
    switch (type) {
        case kFieldWindowType:
            return &queueHarvestField;
        case kBoardOrderWindowType:
            return &queueTransform;
        case kAnimalWindowType:
            return &queueHarvestAnimal;
        default:
            return nullptr;
    }
}

// The cast is harmless because queueOf only picks a member and the result is handed out as const.
const std::deque<long long>* AchivementMgr::windowOf(int type) const {
    return const_cast<AchivementMgr*>(this)->queueOf(type);
}

// Searches the whole list, because after sortListItem a record's position no longer equals its
// type.
int AchivementMgr::getIndexByType(int type) const {
    int found = -1;
    for (size_t i = 0; i < listAchivement.size(); ++i)
        if (listAchivement[i].type == type) found = static_cast<int>(i);
    return found;
}

// The pointer leads into the vector: rebuilding the list invalidates it, and after a sort it may
// refer to another type's record.
ItemAchivement* AchivementMgr::getRecord(int type) {
    const int at = getIndexByType(type);
    return at < 0 ? nullptr : &listAchivement[static_cast<size_t>(at)];
}

int AchivementMgr::getProgress(int type) const {
    const int at = getIndexByType(type);
    return at < 0 ? 0 : listAchivement[static_cast<size_t>(at)].count;
}

// On success the list is rebuilt with types 0 to n - 1 in order, so that wire type 1 lands at
// index 0 and type n at n - 1. A record that is out of range leaves its blank entry in place. On
// an error the old list stays, and the window times are asked for in both cases.
void AchivementMgr::initAchivementData(ReceiveAchivementData* reply) {
    if (!reply) return;
    if (reply->getErrorCode() == 0) {
        const int n = reply->count;
        listAchivement.assign(static_cast<size_t>(n), ItemAchivement());
        for (int i = 0; i < n; ++i) listAchivement[static_cast<size_t>(i)].type = i;
        for (const ItemAchivement& record : reply->records) {
            if (record.type < 1 || record.type > n) continue;
            // Tier 3 is valid here: it stands for an achievement with all three tiers claimed.
            if (record.tier < 0 || record.tier > kTiers) {
                eng::log("achievement %d: tier %d out of range, ignored", record.type, record.tier);
                continue;
            }
            if (record.count < 0) {
                eng::log("achievement %d: progress %d out of range, ignored", record.type, record.count);
                continue;
            }
            ItemAchivement& entry = listAchivement[static_cast<size_t>(record.type - 1)];
            entry.tier = record.tier;
            entry.count = record.count;
        }
    }
    for (int type : {kAnimalWindowType, kFieldWindowType, kBoardOrderWindowType}) sendGetDetail(type);
}

// Must follow initAchivementData, which leaves the new records without goals and texts. The list
// is sorted with or without a window, and before the refresh, so that the window is refreshed from
// the final order.
void AchivementMgr::initAchivementDataAfterCmd() {
    for (ItemAchivement& record : listAchivement) {
        const ConfigRow* row = rowOf(record.type);
        record.goal = cellInt(row, tierColumn("level_", record.tier));
        const std::string name = cellText(row, "name");
        record.name = CCLocalizedString(name.c_str(), name.c_str());
        record.descript = description(row, record.goal, record.tier, false);
    }
    if (GUIAchivements* gui = window()) {
        if (!gui->getTable()) gui->createTable();
        sortListItem();
        gui->refresh();
    } else {
        sortListItem();
    }
}

// Uses the tier it is given and leaves the record's own tier alone; the caller sets that one.
void AchivementMgr::initAchivementAtIndex(int type, int tier) {
    ItemAchivement* record = getRecord(type);
    if (!record) return;
    const ConfigRow* row = rowOf(type);
    record->goal = cellInt(row, tierColumn("level_", tier));
    record->descript = description(row, record->goal, tier, true);
}

// A timed event adds its time and drops those older than the window; the count is then the number
// left, whatever the amount. For type 9 at tier 0 (600 seconds), events at 0, 300 and 700 leave
// 300 and 700, so the count is 2. An event exactly 600 seconds old still counts. Records at tier 3
// no longer count.
void AchivementMgr::updateAchivement(int type, int amount, long long time) {
    ItemAchivement* record = getRecord(type);
    if (!record || record->tier > 2) return;
    if (amount < 0) {
        // The amounts of some types are server values (a sale's gold, a crate's gold).
        eng::log("achievement %d: amount %d out of range, not counted", type, amount);
        return;
    }
    std::deque<long long>* queue = queueOf(type);
    if (time == -1 || !queue) {
        // A type without a time window counts the amount even when the feeder passed a time; the
        // server's progress plus every local amount stays at the most an int holds.
        sat::addTo(record->count, amount);
    } else {
        queue->push_back(time);
        const int window = windowSeconds(type, record->tier);
        while (!queue->empty() && time - queue->front() > window) queue->pop_front();
        // Once the goal is reached the count stays until the claim.
        if (record->count < record->goal) record->count = static_cast<int>(queue->size());
    }
    if (GUIAchivements* gui = window())
        if (TableViewAchivement* table = gui->getTable()) table->refreshItem(type);
    checkNotify(type);
}

// The time must be the one passed to updateAchivement, as it is how the event is found; an unknown
// time changes nothing. A plain count stops at 0.
void AchivementMgr::withdrawAchivement(int type, int amount, long long time) {
    ItemAchivement* record = getRecord(type);
    if (!record || record->tier > 2 || amount < 0) return;
    std::deque<long long>* queue = queueOf(type);
    if (time == -1 || !queue) {
        record->count = record->count > amount ? record->count - amount : 0;
    } else {
        // Searched from the back, so that of several equal times the latest added goes. A reverse
        // iterator's base lies one element further on, hence the std::next before erase.
        auto counted = std::find(queue->rbegin(), queue->rend(), time);
        if (counted == queue->rend()) return;
        queue->erase(std::next(counted).base());
        // A goal reached before stays until the claim; one this time reached is taken back with it.
        const int left = static_cast<int>(queue->size());
        // With goal 5 and five times queued, removing one leaves 4, and 5 == 4 + 1 takes the count
        // back to 4. With seven queued, 6 are left and the count stays 5.
        if (record->count < record->goal || record->count == left + 1) record->count = left;
    }
    if (GUIAchivements* gui = window())
        if (TableViewAchivement* table = gui->getTable()) table->refreshItem(type);
    checkNotify(type);
}

// Replaces the times counted locally and leaves the record's count as it is; the next timed event
// works it out from the new queue if the goal is not yet reached.
void AchivementMgr::updateDetail(ReceiveAchivementDetail* reply) {
    if (!reply) return;
    std::deque<long long>* queue = queueOf(reply->serverId - 1);
    if (!queue) return;
    queue->assign(reply->times.begin(), reply->times.end());
}

void AchivementMgr::sendGetDetail(int type) {
    // By type, not by list position: a list kept from before may be sorted.
    const ItemAchivement* record = getRecord(type);
    if (!record) return;
    sendPacket<SendGetAchivementDetail>(type + 1, record->tier);
}

void AchivementMgr::noteClaim(int type, int rubies) {
    pendingClaims.emplace_back(type, rubies);
}

// Replies are matched to claims by order alone, so each one must remove exactly one entry, on
// success too. A reply with no claim waiting is ignored, as after forgetPendingClaims.
void AchivementMgr::doReceiveReward(ReceiveGetRewardAchivement* reply) {
    if (!reply || pendingClaims.empty()) return;
    const auto [type, rubies] = pendingClaims.front();
    pendingClaims.pop_front();
    if (reply->getErrorCode() == 0) return;
    eng::log("achievement %d: claim refused (%d), taken back", type, reply->getErrorCode());
    if (dataMgr) dataMgr->addXu(-rubies);
    farmreplies::sendNext<SendGetAchivementData>();
}

void AchivementMgr::cleanAchivement(int type) {
    if (ItemAchivement* record = getRecord(type)) record->count = 0;
}

// The state is stored before the temple is looked up, so it is kept even when the world has no
// temple.
void AchivementMgr::setMark(bool on, int type) {
    markOn = on;
    typeNotify = type;
    TempleHouse* temple =
        game && game->world ? dynamic_cast<TempleHouse*>(game->world->getTempleHouse()) : nullptr;
    if (!temple) return;
    temple->setNotify(on);
    temple->updateWhenSwitchHouse();
}

// Takes the first ready record in list order, which in a sorted list is the one with the lowest
// tier.
void AchivementMgr::checkNotify() {
    for (const ItemAchivement& record : listAchivement) {
        if (isReady(record)) {
            setMark(true, record.type);
            return;
        }
    }
    setMark(false, 0);
}

void AchivementMgr::checkNotify(int type) {
    const ItemAchivement* record = getRecord(type);
    if (record && isReady(*record))
        setMark(true, type);
    else
        setMark(markOn, typeNotify);  // never turns the mark off; the temple refreshes either way
}

// A type 7 at tier 0 comes before a type 2 at tier 1, so finished achievements end up last.
void AchivementMgr::sortListItem() {
    std::stable_sort(listAchivement.begin(), listAchivement.end(),
                     [](const ItemAchivement& a, const ItemAchivement& b) {
                         return a.tier != b.tier ? a.tier < b.tier : a.type < b.type;
                     });
}
