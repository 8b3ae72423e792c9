#include "server/standin/ZooScenario.h"

namespace standin {

ZooScenario::ZooScenario() {
    zoo.animals = {{"cute_fox", "crop_wheat", 2}, {"cute_panda", "crop_wheat", 3}};
}

ZooRecord ZooScenario::state() const {
    std::lock_guard<std::mutex> lock(mutex);
    return zoo;
}

void ZooScenario::setState(const ZooRecord& value) {
    std::lock_guard<std::mutex> lock(mutex);
    zoo = value;
}

void ZooScenario::open(int keys, long long lastKeyTime) {
    std::lock_guard<std::mutex> lock(mutex);
    zoo.state = 4;
    zoo.keys = keys;
    zoo.lastKeyTime = lastKeyTime;
}

void ZooScenario::refuse(int command, int errorCode) {
    std::lock_guard<std::mutex> lock(mutex);
    refusals[command] = errorCode;
}

int ZooScenario::refusal(int command) const {
    auto it = refusals.find(command);
    return it == refusals.end() ? 0 : it->second;
}

Bytes ZooScenario::dataBody() const {
    WireWriter w;
    w.i32(zoo.state);
    if (zoo.state == 2) w.i32(static_cast<int>(zoo.buildStart));
    if (zoo.state != 4) return w.bytes();
    w.i32(zoo.keys).i32(static_cast<int>(zoo.lastKeyTime)).i32(static_cast<int>(zoo.animals.size()));
    for (const ZooAnimal& a : zoo.animals) w.text(a.id).text(a.food).i32(a.count);
    return w.bytes();
}

void ZooScenario::install(GameServerStandin& s) {
    server = &s;
    s.on(24001, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(24001);
        f.reply(r, {24001, error, error ? Bytes{} : dataBody()});
    });
    s.on(24002, [this](FrameServer& f, const Request& r) {
        WireReader in(r.body);
        in.i32();
        const std::string animal = in.text();
        std::lock_guard<std::mutex> lock(mutex);
        ZooAnimal* fed = nullptr;
        for (ZooAnimal& a : zoo.animals)
            if (a.id == animal) fed = &a;
        const int error = !in.ok() || !fed || zoo.keys < 10 ? 1 : refusal(24002);
        if (error) {
            f.reply(r, {24002, error, WireWriter().text(animal).i32(0).text("").i32(0).bytes()});
            return;
        }
        zoo.keys -= 10;
        fed->food = zoo.nextFood;
        fed->count = zoo.nextCount;
        WireWriter w;
        w.text(animal).i32(static_cast<int>(zoo.rewards.size()));
        for (const auto& [item, count] : zoo.rewards) w.text(item).i32(count);
        w.text(zoo.nextFood).i32(zoo.nextCount);
        f.reply(r, {24002, 0, w.bytes()});
    });
    s.on(24004, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(24004);
        if (!error) zoo.keys += 30;
        f.reply(r, {24004, error, {}});
    });
    s.on(24005, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = zoo.state != 1 ? 1 : refusal(24005);
        if (!error) {
            zoo.state = 2;
            zoo.buildStart = server->now();
        }
        f.reply(r, {24005, error, {}});
    });
    s.on(24006, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = zoo.state != 2 ? 1 : refusal(24006);
        if (!error) zoo.state = 3;
        f.reply(r, {24006, error, {}});
    });
    s.on(24007, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        // A gate whose build time is over is built, whether or not the client was told.
        if (zoo.state == 2 && server->now() >= zoo.buildStart + 43200) zoo.state = 3;
        const int error = zoo.state != 3 ? 1 : refusal(24007);
        if (!error) {
            zoo.state = 4;
            zoo.lastKeyTime = server->now();
        }
        f.reply(r, {24007, error, {}});
    });
    s.on(24008, [this](FrameServer& f, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const int error = refusal(24008);
        f.reply(r, {24008, error, WireWriter().u8(zoo.friendState).bytes()});
    });
}

}  // namespace standin
