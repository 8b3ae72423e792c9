/*
 * Runs the event as a small state machine behind one handler. A player picks a food, feeds it
 * during the window to gain score, candy and fullness, and spends the candy on bags; each step
 * checks what the earlier ones left behind. The setters put the event into a chosen state and the
 * getters read the result. Requests, setters and getters share one mutex, so a test may change the
 * state while the server runs.
 */
#include "server/standin/ChristmasScenario.h"

#include "server/standin/Wire.h"

namespace standin {

namespace {
constexpr int kGetStatic = 22001;
constexpr int kGetInfo = 22002;
constexpr int kGetListItem = 22003;
constexpr int kSelectItem = 22004;
constexpr int kFeedItem = 22005;
constexpr int kSelectBonus = 22006;
constexpr int kGetRanking = 22007;

// Any number but 1 and 2 costs 300, so the caller checks the range of 1 to 3 first.
int bagPrice(int bag) {
    return bag == 1 ? 100 : bag == 2 ? 200 : 300;
}
}  // namespace

ChristmasScenario::ChristmasScenario()
    : foods{"crop_wheat", "crop_corn"},
      picks{"crop_wheat", "crop_corn"},
      bags{{1, {{"gold", 100}}}, {2, {{"ruby", 5}}}, {3, {{"gold", 500}, {"exp", 50}}}},
      ranking{{"Meadow", 900, "", 100002}, {"Orchard", 450, "", 100003}} {}

// The times go out as 32-bit seconds, although they are kept as long long.
Bytes ChristmasScenario::staticsBody(int progress, int threshold, long long selectStart, long long feedStart,
                                     long long windowEnd) {
    return WireWriter()
        .i32(progress)
        .i32(threshold)
        .i32(static_cast<int>(selectStart))
        .i32(static_cast<int>(feedStart))
        .i32(static_cast<int>(windowEnd))
        .bytes();
}

// The names follow a 16-bit count; the flag, the picked food and the candy value come after the
// last name.
Bytes ChristmasScenario::foodListBody(const std::vector<std::string>& list, bool mustSelect,
                                      const std::string& picked, int value) {
    WireWriter w;
    w.i16(static_cast<int>(list.size()));
    for (const std::string& food : list) w.text(food);
    w.u8(mustSelect ? 1 : 0).text(picked).i32(value);
    return w.bytes();
}

Bytes ChristmasScenario::giftsBody(const Gifts& gifts) {
    WireWriter w;
    w.i16(static_cast<int>(gifts.size()));
    for (const auto& [item, count] : gifts) w.text(item).i32(count);
    return w.bytes();
}

Bytes ChristmasScenario::rankingBody(const std::vector<ChristmasRankingRow>& rows) {
    WireWriter w;
    w.i16(static_cast<int>(rows.size()));
    for (const ChristmasRankingRow& row : rows)
        w.text(row.name).i32(row.score).text(row.avatar).i32(row.userId);
    return w.bytes();
}

void ChristmasScenario::install(GameServerStandin& server) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An end of 0 stands for a window not set, so setWindow must run with another end before
        // install for its times to hold.
        if (windowEnd == 0) {
            const long long now = server.now();
            selectStart = now - 60;
            feedStart = now - 60;
            windowEnd = now + 3600;
        }
    }
    GameServerStandin* clock = &server;
    // One handler takes the whole range, which relies on the seven command numbers being
    // consecutive.
    for (int command = kGetStatic; command <= kGetRanking; ++command)
        server.on(command, [this, clock](FrameServer& s, const Request& r) { handle(s, r, clock->now()); });
}

// The lock is held for the whole request, so a check and the change it allows are one step. A
// forced refusal comes before the switch and therefore changes nothing.
void ChristmasScenario::handle(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    std::lock_guard<std::mutex> lock(mutex);
    const int command = r.commandId;
    auto refuseWith = [&](int code) { s.reply(r, {command, code, {}}); };
    auto forced = refusals.find(command);
    if (forced != refusals.end()) {
        refuseWith(forced->second);
        return;
    }
    switch (command) {
        case kGetStatic:
            s.reply(r,
                    {command, 0, staticsBody(progressValue, threshold, selectStart, feedStart, windowEnd)});
            return;
        case kGetInfo:
            // The value is not used, but a body too short to hold it is refused.
            in.i32();
            if (!in.ok()) return refuseWith(kRefused);
            s.reply(r, {command, 0, WireWriter().i32(scoreValue).i32(candyHeld).bytes()});
            return;
        case kGetListItem:
            s.reply(r, {command, 0, foodListBody(foods, pickedFood.empty(), pickedFood, candyValue)});
            return;
        case kSelectItem: {
            const int repick = in.u8();
            // A first pick (0) needs no food picked yet, and a repick (not 0) needs one. An empty
            // pick list is refused here too, before it could become a division by zero below.
            if (!in.ok() || picks.empty() || (repick == 0 && !pickedFood.empty()) ||
                (repick != 0 && pickedFood.empty()))
                return refuseWith(kRefused);
            // The picks go round: with wheat and corn, the third pick is wheat again.
            pickedFood = picks[nextPick++ % picks.size()];
            s.reply(r, {command, 0, WireWriter().text(pickedFood).i32(candyValue).bytes()});
            return;
        }
        case kFeedItem: {
            in.u8();
            const int count = in.i16();
            // The window includes feedStart and excludes windowEnd: a feeding in the very second
            // of windowEnd is refused. selectStart is only reported, not checked.
            if (!in.ok() || count <= 0 || pickedFood.empty() || now < feedStart || now >= windowEnd ||
                progressValue >= threshold)
                return refuseWith(kRefused);
            // Three units at 10 candy add 30 to score, candy and fullness alike. Fullness may pass
            // the threshold: 95 of 100 becomes 125, and only the next feeding is refused.
            const int gained = count * candyValue;
            scoreValue += gained;
            candyHeld += gained;
            progressValue += gained;
            fed += count;
            s.reply(r, {command, 0, WireWriter().i32(gained).bytes()});
            return;
        }
        case kSelectBonus: {
            const int bag = in.u8();
            if (!in.ok() || bag < 1 || bag > 3 || candyHeld < bagPrice(bag)) return refuseWith(kRefused);
            // Only the candy pays; the score stays. With 150 candy, bag 1 leaves 50, and bag 2 is
            // then refused.
            candyHeld -= bagPrice(bag);
            s.reply(r, {command, 0, giftsBody(bags[bag])});
            return;
        }
        case kGetRanking:
            s.reply(r, {command, 0, rankingBody(ranking)});
            return;
        default:
            return;
    }
}

void ChristmasScenario::setWindow(long long select, long long feed, long long end) {
    std::lock_guard<std::mutex> lock(mutex);
    selectStart = select;
    feedStart = feed;
    windowEnd = end;
}

void ChristmasScenario::setFullness(int value, int limit) {
    std::lock_guard<std::mutex> lock(mutex);
    progressValue = value;
    threshold = limit;
}

// Restarts the order of picks but keeps a food already picked, so the next selection must still be
// a repick.
void ChristmasScenario::setFoods(const std::vector<std::string>& list, const std::vector<std::string>& order,
                                 int value) {
    std::lock_guard<std::mutex> lock(mutex);
    foods = list;
    picks = order;
    nextPick = 0;
    candyValue = value;
}

void ChristmasScenario::setScore(int value, int candy) {
    std::lock_guard<std::mutex> lock(mutex);
    scoreValue = value;
    candyHeld = candy;
}

// Replaces the contents only; the price follows from the bag's number.
void ChristmasScenario::setBag(int bag, const Gifts& gifts) {
    std::lock_guard<std::mutex> lock(mutex);
    bags[bag] = gifts;
}

void ChristmasScenario::setRanking(const std::vector<ChristmasRankingRow>& rows) {
    std::lock_guard<std::mutex> lock(mutex);
    ranking = rows;
}

void ChristmasScenario::refuse(int command, int code) {
    std::lock_guard<std::mutex> lock(mutex);
    // The entry is erased rather than set to 0, because handle refuses on any entry it finds,
    // whatever its code.
    if (code == 0)
        refusals.erase(command);
    else
        refusals[command] = code;
}

int ChristmasScenario::score() const {
    std::lock_guard<std::mutex> lock(mutex);
    return scoreValue;
}

int ChristmasScenario::candy() const {
    std::lock_guard<std::mutex> lock(mutex);
    return candyHeld;
}

int ChristmasScenario::progress() const {
    std::lock_guard<std::mutex> lock(mutex);
    return progressValue;
}

// Counts units, not candy, and no setter resets it.
int ChristmasScenario::unitsFed() const {
    std::lock_guard<std::mutex> lock(mutex);
    return fed;
}

std::string ChristmasScenario::picked() const {
    std::lock_guard<std::mutex> lock(mutex);
    return pickedFood;
}

}  // namespace standin
