/*
 * Plays a week of feeding a goat, measured in seconds since weekStart on the server's clock. The
 * handle wrapper in install takes the mutex, settles slots that have ended, asks allowedLocked,
 * runs the command's grant and replies after unlocking. Grants work on the shared current week,
 * fedSlots and the optional wallet; methods ending in Locked expect the mutex to be held already.
 * The week turns only when the state command 22013 arrives after its end, and a ranking the own
 * goat took part in then waits in lastWeek for the claim by 22019.
 */
#include "server/standin/VereDazScenario.h"

#include <algorithm>
#include <cstdio>

#include "server/standin/PaymentScenario.h"

namespace standin {

namespace {

constexpr int kDay = 86400;
// Feeding stops two hours before the week ends.
constexpr int kFeedingCloses = VereDazScenario::kWeekSeconds - 7200;
constexpr int kChangePrice = 2;
constexpr int kShufflePrice = 5;

// A 16-bit count, then the id and 32-bit amount of the items in order. The helpers return the
// writer so that calls can be chained.
WireWriter& items(WireWriter& out, const std::vector<VereDazItem>& list) {
    out.i16(static_cast<int>(list.size()));
    for (const VereDazItem& item : list) out.text(item.id).i32(item.count);
    return out;
}

WireWriter& lists(WireWriter& out, const std::vector<std::vector<VereDazItem>>& all) {
    out.i16(static_cast<int>(all.size()));
    for (const auto& list : all) items(out, list);
    return out;
}

WireWriter& ints(WireWriter& out, const std::vector<int>& values) {
    out.i16(static_cast<int>(values.size()));
    for (int value : values) out.i32(value);
    return out;
}

Bytes foodBody(const VereDazItem& food, int foodWeight) {
    return WireWriter().text(food.id).i32(food.count).i32(foodWeight).bytes();
}

}  // namespace

// Without a server the clock counts as 0, so a negative weekStart gives a positive position: here
// 2 * 86400 + 45000 = 217800 seconds.
VereDazScenario::VereDazScenario(PaymentScenario* paying) : wallet(paying), current(sampleWeek()) {
    // Day 2 of the week, half past noon: inside the noon slot.
    weekStart = -(2LL * kDay + 12 * 3600 + 1800);
}

VereDazWeek VereDazScenario::sampleWeek() {
    VereDazWeek week;
    week.rivals = {{900002, "willow", 2500, "https://example.invalid/avatar/willow.png"},
                   {900011, "Maple", 4200, ""},
                   {900012, "Birch", 1800, "https://example.invalid/avatar/birch.png"},
                   {900013, "Cedar", 900, "file:///etc/passwd"}};
    // Gold falls by 500 a rank, from 5500 at rank 1 to 500 at rank 11. Ruby is 30, 20 and 10 for
    // the first three ranks, and the bread goes to rank 1 alone.
    for (int rank = 1; rank <= 11; ++rank) {
        std::vector<VereDazItem> tier{{"gold", 6000 - 500 * rank}};
        if (rank <= 3) tier.push_back({"ruby", 40 - 10 * rank});
        if (rank == 1) tier.push_back({"product_bread", 10});
        week.tiers.push_back(tier);
    }
    week.packs = {{{"gold", 200}, {"product_bread", 3}, {"ruby", 1}},
                  {{"gold", 400}, {"crop_wheat", 10}, {"ruby", 2}},
                  {{"gold", 600}, {"product_cheese", 5}, {"ruby", 3}},
                  {{"gold", 800}, {"product_bread", 6}, {"ruby", 4}},
                  {{"gold", 1000}, {"crop_wheat", 20}, {"ruby", 5}},
                  {{"gold", 1500}, {"product_cheese", 10}, {"ruby", 8}}};
    // One entry per pack: -1 means that no item is chosen. Both lists are indexed by pack number
    // and have to grow with packs.
    week.chosen.assign(week.packs.size(), -1);
    week.received.assign(week.packs.size(), false);
    return week;
}

void VereDazScenario::install(GameServerStandin& s, int own) {
    {
        Lock lock(mutex);
        // The position set so far is kept against the server's clock.
        const long long position = -weekStart;
        server = &s;
        ownId = own;
        // Moves the start so that the position stays the same: position 217800 at clock 1000000
        // gives a start of 782200.
        weekStart = s.now() - position;
        // Slots that ended before this position count as settled, so installing in midweek does
        // not break the combo.
        settledUntil = position;
    }
    auto refusal = [](FrameServer& out, const Request& r) { out.reply(r, {r.commandId, kRefused, {}}); };
    // The grants run with the mutex held, so they may use the Locked methods but not the public
    // ones, which would lock the same mutex again. The helpers are captured by value because the
    // registered handlers run after install has returned.
    auto handle = [this, refusal](int command, std::function<Bytes(const Request&)> grant) {
        server->on(command, [this, command, refusal, grant](FrameServer& out, const Request& r) {
            std::unique_lock<std::mutex> lock(mutex);
            // Comes before the permission check because a missed slot changes combo and oldCombo,
            // on which 22016 depends.
            settleLocked();
            if (!allowedLocked(command) || refused.count(command)) {
                lock.unlock();
                refusal(out, r);
                return;
            }
            Bytes body = grant(r);
            // A body of the single byte 0xff is the sign for a refusal, so a successful grant must
            // not return it; an empty body is a success. Nothing is rolled back here, so a grant
            // has to refuse before it changes anything.
            if (body.size() == 1 && body[0] == 0xff) {  // the grant itself refused
                lock.unlock();
                refusal(out, r);
                return;
            }
            ++grants[command];
            lock.unlock();
            out.reply(r, {command, 0, body});
        });
    };
    const Bytes refuse{0xff};
    handle(22013, [this](const Request&) {
        // A week that has run out is turned before the state is written, so the reply already
        // describes the new week.
        if (positionLocked() >= kWeekSeconds) turnWeekLocked();
        return stateBody();
    });
    handle(22014, [this](const Request& r) {
        WireReader in(r.body);
        in.u8();  // bought with ruby: the stand-in keeps no price list
        const int slot = slotLocked();
        // The slot is -1 when a heavy goat is fed outside the feeding hours; such a feeding marks
        // no slot.
        if (slot != -1) fedSlots.insert(slot);
        const int max = std::max(0, static_cast<int>(current.comboPercents.size()) - 1);
        const int percent =
            current.combo > 0 && current.combo <= max ? current.comboPercents[current.combo - 1] : 0;
        // The bonus comes from the combo before this feeding, where combo 1 takes the first
        // percentage and combo 0 none. The division drops the fraction: food of weight 15 with 10
        // percent adds 15 * 110 / 100 = 16.
        current.weight += current.foodWeight * (percent + 100) / 100;
        current.combo = std::min(current.combo + 1, max);
        current.freeChange = true;
        nextFoodLocked();
        const VereDazItem& food = current.foods[foodIndex % current.foods.size()];
        return WireWriter().i32(current.weight).raw(foodBody(food, current.foodWeight)).bytes();
    });
    handle(22015, [this, refuse](const Request&) {
        // The first change after a feeding or a reward claim is free, later ones cost
        // kChangePrice. Without a wallet nothing is checked or charged.
        const int price = current.freeChange ? 0 : kChangePrice;
        if (wallet && wallet->ruby() < price) return refuse;
        if (wallet && price > 0) wallet->setBalance(wallet->gold(), wallet->ruby() - price);
        current.freeChange = false;
        nextFoodLocked();
        return foodBody(current.foods[foodIndex % current.foods.size()], current.foodWeight);
    });
    handle(22016, [this, refuse](const Request&) {
        // The price in ruby equals the lost combo: getting back a combo of 4 costs 4. Once
        // restored, the combo is above 0 and allowedLocked refuses a second purchase.
        if (wallet && wallet->ruby() < current.oldCombo) return refuse;
        if (wallet) wallet->setBalance(wallet->gold(), wallet->ruby() - current.oldCombo);
        current.combo = current.oldCombo;
        return Bytes();
    });
    handle(22017, [this](const Request&) {
        // Last week's ranking is shown until its reward is claimed, then the live one. The rank
        // sent is the row's index plus 1, so the rows must already be sorted.
        const std::vector<VereDazPlayer> rows =
            !current.rewardReceived && !lastWeek.empty() ? lastWeek : liveRankingLocked();
        WireWriter out;
        out.i16(static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            out.i32(rows[i].uid)
                .text(rows[i].name)
                .i32(rows[i].weight)
                .text(rows[i].avatar)
                .i32(static_cast<int>(i) + 1);
        return out.bytes();
    });
    handle(22018, [this](const Request&) {
        WireWriter out;
        return lists(out, current.tiers).bytes();
    });
    handle(22019, [this](const Request&) {
        current.rewardReceived = true;
        // The weight, the choices and the received marks survive the week's turn up to this claim,
        // and only now start afresh.
        current.weight = 0;
        current.oldCombo = 0;
        current.freeChange = true;
        current.chosen.assign(current.packs.size(), -1);
        current.received.assign(current.packs.size(), false);
        nextFoodLocked();
        return foodBody(current.foods[foodIndex % current.foods.size()], current.foodWeight);
    });
    handle(22020, [this](const Request&) {
        WireWriter out;
        lists(out, current.packs);
        ints(out, current.chosen);
        out.i16(static_cast<int>(current.received.size()));
        for (bool flag : current.received) out.u8(flag ? 1 : 0);
        return out.bytes();
    });
    handle(22021, [this, refuse](const Request& r) {
        WireReader in(r.body);
        const int item = in.i8();
        const int pack = in.i8();
        // setWeek takes lists of any length, so the pack number is checked against the four lists
        // before it is used as an index.
        const bool known = in.ok() && pack >= 0 && pack < static_cast<int>(current.packs.size()) &&
                           pack < static_cast<int>(current.chosen.size()) &&
                           pack < static_cast<int>(current.received.size()) &&
                           pack < static_cast<int>(current.weightPoints.size());
        // Item -1 takes a choice back. The pack must not be received yet and its weight must be
        // reached: with 500 points needed, 499 is refused and 500 accepted.
        if (!known || item < -1 || item >= static_cast<int>(current.packs[pack].size()) ||
            current.received[pack] || current.weightPoints[pack] > current.weight)
            return refuse;
        current.chosen[pack] = item;
        return Bytes();
    });
    handle(22022, [this, refuse](const Request&) {
        if (wallet && wallet->ruby() < kShufflePrice) return refuse;
        if (wallet) wallet->setBalance(wallet->gold(), wallet->ruby() - kShufflePrice);
        for (size_t i = 0; i < current.packs.size(); ++i) {
            auto& pack = current.packs[i];
            // Moves the first item to the end, so a test can foresee the result: gold, bread, ruby
            // becomes bread, ruby, gold.
            if (!pack.empty()) std::rotate(pack.begin(), pack.begin() + 1, pack.end());
            // A choice is an index into the pack, and after the rotation it would point at another
            // item, so it is dropped for packs not yet received.
            if (i < current.chosen.size() && !(i < current.received.size() && current.received[i]))
                current.chosen[i] = -1;
        }
        WireWriter out;
        lists(out, current.packs);
        return ints(out, current.chosen).bytes();
    });
    handle(22023, [this, refuse](const Request&) {
        int claimed = 0;
        for (size_t i = 0; i < current.packs.size() && i < current.chosen.size() &&
                           i < current.received.size() && i < current.weightPoints.size();
             ++i) {
            // Packs already received, without a choice or above the goat's weight are passed over.
            // If none is left the command is refused, so repeating a successful claim gives a
            // refusal.
            if (current.received[i] || current.chosen[i] < 0 || current.weightPoints[i] > current.weight)
                continue;
            current.received[i] = true;
            ++claimed;
        }
        return claimed > 0 ? Bytes() : refuse;
    });
}

bool VereDazScenario::allowedLocked(int command) const {
    // The state, ranking, tiers and packs can be read even when no event runs; the other commands
    // need one.
    if (command == 22013 || command == 22017 || command == 22018 || command == 22020) return true;
    if (!current.event) return false;
    switch (command) {
        case 22014: {
            const long long position = positionLocked();
            if (position >= kFeedingCloses) return false;
            // A heavy goat may be fed repeatedly, whatever the slot. Otherwise a slot must be open
            // and takes one feeding.
            if (heavyLocked()) return true;
            const int slot = slotLocked();
            return slot != -1 && !fedSlots.count(slot);
        }
        case 22016:
            // There must be a combo to restore: the current one is gone and the one before it was
            // higher.
            return current.combo <= 0 && current.oldCombo > current.combo;
        case 22019:
            return !current.rewardReceived;
        default:
            return true;
    }
}

void VereDazScenario::setWeek(const VereDazWeek& week) {
    Lock lock(mutex);
    current = week;
    foodIndex = 0;
    // The fed marks and the food index belong to the replaced week. The position in the week and
    // lastWeek are left alone.
    fedSlots.clear();
}

VereDazWeek VereDazScenario::week() const {
    Lock lock(mutex);
    return current;
}

void VereDazScenario::setWeekPosition(long long seconds) {
    Lock lock(mutex);
    weekStart = (server ? server->now() : 0) - seconds;
    // Slots jumped over count as settled and do not break the combo. Only slots that end later, as
    // the server's clock moves on, can do so.
    settledUntil = seconds;
}

long long VereDazScenario::weekPosition() const {
    Lock lock(mutex);
    return positionLocked();
}

void VereDazScenario::endLastWeek(int ownWeight) {
    Lock lock(mutex);
    // As at the week's turn: the goat keeps its weight until the reward is claimed.
    current.weight = ownWeight;
    // Reads the weight set just above, so the order matters. With rivals in the week there is a
    // reward to claim even for an own weight of 0; only an empty ranking counts as already
    // received.
    lastWeek = liveRankingLocked();
    current.rewardReceived = lastWeek.empty();
}

// A command stays refused until it is switched on again, and refused requests do not count in
// granted.
void VereDazScenario::refuse(int command, bool on) {
    Lock lock(mutex);
    if (on) {
        refused.insert(command);
    } else {
        refused.erase(command);
    }
}

int VereDazScenario::granted(int command) const {
    Lock lock(mutex);
    auto it = grants.find(command);
    return it == grants.end() ? 0 : it->second;
}

std::vector<VereDazPlayer> VereDazScenario::ranking() const {
    Lock lock(mutex);
    return !current.rewardReceived && !lastWeek.empty() ? lastWeek : liveRankingLocked();
}

// Can exceed kWeekSeconds, as the week is not turned until the next 22013.
long long VereDazScenario::positionLocked() const {
    return (server ? server->now() : 0) - weekStart;
}

// The week is over: its ranking is kept for the reward claim when the own goat took part, and the
// next week starts with no slot fed.
void VereDazScenario::turnWeekLocked() {
    // Skips whole weeks at once and keeps the rest: two weeks and 100 seconds after the start, the
    // position becomes 100.
    const long long weeks = positionLocked() / kWeekSeconds;
    weekStart += weeks * kWeekSeconds;
    settledUntil = positionLocked();
    fedSlots.clear();
    // With a weight the ranking is frozen and the choices stay for the claim. Without one there is
    // no reward to wait for, so the old ranking and choices go now.
    if (current.weight > 0) {
        lastWeek = liveRankingLocked();
        current.rewardReceived = false;
    } else {
        lastWeek.clear();
        current.chosen.assign(current.packs.size(), -1);
        current.received.assign(current.packs.size(), false);
    }
    current.combo = 0;
    // Cleared as well, so that a combo lost last week cannot be bought back in the new one.
    current.oldCombo = 0;
}

// A slot that ended unfed breaks the combo, as the client's clock does.
void VereDazScenario::settleLocked() {
    const long long position = positionLocked();
    const int perDay = static_cast<int>(current.feedHours.size());
    for (int d = 0; d <= 6; ++d) {
        for (int i = 0; i < perDay; ++i) {
            // The slot's end within the week: day 2, feeding hour 12 and 2 slot hours give (48 +
            // 12 + 2) * 3600 = 223200.
            const long long end = (d * 24LL + current.feedHours[i] + current.slotHours) * 3600;
            // Only slots that ended since the last settling count, so a missed slot breaks the
            // combo once. The number d * perDay + i has to match the one slotLocked gives.
            if (end > settledUntil && end <= position && !fedSlots.count(d * perDay + i)) {
                // If two slots were missed since then, the second copies the 0 into oldCombo and
                // nothing remains to restore.
                current.oldCombo = current.combo;
                current.combo = 0;
            }
        }
    }
    settledUntil = std::max(settledUntil, position);
}

bool VereDazScenario::heavyLocked() const {
    const long long position = positionLocked();
    // Both ends are exclusive: with claryHours 4 the time runs from just after four hours before
    // closing until just before closing.
    return current.weight >= current.claryWeight && position > kFeedingCloses - current.claryHours * 3600LL &&
           position < kFeedingCloses;
}

int VereDazScenario::slotLocked() const {
    const long long position = positionLocked();
    if (position < 0 || position / kDay > 6) return -1;
    const int hour = static_cast<int>(position / 3600);
    const int perDay = static_cast<int>(current.feedHours.size());
    for (int i = 0; i < perDay; ++i) {
        const int start = current.feedHours[i];
        // The slot's last hour is exclusive. At position 217800 the hour is 60, which is 12 on day
        // 2; with feeding hours 8, 12 and 18 the slot number is 2 * 3 + 1 = 7.
        if (start <= hour % 24 && hour % 24 < start + current.slotHours) return (hour / 24) * perDay + i;
    }
    return -1;
}

std::vector<VereDazPlayer> VereDazScenario::liveRankingLocked() const {
    std::vector<VereDazPlayer> rows = current.rivals;
    VereDazPlayer own;
    own.uid = ownId;
    own.name = server ? server->player(ownId).farmName : "Stand-in farm";
    own.weight = current.weight;
    // A goat without weight takes no part. The own row is added last and the sort is stable, so at
    // equal weight it ranks behind the rivals.
    if (own.weight > 0) rows.push_back(own);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const VereDazPlayer& a, const VereDazPlayer& b) { return a.weight > b.weight; });
    return rows;
}

void VereDazScenario::nextFoodLocked() {
    if (!current.foods.empty()) foodIndex = (foodIndex + 1) % current.foods.size();
}

Bytes VereDazScenario::stateBody() const {
    const VereDazWeek& w = current;
    // A position before the week's start is shown as its first second, which keeps the day and the
    // clock from going negative.
    const long long position = std::max(0LL, positionLocked());
    const int day = static_cast<int>(position / kDay);
    const int second = static_cast<int>(position % kDay);
    char clock[16];
    // 45000 seconds into the day reads "12:30:00"; the hour has no leading zero. A clockText set
    // in the week replaces this text below.
    std::snprintf(clock, sizeof clock, "%d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    const VereDazItem food = w.foods.empty() ? VereDazItem{} : w.foods[foodIndex % w.foods.size()];
    WireWriter out;
    out.u8(w.event ? 1 : 0).i32(w.weight).text(food.id).i32(food.count).i32(w.foodWeight);
    // The slots of the week that have begun, oldest first.
    std::vector<std::pair<int, bool>> begun;
    const int perDay = static_cast<int>(w.feedHours.size());
    for (int d = 0; d <= 6; ++d)
        for (int i = 0; i < perDay; ++i)
            if ((d * 24LL + w.feedHours[i]) * 3600 <= position)
                begun.push_back({w.feedHours[i], fedSlots.count(d * perDay + i) > 0});
    // Unfed slots are listed too, with a flag of 0, so the reader can tell a missed slot from one
    // that has not begun.
    out.i16(static_cast<int>(begun.size()));
    for (const auto& [hour, fed] : begun) out.i32(0).i32(hour).u8(fed ? 1 : 0);
    out.u8(w.combo)
        .u8(w.oldCombo)
        .u8(w.freeChange ? 1 : 0)
        .u8(0)
        .text(w.clockText.empty() ? clock : w.clockText)
        .u8((w.startWeekday + day) % 7);
    // The lists carry their own counts and the fields have no names, so the order of these writes
    // is the format.
    ints(out, w.feedHours);
    ints(out, w.comboPercents);
    out.u8(w.slotHours).u8(w.rewardReceived ? 1 : 0).u8(w.startWeekday).u8(0);
    ints(out, w.weightPoints);
    out.i32(w.claryWeight).i32(w.claryHours);
    return out.bytes();
}

}  // namespace standin
