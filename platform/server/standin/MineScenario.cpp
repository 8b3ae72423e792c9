/*
 * Plays the mine for each player: the gate and mine buildings, the coming and going of maps,
 * digging, chests, monsters and ores. onCommand locks the mutex, fetches the player's record
 * through mineFor, changes it together with the holdings in the server state, and answers. A
 * record is seeded from start on first use and a map copies the template board, so load and
 * setBoard affect what is created after them. saveMine and restoreMine carry the records through
 * the state's JSON, and install has to run before commands can arrive.
 */
#include "server/standin/MineScenario.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/standin/AchievementBook.h"
#include "server/standin/ProductionScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;

// Null stands for both a missing key and a value that is no object. The object check comes first
// because RapidJSON's FindMember asserts on other types.
const Value* memberOf(const Value& v, const char* key) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() ? &it->value : nullptr;
}

// Anything but an integer, such as "3" or 3.5, gives the fallback. load passes the current setting
// as fallback, so an absent key keeps it.
long long numberOf(const Value& v, const char* key, long long fallback) {
    const Value* m = memberOf(v, key);
    return m && m->IsInt64() ? m->GetInt64() : fallback;
}

// The tools' squares: offsets from the target on both axes and the hits each cell takes.
struct Footprint {
    // Both ends are included: 0 to 1 covers two cells on each axis.
    int from;
    int to;
    int hits;
};

// The squares are 2x2 towards higher x and y, 3x3 around the target, and 4x4 reaching one cell
// back and two ahead. Any other tool hits the target cell once, so a generated soil cell with
// total 3 takes three uses, while 10 hits finish it at once.
Footprint footprintOf(const std::string& tool) {
    if (tool == "tool_dynamite") return {0, 1, 10};
    if (tool == "tool_demolition_charge") return {-1, 1, 10};
    if (tool == "tool_shovel") return {-1, 2, 10};
    return {0, 0, 1};
}

// useTool digs the types from kSoil to kLastSoil, 2 to 6. A type added inside this range becomes
// diggable, one outside it is left alone.
constexpr int kSoil = 2;
constexpr int kLastSoil = 6;
constexpr int kFloor = 1;
constexpr int kWall = 0;
constexpr int kChest = 12;

// Gives the contents as JSON text in list order, for example {"gold":50,"tool_dynamite":1}; an
// empty list gives {}.
std::string contentsText(const std::vector<std::pair<std::string, int>>& contents) {
    std::string text = "{";
    for (size_t i = 0; i < contents.size(); ++i) {
        if (i) text += ",";
        text += "\"" + contents[i].first + "\":" + std::to_string(contents[i].second);
    }
    return text + "}";
}

// Writes one player's record under the keys restoreMine reads, so the two must change together.
// pickaxes, driveIn and fed are left out; the pickaxe count lives in the player's holdings and is
// read from there.
void saveMine(Value& out, const MineScenario::PlayerMine& m, json::Alloc& a) {
    out.SetObject();
    json::setNum(out, "gateBuildSince", m.gateBuildSince, a);
    json::setNum(out, "arrival", m.arrival, a);
    json::setNum(out, "departure", m.departure, a);
    json::setNum(out, "tutorialStep", m.tutorialStep, a);
    json::setNum(out, "mineBuildStart", m.mineBuildStart, a);
    json::setNum(out, "maps", m.maps, a);
    Value ores(rapidjson::kArrayType);
    // The constructor with an allocator copies the string, so the document does not point into the
    // mine's strings, which may change later.
    for (const std::string& ore : m.ores) ores.PushBack(Value(ore.c_str(), a), a);
    out.AddMember("ores", ores, a);
    const MineScenario::Board& b = m.board;
    Value board(rapidjson::kObjectType);
    json::setNum(board, "width", b.width, a);
    json::setNum(board, "height", b.height, a);
    json::setNum(board, "entranceX", b.entranceX, a);
    json::setNum(board, "entranceY", b.entranceY, a);
    Value cells(rapidjson::kArrayType);
    // Cells carry no coordinates. Their place in the list is their position, so the order must
    // stay that of Board::at.
    for (const MineScenario::Cell& c : b.cells) {
        Value cell(rapidjson::kArrayType);
        cell.PushBack(c.type, a).PushBack(c.done, a).PushBack(c.total, a);
        cells.PushBack(cell, a);
    }
    board.AddMember("cells", cells, a);
    Value monsters(rapidjson::kArrayType);
    for (const MineScenario::Monster& mo : b.monsters) {
        Value v(rapidjson::kObjectType);
        json::setNum(v, "x", mo.x, a);
        json::setNum(v, "y", mo.y, a);
        json::setStr(v, "food", mo.food, a);
        json::setNum(v, "active", mo.active, a);
        monsters.PushBack(v, a);
    }
    board.AddMember("monsters", monsters, a);
    Value chests(rapidjson::kArrayType);
    for (const MineScenario::Chest& c : b.chests) {
        Value v(rapidjson::kObjectType);
        json::setNum(v, "x", c.x, a);
        json::setNum(v, "y", c.y, a);
        json::setNum(v, "opened", c.opened, a);
        Value contents(rapidjson::kObjectType);
        for (const auto& [item, n] : c.contents) contents.AddMember(Value(item.c_str(), a), Value(n), a);
        v.AddMember("contents", contents, a);
        chests.PushBack(v, a);
    }
    board.AddMember("chests", chests, a);
    // AddMember moves the value out of board, so everything must have been put into it before
    // this.
    out.AddMember("board", board, a);
}

// Rebuilds a record from saved JSON. The two building times fall back to -1, meaning not begun; a
// fallback of 0 would hand out a finished building.
MineScenario::PlayerMine restoreMine(const Value& v) {
    MineScenario::PlayerMine m;
    m.gateBuildSince = json::num(v, "gateBuildSince", -1);
    m.arrival = json::num(v, "arrival");
    m.departure = json::num(v, "departure");
    m.tutorialStep = static_cast<int>(json::num(v, "tutorialStep"));
    m.mineBuildStart = json::num(v, "mineBuildStart", -1);
    m.maps = static_cast<int>(json::num(v, "maps"));
    for (const Value& ore : json::list(v, "ores").GetArray())
        if (ore.IsString()) m.ores.push_back(ore.GetString());
    const Value& b = json::member(v, "board");
    m.board.width = static_cast<int>(json::num(b, "width"));
    m.board.height = static_cast<int>(json::num(b, "height"));
    m.board.entranceX = static_cast<int>(json::num(b, "entranceX"));
    m.board.entranceY = static_cast<int>(json::num(b, "entranceY"));
    // A malformed cell is skipped, which shifts the ones after it. The count then falls short, and
    // the check below drops the board.
    for (const Value& c : json::list(b, "cells").GetArray())
        if (c.IsArray() && c.Size() == 3 && c[0].IsInt() && c[1].IsInt() && c[2].IsInt())
            m.board.cells.push_back({c[0].GetInt(), c[1].GetInt(), c[2].GetInt()});
    // Board::at trusts width and height and does not look at the vector's size, so the two must
    // agree. A 16 by 16 board needs 256 cells; with 255 it is dropped.
    if (m.board.cells.size() !=
        static_cast<size_t>(std::max(0, m.board.width) * std::max(0, m.board.height))) {
        m.board = MineScenario::Board();  // a board that does not add up is no board
        // Without this, dataBody would report a current map that has no cells.
        m.departure = 0;
    }
    for (const Value& mo : json::list(b, "monsters").GetArray())
        m.board.monsters.push_back({static_cast<int>(json::num(mo, "x")),
                                    static_cast<int>(json::num(mo, "y")), json::str(mo, "food"),
                                    json::num(mo, "active") != 0});
    for (const Value& c : json::list(b, "chests").GetArray()) {
        MineScenario::Chest chest;
        chest.x = static_cast<int>(json::num(c, "x"));
        chest.y = static_cast<int>(json::num(c, "y"));
        chest.opened = json::num(c, "opened") != 0;
        for (const auto& item : json::member(c, "contents").GetObject())
            if (item.value.IsInt()) chest.contents.emplace_back(item.name.GetString(), item.value.GetInt());
        m.board.chests.push_back(chest);
    }
    return m;
}

}  // namespace

// Cells lie column by column: with height 16, (2, 1) is index 2 * 16 + 1 = 33. Outside the board
// the result is null, which callers use as their bounds check. The pointer holds until the cells
// are resized or the board is replaced.
MineScenario::Cell* MineScenario::Board::at(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<size_t>(x * height + y)];
}

const MineScenario::Cell* MineScenario::Board::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &cells[static_cast<size_t>(x * height + y)];
}

// Builds the same 16 by 16 board on every call. The border and soil are laid first; floor, monster
// and chest cells then overwrite soil, so the order matters.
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
                // The remainder is 0 to 4, which keeps the type within the soil range 2 to 6. At
                // (3, 4) it is 13 % 5 = 3, giving type 5.
                c = {kSoil + (x * 3 + y) % 5, 0, 3};
            }
        }
    *b.at(1, 1) = {kFloor, 0, 0};
    *b.at(2, 1) = {kFloor, 0, 0};
    // Each monster needs a matching cell at its position. The cell types 7 and 9 set below lie
    // outside the soil range, so tools pass them over and 7010 finishes them.
    b.monsters = {{5, 1, "crop_wheat", false}, {9, 9, "crop_corn", false}};
    *b.at(5, 1) = {7, 0, 3};
    *b.at(9, 9) = {9, 0, 2};
    b.chests = {{1, 4, {{"gold", 50}, {"tool_dynamite", 1}}, false},
                {7, 3, {{"ruby", 1}, {"crop_wheat", 2}}, false},
                {12, 12, {{"exp", 20}}, false},
                {4, 12, {{"tool_shovel", 1}}, false}};
    // A total of 1 lets an opened chest show as done, which 7007 sets. The type is no soil, so
    // digging cannot finish it.
    for (const Chest& chest : b.chests) *b.at(chest.x, chest.y) = {kChest, 0, 1};
    return b;
}

std::vector<std::string> MineScenario::oresOf(const std::string& tool) {
    if (tool == "tool_dynamite") return {"ore_silver", "ore_gold"};
    return {"ore_gold"};
}

// Fails when the file cannot be read or is not a JSON object. A description without "own" or
// "mine" is accepted and leaves the defaults. Players who already have a record keep it.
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
    // Reading and parsing are finished before the lock is taken, so commands wait just for the
    // settings to be stored.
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
        // Works on a fresh board, so the current template stays untouched unless at least one
        // chest can be placed.
        Board placed = generatedBoard();
        std::vector<Chest> chests;
        for (const Value& at : list->GetArray()) {
            if (!at.IsArray() || at.Size() != 2 || !at[0].IsInt() || !at[1].IsInt()) continue;
            const int x = at[0].GetInt();
            const int y = at[1].GetInt();
            Cell* cell = placed.at(x, y);
            // Positions off the board, on the wall or on the entrance are skipped and do not count
            // towards the rank.
            if (!cell || cell->type == kWall || (x == placed.entranceX && y == placed.entranceY)) continue;
            // The rank wraps around the four generated chests, so a fifth accepted chest gets the
            // contents of the first.
            Chest chest = placed.chests[chests.size() % placed.chests.size()];
            chest.x = x;
            chest.y = y;
            chests.push_back(chest);
        }
        if (!chests.empty()) {
            // The old chest cells turn to soil before the new ones are set. In the other order, a
            // new chest on an old chest's place would lose its cell.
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
    // Every player's gate, mine building and map, kept with the rest of the state; the pickaxes are
    // the player's holdings there.
    s.state().keep("mine", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                // Saving and restoring both take the scenario's mutex, which is
                                // not recursive. The state must therefore not run them from within
                                // a call that onCommand makes under the lock.
                                std::lock_guard<std::mutex> lock(mutex);
                                out.SetObject();
                                for (const auto& [user, mine] : mines) {
                                    // The user id becomes text because JSON member names are
                                    // strings; the restore turns it back with atoi.
                                    Value v;
                                    saveMine(v, mine, a);
                                    out.AddMember(Value(std::to_string(user).c_str(), a), v, a);
                                }
                            },
                            [this](const rapidjson::Value& saved) {
                                std::lock_guard<std::mutex> lock(mutex);
                                if (!saved.IsObject()) return;
                                // A restored record replaces the one in memory. mineFor then finds
                                // it and does not hand out the starting pickaxes again.
                                for (const auto& m : saved.GetObject())
                                    mines[std::atoi(m.name.GetString())] = restoreMine(m.value);
                            }});
    // This list and the switch in onCommand must match: a number missing here does not reach its
    // case, and one without a case gets no answer.
    const int commands[] = {7005, 7006, 7007, 7008, 7009, 7010, 7015,
                            7017, 7019, 9008, 9009, 9010, 9011, 9012};
    for (int command : commands)
        s.on(command, [this](FrameServer& frames, const Request& r) { onCommand(frames, r); });
}

// The board is copied when a map arrives, so a map already current keeps its old one.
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

// Returns the player's record, creating it on first use. The caller must hold the mutex. The
// starting pickaxes go into the holdings at creation alone, since later calls return early.
MineScenario::PlayerMine& MineScenario::mineFor(int userId) {
    auto it = mines.find(userId);
    if (it != mines.end()) return it->second;
    PlayerMine& mine = mines[userId];
    mine.gateBuildSince = start.gateBuildSince;
    mine.mineBuildStart = start.mineBuildStart;
    mine.ores = start.ores;
    if (server) server->state().add(userId, "tool_pickaxe", start.pickaxes);
    mine.tutorialStep = start.tutorialStep;
    if (start.mapCurrent) newMap(mine, server ? server->now() : 0);
    // Has to follow newMap, which sets the flag: a map the player starts with is not announced as
    // driving in.
    mine.driveIn = false;
    return mine;
}

// Returns a copy, so the caller can read it without the lock. Asking for an unknown player creates
// the record, starting pickaxes included.
MineScenario::PlayerMine MineScenario::mineOf(int userId) {
    std::lock_guard<std::mutex> lock(mutex);
    PlayerMine mine = mineFor(userId);
    // The pickaxes field is a snapshot; the count that tools and chests change is the one in the
    // state.
    if (server) mine.pickaxes = static_cast<int>(server->state().count(userId, "tool_pickaxe"));
    return mine;
}

// Makes a map current for this player. The board is a copy, so digging changes neither the
// template nor another player's map.
void MineScenario::newMap(PlayerMine& mine, long long now) {
    mine.board = board;
    // A departure above 0 marks a current map, an arrival above 0 one on its way, so one is set
    // and the other cleared. With now at 1000 and a duration of 600, departure is 1600. Nothing
    // here compares it with the clock; the map stays until 7005 or 7015 replaces or ends it.
    mine.departure = now + start.mapDuration;
    mine.arrival = 0;
    mine.driveIn = true;
    mine.fed.clear();
    ++mine.maps;
}

// Builds the answer to 7005; the fields must stay in this order. Without a current map the sizes
// and list counts are 0 and no entries follow, so a reader stays in step. The caller refreshes
// pickaxes first.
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
    // The opened flag is not sent; an opened chest shows through its cell's done count.
    if (current)
        for (const Chest& c : b.chests) w.text(contentsText(c.contents)).i32(c.x).i32(c.y);
    w.i32(0).u8(mine.driveIn ? 1 : 0).u8(0).i32(mine.pickaxes).u8(mine.tutorialStep);
    return w.bytes();
}

// Uses one tool at (x, y) and adds what falls out to drops, which the caller sends later. The tool
// is taken from the holdings even if no cell changes.
void MineScenario::useTool(PlayerMine& mine, const std::string& tool, int x, int y, bool ruby,
                           std::vector<Bytes>& drops) {
    // The tool is used up, bought first with rubies when the player chose so (pickaxes ten a ruby).
    if (server) {
        ServerState& state = server->state();
        const int user = state.currentUser();
        if (ruby) ProductionScenario::buyShortfall(state, user, {{tool, 1}});
        state.add(user, tool, -1);
    }
    const Footprint f = footprintOf(tool);
    // A shovel at (5, 5) reaches x and y from 4 to 7, 16 cells.
    for (int i = f.from; i <= f.to; ++i)
        for (int j = f.from; j <= f.to; ++j) {
            Cell* c = mine.board.at(x + i, y + j);
            // Cells off the board come back null, so a square may hang over the edge. A dug cell
            // keeps its soil type and is recognised by done having reached total, which prevents a
            // second drop.
            if (!c || c->type < kSoil || c->type > kLastSoil || c->done >= c->total) continue;
            // Capped at total: a cell at 1 of 3 that takes 10 hits ends at 3, not 11.
            c->done = std::min(c->total, c->done + f.hits);
            if (c->done < c->total) continue;
            const int cx = x + i;
            const int cy = y + j;
            // The position alone decides on a drop, so equal boards give equal drops: (4, 1) gives
            // 6 % 6 = 0 and 5 gold, (5, 1) gives 7 % 6 = 1 and nothing.
            if ((cx + 2 * cy) % 6 == 0) {
                drops.push_back(WireWriter().text("gold").i32(5).i32(cx).i32(cy).bytes());
                if (server) server->state().add(server->state().currentUser(), "gold", 5);
            }
        }
}

// Handles every mine command. State changes, body and drops are made under the lock, while drops
// and answers go out after it; a refusal is replied to inside the lock and returns at once.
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
            // 7017 and 9012 have no reply when they succeed, so they get none when refused either.
            if (command != 7017 && command != 9012) s.reply(r, {command, refusal->second, {}});
            return;
        }
        PlayerMine& mine = mineFor(user);
        ServerState& state = server->state();
        const PackageTables& t = state.tables();
        switch (command) {
            case 7005: {
                const bool paid = in.i8() != 0;
                const bool refresh = in.i8() != 0;
                // Cleared first and set again by newMap, so the flag goes out just with the answer
                // that brings a new map.
                mine.driveIn = false;
                // A map called at once costs the train's call price.
                const int price = paid ? t.number("trainConfig", "train", "rubyQuickCall") : 0;
                if (paid && state.count(user, "ruby") < price) {
                    s.reply(r, {command, 1, {}});
                    return;
                }
                // A paid call brings a map at once, whatever the stage. A refresh moves one stage
                // on: a current map leaves and the next is awaited, an awaited map arrives, and
                // with neither a finished gate (0) starts the first wait. The stored stage
                // decides, not the clock.
                if (paid) {
                    state.add(user, "ruby", -price);
                    newMap(mine, now);
                } else if (refresh && mine.departure > 0) {
                    mine.departure = 0;
                    mine.arrival = now + start.arrivalDelay;
                } else if (refresh && mine.arrival > 0) {
                    newMap(mine, now);
                } else if (refresh && mine.gateBuildSince == 0) {
                    mine.arrival = now + start.arrivalDelay;
                }
                // Tools and chests change the count in the state, so the snapshot is renewed
                // before dataBody writes it.
                mine.pickaxes = static_cast<int>(state.count(user, "tool_pickaxe"));
                body = dataBody(mine);
                break;
            }
            case 7006: {
                const std::string tool = in.text();
                const int x = in.i32();
                const int y = in.i32();
                // x and y are read in statements of their own because the order in which arguments
                // are evaluated is not fixed; a call may hold one read at most.
                useTool(mine, tool, x, y, in.i8() != 0, drops);
                break;
            }
            case 7019: {
                // Four lists follow each other, each with its own count. A negative count is taken
                // as 0, since converting it to size_t would ask for a huge vector.
                std::vector<std::string> tools(static_cast<size_t>(std::max(0, in.i16())));
                for (std::string& tool : tools) tool = in.text();
                std::vector<int> xs(static_cast<size_t>(std::max(0, in.i16())));
                for (int& x : xs) x = in.i32();
                std::vector<int> ys(static_cast<size_t>(std::max(0, in.i16())));
                for (int& y : ys) y = in.i32();
                std::vector<int> rubies(static_cast<size_t>(std::max(0, in.i16())));
                for (int& ruby : rubies) ruby = in.i8();
                // The shortest list sets the number of uses, so with three tools and two y values
                // two are used.
                const size_t n = std::min({tools.size(), xs.size(), ys.size(), rubies.size()});
                for (size_t i = 0; i < n; ++i) useTool(mine, tools[i], xs[i], ys[i], rubies[i] != 0, drops);
                break;
            }
            case 7007: {
                const int x = in.i32();
                const int y = in.i32();
                int announced = 0;
                // A chest already opened is passed over, so asking again gives no contents and
                // announces 0 pickaxes.
                for (Chest& chest : mine.board.chests) {
                    if (chest.x != x || chest.y != y || chest.opened) continue;
                    chest.opened = true;
                    if (Cell* c = mine.board.at(x, y)) c->done = c->total;
                    // This chest was marked above, so it counts as open here and the last one gets
                    // lastChestPickaxes.
                    const bool last = std::all_of(mine.board.chests.begin(), mine.board.chests.end(),
                                                  [](const Chest& c) { return c.opened; });
                    announced = last ? start.lastChestPickaxes : start.chestPickaxes;
                    // What the chest held is the player's, as the client takes it.
                    for (const auto& [item, n] : chest.contents) state.add(user, item, n);
                }
                state.add(user, "tool_pickaxe", announced);
                body = WireWriter().text("").i32(announced).bytes();
                break;
            }
            case 7010: {
                const int x = in.i32();
                const int y = in.i32();
                if (Cell* c = mine.board.at(x, y)) c->done = c->total;
                // Fed positions belong to the current map; newMap clears them.
                mine.fed.emplace_back(x, y);
                break;
            }
            // Sends the current map away without waiting for its departure and tells the client
            // when the next one arrives.
            case 7015:
                mine.departure = 0;
                mine.arrival = now + start.arrivalDelay;
                body = WireWriter().i64(mine.arrival).bytes();
                break;
            case 7017:
                mine.tutorialStep = in.i8();
                answer = false;
                break;
            // gateBuildSince has three states: below 0 not begun, above 0 the time building began,
            // 0 finished. The state is tested before payBuilding, so a repeated request is refused
            // without being charged.
            case 7008: {
                // The gate's repair costs its gold, what is short bought with rubies when chosen.
                if (mine.gateBuildSince >= 0 ||
                    !ProductionScenario::payBuilding(state, user, t.number("trainConfig", "train", "price"),
                                                     in.i8() != 0)) {
                    s.reply(r, {command, 1, {}});
                    return;
                }
                mine.gateBuildSince = now;
                break;
            }
            case 7009: {
                const bool withRuby = in.i8() != 0;
                // Finishing needs a building under way. The time passed is handed over in seconds:
                // begun at 1000 and asked at 1300, it is 300, to be held against the building
                // time.
                if (mine.gateBuildSince <= 0 ||
                    !ProductionScenario::finishBuilding(
                        state, user, withRuby, t.number("trainConfig", "train", "rubyQuickFinishPlaneDock"),
                        t.number("trainConfig", "train", "secondsBuildPlaneDock"), now - mine.gateBuildSince,
                        t.number("trainConfig", "train", "expFinishPlaneDock"))) {
                    s.reply(r, {command, 1, {}});
                    return;
                }
                mine.gateBuildSince = 0;
                break;
            }
            case 9008: {
                WireWriter w;
                // The ores go out oldest first, the order in which 9012 takes them.
                w.i64(mine.mineBuildStart).i16(static_cast<int>(mine.ores.size()));
                for (const std::string& ore : mine.ores) w.text(ore);
                body = w.bytes();
                break;
            }
            case 9009: {
                // mineBuildStart has the same three states as the gate, and again the state is
                // tested before anything is paid.
                if (mine.mineBuildStart >= 0 ||
                    !ProductionScenario::payBuilding(state, user, t.number("mine", "mine", "buildPrice"),
                                                     in.i8() != 0)) {
                    s.reply(r, {command, 1, {}});
                    return;
                }
                mine.mineBuildStart = now;
                break;
            }
            case 9010: {
                const bool withRuby = in.i8() != 0;
                // Refuses both a building not begun and one already finished, so its experience
                // cannot be collected twice.
                if (mine.mineBuildStart <= 0 ||
                    !ProductionScenario::finishBuilding(
                        state, user, withRuby, t.number("mine", "mine", "rubyQuickFinish"),
                        t.number("mine", "mine", "buildTime"), now - mine.mineBuildStart,
                        t.number("mine", "mine", "expFinishBuild"))) {
                    s.reply(r, {command, 1, {}});
                    return;
                }
                mine.mineBuildStart = 0;
                break;
            }
            case 9011: {
                const std::string tool = in.text();
                const bool bought = in.i8() != 0;
                // The mining tool is used up, bought first with rubies when the player chose so.
                if (bought) ProductionScenario::buyShortfall(state, user, {{tool, 1}});
                state.add(user, tool, -1);
                const std::vector<std::string> found = oresOf(tool);
                // New ores join at the back and 9012 takes from the front. After one
                // "tool_dynamite" on an empty list, "ore_silver" is collected before "ore_gold".
                mine.ores.insert(mine.ores.end(), found.begin(), found.end());
                WireWriter w;
                w.i16(static_cast<int>(found.size()));
                for (const std::string& ore : found) w.text(ore);
                body = w.bytes();
                break;
            }
            // Collects one ore per request; with no ore waiting nothing changes. No reply is sent
            // in either case.
            case 9012:
                // The oldest ore is the player's, with the experience its kind gives.
                if (!mine.ores.empty()) {
                    const std::string ore = mine.ores.front();
                    state.add(user, ore, 1);
                    state.add(user, "exp", PackageTables::items(t.text("mine", "mine", "expHarvest"))[ore]);
                    if (ore == "ore_gold") AchievementBook::count(state, AchievementBook::kGoldOre, 1);
                    // Erased last, after the ore and its experience have been credited.
                    mine.ores.erase(mine.ores.begin());
                }
                answer = false;
                break;
            default:
                answer = false;
                break;
        }
    }
    // The drops a dig brings go out before its answer, which closes the request.
    for (const Bytes& drop : drops) s.reply(r, {7016, 0, drop});
    // Commands that merely confirm leave body empty.
    if (answer) s.reply(r, {command, 0, body});
}

}  // namespace standin
