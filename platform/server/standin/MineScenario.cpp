#include "server/standin/MineScenario.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

using rapidjson::Value;

const Value* memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() ? &it->value : nullptr;
}

long long numberOf(const Value& v, const char* key, long long fallback) {
    const Value* m = memberOf(v, key);
    return m && m->IsInt64() ? m->GetInt64() : fallback;
}

// The tools' squares: offsets from the target on both axes and the hits each cell takes.
struct Footprint {
    int from;
    int to;
    int hits;
};

Footprint footprintOf(const std::string& tool) {
    if (tool == "tool_dynamite") return {0, 1, 10};
    if (tool == "tool_demolition_charge") return {-1, 1, 10};
    if (tool == "tool_shovel") return {-1, 2, 10};
    return {0, 0, 1};
}

constexpr int kSoil = 2;
constexpr int kLastSoil = 6;
constexpr int kFloor = 1;
constexpr int kWall = 0;
constexpr int kChest = 12;

std::string contentsText(const std::vector<std::pair<std::string, int>>& contents) {
    std::string text = "{";
    for (size_t i = 0; i < contents.size(); ++i) {
        if (i) text += ",";
        text += "\"" + contents[i].first + "\":" + std::to_string(contents[i].second);
    }
    return text + "}";
}

}  // namespace

MineScenario::Cell* MineScenario::Board::at(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<size_t>(x * height + y)];
}

const MineScenario::Cell* MineScenario::Board::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<size_t>(x * height + y)];
}

MineScenario::Board MineScenario::generatedBoard() {
    Board b;
    b.width = b.height = 16;
    b.entranceX = b.entranceY = 1;
    b.cells.resize(16 * 16);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) {
            Cell& c = *b.at(x, y);
            if (x == 0 || y == 0 || x == 15 || y == 15) {
                c = {kWall, 0, 0};
            } else {
                c = {kSoil + (x * 3 + y) % 5, 0, 3};
            }
        }
    *b.at(1, 1) = {kFloor, 0, 0};
    *b.at(2, 1) = {kFloor, 0, 0};
    b.monsters = {{5, 1, "crop_wheat", false}, {9, 9, "crop_corn", false}};
    *b.at(5, 1) = {7, 0, 3};
    *b.at(9, 9) = {9, 0, 2};
    b.chests = {{1, 4, {{"gold", 50}, {"tool_dynamite", 1}}, false},
                {7, 3, {{"ruby", 1}, {"crop_wheat", 2}}, false},
                {12, 12, {{"exp", 20}}, false},
                {4, 12, {{"tool_shovel", 1}}, false}};
    for (const Chest& chest : b.chests) *b.at(chest.x, chest.y) = {kChest, 0, 1};
    return b;
}

std::vector<std::string> MineScenario::oresOf(const std::string& tool) {
    if (tool == "tool_dynamite") return {"ore_silver", "ore_gold"};
    return {"ore_gold"};
}

bool MineScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = path + " is not a farm description";
        return false;
    }
    const Value* own = memberOf(doc, "own");
    const Value* mine = own ? memberOf(*own, "mine") : nullptr;
    if (!mine || !mine->IsObject()) return true;
    std::lock_guard<std::mutex> lock(mutex);
    start.gateBuildSince = numberOf(*mine, "gateBuildSince", start.gateBuildSince);
    start.mineBuildStart = numberOf(*mine, "mineBuildStart", start.mineBuildStart);
    start.pickaxes = static_cast<int>(numberOf(*mine, "pickaxes", start.pickaxes));
    start.tutorialStep = static_cast<int>(numberOf(*mine, "tutorialStep", start.tutorialStep));
    if (const Value* current = memberOf(*mine, "mapCurrent"); current && current->IsBool())
        start.mapCurrent = current->GetBool();
    if (const Value* list = memberOf(*mine, "ores"); list && list->IsArray())
        for (const Value& ore : list->GetArray())
            if (ore.IsString()) start.ores.push_back(ore.GetString());
    // Chests where the description puts them, inside the wall and off the entrance, in place of the
    // generated board's; each keeps the contents of the generated chest of its rank.
    if (const Value* list = memberOf(*mine, "chests"); list && list->IsArray()) {
        Board placed = generatedBoard();
        std::vector<Chest> chests;
        for (const Value& at : list->GetArray()) {
            if (!at.IsArray() || at.Size() != 2 || !at[0].IsInt() || !at[1].IsInt()) continue;
            const int x = at[0].GetInt();
            const int y = at[1].GetInt();
            Cell* cell = placed.at(x, y);
            if (!cell || cell->type == kWall || (x == placed.entranceX && y == placed.entranceY)) continue;
            Chest chest = placed.chests[chests.size() % placed.chests.size()];
            chest.x = x;
            chest.y = y;
            chests.push_back(chest);
        }
        if (!chests.empty()) {
            for (const Chest& old : placed.chests) *placed.at(old.x, old.y) = {kSoil, 0, 3};
            for (const Chest& chest : chests) *placed.at(chest.x, chest.y) = {kChest, 0, 1};
            placed.chests = chests;
            board = placed;
        }
    }
    return true;
}

void MineScenario::install(GameServerStandin& s) {
    server = &s;
    const int commands[] = {7005, 7006, 7007, 7008, 7009, 7010, 7015,
                            7017, 7019, 9008, 9009, 9010, 9011, 9012};
    for (int command : commands)
        s.on(command, [this](FrameServer& frames, const Request& r) { onCommand(frames, r); });
}

void MineScenario::setBoard(const Board& value) {
    std::lock_guard<std::mutex> lock(mutex);
    board = value;
}

void MineScenario::refuse(int command, int errorCode) {
    std::lock_guard<std::mutex> lock(mutex);
    if (errorCode == 0)
        refusals.erase(command);
    else
        refusals[command] = errorCode;
}

MineScenario::PlayerMine& MineScenario::mineFor(int userId) {
    auto it = mines.find(userId);
    if (it != mines.end()) return it->second;
    PlayerMine& mine = mines[userId];
    mine.gateBuildSince = start.gateBuildSince;
    mine.mineBuildStart = start.mineBuildStart;
    mine.ores = start.ores;
    mine.pickaxes = start.pickaxes;
    mine.tutorialStep = start.tutorialStep;
    if (start.mapCurrent) newMap(mine, server ? server->now() : 0);
    mine.driveIn = false;
    return mine;
}

MineScenario::PlayerMine MineScenario::mineOf(int userId) {
    std::lock_guard<std::mutex> lock(mutex);
    return mineFor(userId);
}

void MineScenario::newMap(PlayerMine& mine, long long now) {
    mine.board = board;
    mine.departure = now + start.mapDuration;
    mine.arrival = 0;
    mine.driveIn = true;
    mine.fed.clear();
    ++mine.maps;
}

Bytes MineScenario::dataBody(const PlayerMine& mine) {
    const Board& b = mine.board;
    const bool current = mine.departure > 0;
    WireWriter w;
    w.i64(mine.gateBuildSince).i64(mine.arrival).i64(mine.departure);
    w.i32(b.entranceX).i32(b.entranceY);
    w.i16(current ? b.width : 0).i16(current ? b.height : 0);
    if (current)
        for (const Cell& c : b.cells) w.u8(c.type).u8(c.done).i32(c.total);
    w.i16(current ? static_cast<int>(b.monsters.size()) : 0);
    if (current)
        for (const Monster& m : b.monsters) w.text(m.food).u8(m.active ? 1 : 0).i32(m.x).i32(m.y);
    w.i16(current ? static_cast<int>(b.chests.size()) : 0);
    if (current)
        for (const Chest& c : b.chests) w.text(contentsText(c.contents)).i32(c.x).i32(c.y);
    w.i32(0).u8(mine.driveIn ? 1 : 0).u8(0).i32(mine.pickaxes).u8(mine.tutorialStep);
    return w.bytes();
}

void MineScenario::useTool(PlayerMine& mine, const std::string& tool, int x, int y, bool ruby,
                           std::vector<Bytes>& drops) {
    if (tool == "tool_pickaxe") mine.pickaxes += (ruby ? 10 : 0) - 1;
    const Footprint f = footprintOf(tool);
    for (int i = f.from; i <= f.to; ++i)
        for (int j = f.from; j <= f.to; ++j) {
            Cell* c = mine.board.at(x + i, y + j);
            if (!c || c->type < kSoil || c->type > kLastSoil || c->done >= c->total) continue;
            c->done = std::min(c->total, c->done + f.hits);
            if (c->done < c->total) continue;
            const int cx = x + i;
            const int cy = y + j;
            if ((cx + 2 * cy) % 6 == 0)
                drops.push_back(WireWriter().text("gold").i32(5).i32(cx).i32(cy).bytes());
        }
}

void MineScenario::onCommand(FrameServer& s, const Request& r) {
    const int command = r.commandId;
    const long long now = server ? server->now() : 0;
    const int user = server ? server->userOf(r.connection) : 0;
    WireReader in(r.body);
    Bytes body;
    std::vector<Bytes> drops;
    bool answer = true;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto refusal = refusals.find(command);
        if (refusal != refusals.end()) {
            if (command != 7017 && command != 9012) s.reply(r, {command, refusal->second, {}});
            return;
        }
        PlayerMine& mine = mineFor(user);
        switch (command) {
            case 7005: {
                const bool paid = in.i8() != 0;
                const bool refresh = in.i8() != 0;
                mine.driveIn = false;
                if (paid) {
                    newMap(mine, now);
                } else if (refresh && mine.departure > 0) {
                    mine.departure = 0;
                    mine.arrival = now + start.arrivalDelay;
                } else if (refresh && mine.arrival > 0) {
                    newMap(mine, now);
                } else if (refresh && mine.gateBuildSince == 0) {
                    mine.arrival = now + start.arrivalDelay;
                }
                body = dataBody(mine);
                break;
            }
            case 7006: {
                const std::string tool = in.text();
                const int x = in.i32();
                const int y = in.i32();
                useTool(mine, tool, x, y, in.i8() != 0, drops);
                break;
            }
            case 7019: {
                std::vector<std::string> tools(static_cast<size_t>(std::max(0, in.i16())));
                for (std::string& tool : tools) tool = in.text();
                std::vector<int> xs(static_cast<size_t>(std::max(0, in.i16())));
                for (int& x : xs) x = in.i32();
                std::vector<int> ys(static_cast<size_t>(std::max(0, in.i16())));
                for (int& y : ys) y = in.i32();
                std::vector<int> rubies(static_cast<size_t>(std::max(0, in.i16())));
                for (int& ruby : rubies) ruby = in.i8();
                const size_t n = std::min({tools.size(), xs.size(), ys.size(), rubies.size()});
                for (size_t i = 0; i < n; ++i) useTool(mine, tools[i], xs[i], ys[i], rubies[i] != 0, drops);
                break;
            }
            case 7007: {
                const int x = in.i32();
                const int y = in.i32();
                int announced = 0;
                for (Chest& chest : mine.board.chests) {
                    if (chest.x != x || chest.y != y || chest.opened) continue;
                    chest.opened = true;
                    if (Cell* c = mine.board.at(x, y)) c->done = c->total;
                    const bool last = std::all_of(mine.board.chests.begin(), mine.board.chests.end(),
                                                  [](const Chest& c) { return c.opened; });
                    announced = last ? start.lastChestPickaxes : start.chestPickaxes;
                }
                mine.pickaxes += announced;
                body = WireWriter().text("").i32(announced).bytes();
                break;
            }
            case 7010: {
                const int x = in.i32();
                const int y = in.i32();
                if (Cell* c = mine.board.at(x, y)) c->done = c->total;
                mine.fed.emplace_back(x, y);
                break;
            }
            case 7015:
                mine.departure = 0;
                mine.arrival = now + start.arrivalDelay;
                body = WireWriter().i64(mine.arrival).bytes();
                break;
            case 7017:
                mine.tutorialStep = in.i8();
                answer = false;
                break;
            case 7008:
                mine.gateBuildSince = now;
                break;
            case 7009:
                mine.gateBuildSince = 0;
                break;
            case 9008: {
                WireWriter w;
                w.i64(mine.mineBuildStart).i16(static_cast<int>(mine.ores.size()));
                for (const std::string& ore : mine.ores) w.text(ore);
                body = w.bytes();
                break;
            }
            case 9009:
                mine.mineBuildStart = now;
                break;
            case 9010:
                mine.mineBuildStart = 0;
                break;
            case 9011: {
                const std::vector<std::string> found = oresOf(in.text());
                mine.ores.insert(mine.ores.end(), found.begin(), found.end());
                WireWriter w;
                w.i16(static_cast<int>(found.size()));
                for (const std::string& ore : found) w.text(ore);
                body = w.bytes();
                break;
            }
            case 9012:
                if (!mine.ores.empty()) mine.ores.erase(mine.ores.begin());
                answer = false;
                break;
            default:
                answer = false;
                break;
        }
    }
    // The drops a dig brings go out before its answer, which closes the request.
    for (const Bytes& drop : drops) s.reply(r, {7016, 0, drop});
    if (answer) s.reply(r, {command, 0, body});
}

}  // namespace standin
