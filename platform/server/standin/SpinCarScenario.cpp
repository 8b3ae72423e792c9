/*
 * Plays the wheel: 9020 tells its state, 9021 spins and 9022 sells a spin for rubies, all from one
 * record under the scenario's mutex. A spin takes the next queued result and usually uses up the
 * free spin, while a purchase makes one free again and raises the next price. Prizes and payments
 * go to ServerState, whose lock is taken while the mutex is held, so code holding the state's lock
 * must not call in here.
 */
#include "server/standin/SpinCarScenario.h"

#include "server/standin/AchievementBook.h"

namespace standin {

namespace {
// A spin asked for without one available (or one the rubies do not buy).
constexpr int kNoSpin = 2;
// The jackpots the wheel pays, as the client lights them.
constexpr int kLitJackpots = 3;
}  // namespace

SpinCarRecord SpinCarScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return car;
}

void SpinCarScenario::setState(const SpinCarRecord& value) {
    std::lock_guard<std::mutex> lock(mutex);
    car = value;
}

// The code stands for each later request of that command until it is set again; 0 lifts it.
void SpinCarScenario::refuse(int command, int errorCode) {
    std::lock_guard<std::mutex> lock(mutex);
    refusals[command] = errorCode;
}

void SpinCarScenario::addResult(const std::string& item, int count) {
    std::lock_guard<std::mutex> lock(mutex);
    car.results.emplace_back(item, count);
}

// Called with the mutex held; it must not take it again, since std::mutex is not recursive.
int SpinCarScenario::refusal(int command) const {
    auto it = refusals.find(command);
    return it == refusals.end() ? 0 : it->second;
}

// Needs the mutex and changes the state: the car's arrival is told once and then cleared. A
// refused 9020 does not call this, so the arrival waits for the next answer.
Bytes SpinCarScenario::stateBody() {
    WireWriter w;
    w.u8(car.spinFree ? 1 : 0)
        .i32(car.rubiNeed)
        .u8(car.jackpots)
        .i32(car.goldJack)
        .u8(car.carArrives ? 1 : 0);
    car.carArrives = false;
    w.i16(static_cast<int>(car.items.size()));
    for (const std::string& item : car.items) w.text(item);
    return w.bytes();
}

void SpinCarScenario::install(GameServerStandin& s) {
    GameServerStandin& server = s;
    s.on(9020, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(9020);
        f.reply(r, {9020, error, error ? Bytes{} : stateBody()});
    });
    s.on(9021, [this, &server](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        ServerState& state = server.state();
        const int user = server.userOf(r.connection);
        // Having no free spin outranks a refusal set for the command.
        const int error = !car.spinFree ? kNoSpin : refusal(9021);
        if (error) {
            f.reply(r, {9021, error, {}});
            return;
        }
        // An empty queue pays 100 gold.
        std::pair<std::string, int> won{"gold", 100};
        if (!car.results.empty()) {
            won = car.results.front();
            car.results.pop_front();
        }
        ++car.spins;
        // "respin" and "jack" leave the next spin free; any other result ends it.
        car.spinFree = won.first == "respin" || won.first == "jack";
        // Raised before the payment, which uses the new number: with goldJack 500 the first three
        // jackpots pay 500, 1000 and 1500, and a fourth pays nothing.
        if (won.first == "jack") ++car.jackpots;
        // The prize is the player's: a jackpot pays its gold up to the wheel's lit jackpots.
        if (won.first == "jack" && car.jackpots <= kLitJackpots)
            state.add(user, "gold", static_cast<long long>(car.jackpots) * car.goldJack);
        else if (won.first != "jack" && won.first != "respin" && won.second > 0)
            state.add(user, won.first, won.second);
        AchievementBook::count(state, AchievementBook::kLuckySpins, 1);
        f.reply(r, {9021, 0, WireWriter().text(won.first).i32(won.second).bytes()});
    });
    s.on(9022, [this, &server](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        ServerState& state = server.state();
        const int user = server.userOf(r.connection);
        // A set refusal outranks the ruby test, and neither takes anything.
        const int error = refusal(9022)                              ? refusal(9022)
                          : state.count(user, "ruby") < car.rubiNeed ? kNoSpin
                                                                     : 0;
        if (error) {
            f.reply(r, {9022, error, {}});
            return;
        }
        // Kept before the price rises because the answer carries both: at a price of 5 and a step
        // of 3 it tells 5 paid and 8 next.
        const int paid = car.rubiNeed;
        state.add(user, "ruby", -paid);
        car.rubiNeed += car.priceStep;
        car.spinFree = true;
        ++car.bought;
        f.reply(r, {9022, 0, WireWriter().i32(paid).i32(car.rubiNeed).bytes()});
    });
}

}  // namespace standin
