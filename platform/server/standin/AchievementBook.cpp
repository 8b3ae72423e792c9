/*
 * Keeps a [claimed tiers, progress] pair for each achievement type in the server state's
 * "achievements" section, plus a queue of event times for the timed types. Whichever function
 * needs the section first creates it, from the farm's list. After that count() raises or
 * recomputes the progress, reset() zeroes it and claim() moves the tier on and pays. The functions
 * that touch the section hold the state's lock throughout, since they work on references into its
 * JSON.
 */
#include "server/standin/AchievementBook.h"

#include <algorithm>

#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;
using namespace json;

// The windows of the timed types by tier, as the client keeps them.
int windowSeconds(int type, int tier) {
    // Seconds indexed by the number of tiers already claimed, that is, the window of the tier
    // being worked on. Fields have 600 for the first tier, 1200 for the second and 600 for the
    // third.
    static const int fields[] = {600, 1200, 600};
    static const int board[] = {1800, 1800, 1800};
    static const int animals[] = {2700, 2700, 1800};
    const int t = std::clamp(tier, 0, AchievementBook::kTiers - 1);
    switch (type) {
        case AchievementBook::kFieldsInWindow:
            return fields[t];
        case AchievementBook::kBoardOrdersInWindow:
            return board[t];
        case AchievementBook::kAnimalsInWindow:
            return animals[t];
        default:
            // Marks a type without a window, which count() treats as a running total.
            return -1;
    }
}

// For these types a claim leaves the progress alone, so the next tier is measured against the
// whole total and not against what came after the claim.
bool keepsProgress(int type) {
    return type == AchievementBook::kMachinesBought || type == AchievementBook::kPetsBought ||
           type == AchievementBook::kLandParts;
}

// The section, under the lock; made from the farm's list when absent.
Value& section(ServerState& state) {
    // Asked before state.section() is called, because the answer decides whether the list below
    // still has to be filled in.
    const bool fresh = !state.hasSection("achievements");
    Value& book = state.section("achievements");
    if (!fresh) return book;
    auto& a = state.alloc();
    Value& records = array(book, "list", a);
    // Every type gets a pair up front, so record() can index the list by type without checking.
    for (int type = 0; type < AchievementBook::kTypes; ++type) {
        Value r(rapidjson::kArrayType);
        r.PushBack(0, a).PushBack(0, a);
        records.PushBack(r, a);
    }
    for (const Value& given : list(state.farm(), "achievements").GetArray()) {
        // The farm's ids count from 1 and the list from 0: id 10 lands on index 9,
        // kFieldsInWindow. Ids outside the table are skipped.
        const long long type = num(given, "id") - 1;
        if (type < 0 || type >= AchievementBook::kTypes) continue;
        Value& r = records[static_cast<rapidjson::SizeType>(type)];
        r[0].SetInt(
            static_cast<int>(std::clamp<long long>(num(given, "claimed"), 0, AchievementBook::kTiers)));
        r[1].SetInt(static_cast<int>(std::max<long long>(num(given, "progress"), 0)));
    }
    object(book, "times", a);
    state.changed();
    return book;
}

// The type must already be within 0 and kTypes - 1, as this indexes directly. The public functions
// check it before coming here.
Value& record(Value& book, int type) {
    return book["list"][static_cast<rapidjson::SizeType>(type)];
}

}  // namespace

int AchievementBook::goal(const ServerState& state, int type, int tier) {
    static const char* const columns[] = {"level_1", "level_2", "level_3"};
    // The tier is the number already claimed, so 0 reads "level_1", the goal of the first claim.
    // With all three claimed the clamp stays on "level_3".
    return state.tables().number("achivementConfig", std::to_string(type), columns[std::clamp(tier, 0, 2)]);
}

std::vector<AchievementBook::Record> AchievementBook::records(ServerState& state) {
    ServerState::Lock lock = state.hold();
    Value& book = section(state);
    std::vector<Record> out;
    for (const Value& r : book["list"].GetArray()) out.push_back({r[0].GetInt(), r[1].GetInt()});
    return out;
}

std::vector<int> AchievementBook::windowTimes(ServerState& state, int type) {
    ServerState::Lock lock = state.hold();
    const Value& times = member(member(section(state), "times"), std::to_string(type).c_str());
    std::vector<int> out;
    if (times.IsArray())
        for (const Value& t : times.GetArray())
            if (t.IsInt()) out.push_back(t.GetInt());
    return out;
}

void AchievementBook::seed(ServerState& state, const std::vector<Record>& given,
                           const std::map<int, std::vector<int>>& timesByServerId) {
    ServerState::Lock lock = state.hold();
    // A seed applies only to a book that does not exist yet; progress already recorded is never
    // overwritten by it.
    if (state.hasSection("achievements")) return;
    Value& book = section(state);
    // When every given record is zero, the values section() took from the farm's list are kept
    // instead of being wiped by zeros.
    bool any = false;
    for (const Record& r : given) any = any || r.tier != 0 || r.progress != 0;
    for (size_t type = 0; any && type < given.size() && type < kTypes; ++type) {
        record(book, static_cast<int>(type))[0].SetInt(std::clamp(given[type].tier, 0, kTiers));
        record(book, static_cast<int>(type))[1].SetInt(std::max(given[type].progress, 0));
    }
    Value& times = object(book, "times", state.alloc());
    for (const auto& [serverId, list] : timesByServerId) {
        // Times arrive under server ids but are stored under the type, one lower: those given for
        // 10 go to "9", where count() and windowTimes() look for them.
        Value& kept = array(times, std::to_string(serverId - 1).c_str(), state.alloc());
        for (int t : list) kept.PushBack(t, state.alloc());
    }
}

void AchievementBook::count(ServerState& state, int type, int amount, long long time) {
    if (type < 0 || type >= kTypes || amount < 0) return;
    ServerState::Lock lock = state.hold();
    Value& book = section(state);
    Value& r = record(book, type);
    const int tier = r[0].GetInt();
    // With all tiers claimed there is nothing left to count towards.
    if (tier >= kTiers) return;
    const int window = windowSeconds(type, tier);
    // A timed type called without a time also takes this path and adds amount to its total.
    if (time < 0 || window < 0) {
        // The sum is made in 64 bits and capped at the largest int, so a huge amount cannot wrap
        // the progress to a negative number.
        r[1].SetInt(static_cast<int>(
            std::min<long long>(static_cast<long long>(r[1].GetInt()) + amount, 0x7fffffff)));
    } else {
        Value& queue =
            array(object(book, "times", state.alloc()), std::to_string(type).c_str(), state.alloc());
        // Each call is one event here, whatever amount says. With a window of 600 and events at
        // 100, 650 and 701, the last call drops 100, being 601 seconds old, and the progress
        // becomes 2. An event exactly 600 seconds old would still count. Progress below the goal
        // can therefore fall as well as rise.
        queue.PushBack(static_cast<int>(time), state.alloc());
        while (!queue.Empty() && time - queue[0].GetInt() > window) queue.Erase(queue.Begin());
        // Once the goal is reached the count stays until the claim.
        if (r[1].GetInt() < goal(state, type, tier)) r[1].SetInt(static_cast<int>(queue.Size()));
    }
    state.changed();
}

void AchievementBook::reset(ServerState& state, int type) {
    if (type < 0 || type >= kTypes) return;
    ServerState::Lock lock = state.hold();
    record(section(state), type)[1].SetInt(0);
    state.changed();
}

bool AchievementBook::claim(ServerState& state, int user, int type, int tier) {
    if (type < 0 || type >= kTypes) return false;
    ServerState::Lock lock = state.hold();
    Value& r = record(section(state), type);
    // Tiers are claimed strictly in order. With one claimed only tier 2 is accepted, so a repeated
    // claim of tier 1 fails and is not paid twice.
    if (tier != r[0].GetInt() + 1 || tier > kTiers) return false;
    r[0].SetInt(tier);
    if (!keepsProgress(type)) r[1].SetInt(0);
    // The window pays a ruby for the first tier, two for the second, three for the third.
    state.add(user, "ruby", tier);
    state.changed();
    return true;
}

}  // namespace standin
