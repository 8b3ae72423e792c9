/*
 * Writes a farm kept as JSON into the binary bodies the game client asks for, and applies the
 * player's purchases, moves and upgrades to that farm. load reads the description, and install
 * hands its "own" farm to the server's state if that has none yet; from then on the own farm is
 * read and edited there, while friends' farms stay in the description. body picks the writer for a
 * command number and serves both kinds of farm. A purchase is priced from the package tables, paid
 * and recorded under one hold of the state, and answered after the hold ends. Where both locks are
 * needed, the state is held before the mutex.
 */
#include "server/standin/FarmScenario.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/standin/HoneyScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;
using namespace json;

std::string toJson(const Value& v) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    v.Accept(w);
    return out.GetString();
}

// An entry that is not a string is still written, as an empty text, because the count ahead of the
// list has already promised it.
void texts(WireWriter& w, const Value& v, const char* key) {
    const Value& items = list(v, key);
    w.i16(static_cast<int>(items.Size()));
    for (const Value& item : items.GetArray()) w.text(item.IsString() ? item.GetString() : "");
}

// The i16 count goes first and the records follow with no separators, so the order and width of
// these writes are the format itself: one changed field shifts all that comes after it.
Bytes fields(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "fields");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& f : items.GetArray()) {
        const std::string crop = str(f, "crop");
        w.text("").i32(num(f, "x")).i32(num(f, "y")).i32(num(f, "rotated")).i32(num(f, "autoId")).text(crop);
        // A field without a crop sends 0 as its sowing time, so a time left over in the record is
        // not sent for bare soil.
        w.i64(crop.empty() ? 0 : timeOf(f, "sown", now));
    }
    return w.bytes();
}

Bytes coops(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "coops");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& c : items.GetArray())
        w.text(str(c, "type")).i32(num(c, "x")).i32(num(c, "y")).i32(num(c, "autoId")).i32(num(c, "extra"));
    return w.bytes();
}

// An animal points to its home through "coop", which holds the autoId of a coop record, as
// onPutAnimal stores it.
Bytes animals(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "animals");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& a : items.GetArray())
        w.i32(num(a, "autoId")).i32(num(a, "coop")).text(str(a, "type")).i64(timeOf(a, "fed", now));
    return w.bytes();
}

// The body has three runs over the same list: the full records, then the last queued time and
// product of each machine, then the levels. Only the first run has a count, so all three must go
// through the same machines in the same order.
Bytes machines(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "machines");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& m : items.GetArray()) {
        w.text(str(m, "type")).i32(num(m, "x")).i32(num(m, "y")).i32(num(m, "rotated")).i32(num(m, "autoId"));
        // A machine whose record names no slots is sent with 2.
        w.i64(timeOf(m, "headStarted", now)).i32(num(m, "slots", 2)).i64(timeOf(m, "built", now));
        texts(w, m, "queue");
        texts(w, m, "completed");
    }
    for (const Value& m : items.GetArray()) w.i64(timeOf(m, "lastQueued", now)).text(str(m, "lastProduct"));
    for (const Value& m : items.GetArray()) w.i32(num(m, "level", 1));
    return w.bytes();
}

Bytes fruitTrees(const Value& farm, long long now) {
    WireWriter w;
    const Value& items = list(farm, "fruitTrees");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& t : items.GetArray()) {
        w.text(str(t, "type")).i32(num(t, "x")).i32(num(t, "y")).i32(num(t, "rotated")).i32(num(t, "autoId"));
        // Below 0: ripe.
        const long long grownAgo = num(t, "grownAgo", -1);
        // An absolute "grownAt" wins over the relative "grownAgo". With now = 1000, a grownAgo of
        // 300 is sent as 700, and a negative or absent one as -1.
        w.i64(has(t, "grownAt") ? num(t, "grownAt") : grownAgo < 0 ? -1 : now - grownAgo);
        w.i32(num(t, "stage", 1)).text(str(t, "cutTool"));
        w.i32(num(t, "extra"));
        const Value& groups = list(t, "groups");
        w.i16(static_cast<int>(groups.Size()));
        for (const Value& g : groups.GetArray())
            w.i32(num(g, "harvested")).i32(num(g, "flag")).i16(static_cast<int>(num(g, "value")));
    }
    // The revived flags trail all the trees, one byte each in list order, without a count of their
    // own.
    for (const Value& t : items.GetArray()) w.u8(num(t, "revived") ? 1 : 0);
    return w.bytes();
}

Bytes mapItems(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "mapItems");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& m : items.GetArray())
        w.text(str(m, "type")).i32(num(m, "x")).i32(num(m, "y")).i32(num(m, "rotated")).i32(num(m, "autoId"));
    return w.bytes();
}

// Two lists follow each other: the decorations in store, by type and count, and then those placed
// on the map, each with its own id and position.
Bytes decorations(const Value& farm) {
    WireWriter w;
    const Value& decos = member(farm, "decorations");
    std::vector<const Value*> stored;
    for (const Value& d : list(decos, "stored").GetArray())
        if (num(d, "count") > 0) stored.push_back(&d);
    // The count precedes the entries, so decorations with nothing left in store are filtered out
    // beforehand; counting the raw list would announce more entries than are written.
    w.i16(static_cast<int>(stored.size()));
    for (const Value* d : stored) w.text(str(*d, "type")).i16(static_cast<int>(num(*d, "count")));
    const Value& placed = list(decos, "placed");
    w.i16(static_cast<int>(placed.Size()));
    for (const Value& d : placed.GetArray())
        w.text(str(d, "type"))
            .i32(num(d, "autoId"))
            .i32(num(d, "x"))
            .i32(num(d, "y"))
            .u8(num(d, "rotated") ? 1 : 0);
    return w.bytes();
}

// The start of each placed decoration's running product period, for those that give one.
Bytes decorationStarts(const Value& farm, long long now) {
    // The entries go into a writer of their own because their number is known only after the loop;
    // it is then put in front of them, as an i32 here and not the i16 of the other lists.
    WireWriter entries;
    int count = 0;
    for (const Value& d : list(member(farm, "decorations"), "placed").GetArray()) {
        // A decoration without a start time gives no product and is skipped, so the client has to
        // match entries by autoId and not by position.
        if (!has(d, "startedAgo") && !has(d, "startedAt")) continue;
        entries.i32(static_cast<int>(num(d, "autoId"))).i32(static_cast<int>(timeOf(d, "started", now)));
        ++count;
    }
    return WireWriter().i32(count).raw(entries.bytes()).bytes();
}

Bytes petHouses(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "petHouses");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& h : items.GetArray()) {
        w.text(str(h, "type")).i32(num(h, "x")).i32(num(h, "y")).i32(num(h, "autoId")).i32(num(h, "extra"));
        w.i32(num(h, "food")).u8(num(h, "rotated") ? 1 : 0);
    }
    return w.bytes();
}

// "house" holds the autoId of a pet house record, in the way an animal's "coop" does for coops.
Bytes pets(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "pets");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& p : items.GetArray()) {
        w.i32(num(p, "autoId")).i32(num(p, "house")).text(str(p, "type")).i64(num(p, "harvestTime"));
        w.u8(num(p, "fed") ? 1 : 0);
    }
    return w.bytes();
}

// The body has a fixed shape without counts: x and y of the silo, then x and y of the warehouse. A
// missing or non-integer coordinate becomes 0 so that the four numbers are still there.
Bytes storagePositions(const Value& farm) {
    const Value& pos = member(farm, "storagePositions");
    WireWriter w;
    for (const char* store : {"silo", "wareHouse"}) {
        const Value& xy = list(pos, store);
        for (rapidjson::SizeType i = 0; i < 2; ++i)
            w.i32(i < xy.Size() && xy[i].IsInt() ? xy[i].GetInt() : 0);
    }
    return w.bytes();
}

Bytes expansion(const Value& farm) {
    WireWriter w;
    texts(w, farm, "expansion");
    return w.bytes();
}

// Id and claimed are written as one byte each, so values must stay within 0 to 255; only progress
// has the room of an i32.
Bytes achievements(const Value& farm) {
    WireWriter w;
    const Value& items = list(farm, "achievements");
    w.i16(static_cast<int>(items.Size()));
    for (const Value& a : items.GetArray())
        w.u8(static_cast<int>(num(a, "id"))).u8(static_cast<int>(num(a, "claimed"))).i32(num(a, "progress"));
    return w.bytes();
}

// The friend data sets of a visit and the command their answer travels under.
int friendDataCommand(const std::string& dataSet) {
    // The result doubles as the command that body understands, so a visit reuses the writers of
    // the own farm: "CoopModel" gives 3001, which body answers with coops(). A name not in the
    // table gives 0, which onFriendData takes as nothing to answer.
    static const std::pair<const char*, int> sets[] = {
        {"FieldModel", 2001},     {"FruitTreeModel", 8001}, {"DecoModel", 15001}, {"CoopModel", 3001},
        {"PetHouseModel", 16001}, {"AnimalModel", 3002},    {"PetModel", 16002},  {"MapItemModel", 7001},
        {"MachineModel", 5001},   {"Storage", 9007}};
    for (const auto& set : sets)
        if (dataSet == set.first) return set.second;
    return 0;
}

// The farm list that a placement of this model type code joins.
const char* listForType(int typeCode) {
    // Decorations, type code 6, take the default branch. Their "placed" list lies inside the
    // "decorations" object and not in the farm itself, so onPlace and onMove switch to that object
    // before they use the name.
    switch (typeCode) {
        case 2:
            return "fields";
        case 3:
            return "coops";
        case 5:
            return "machines";
        case 8:
            return "fruitTrees";
        case 12:
            return "mapItems";
        case 13:
            return "petHouses";
        default:
            return "placed";
    }
}

// How many of a decoration the farm owns, in its store and on the map.
int decorationsOwned(const Value& farm, const std::string& id) {
    // Stored pieces count by their number and placed ones by their records: 2 in store and 3 on
    // the map make 5. A negative stored count is taken as 0 so that it cannot lower the sum.
    const Value& decos = member(farm, "decorations");
    long long owned = 0;
    for (const Value& d : list(decos, "stored").GetArray())
        if (str(d, "type") == id) owned += std::max<long long>(num(d, "count"), 0);
    for (const Value& d : list(decos, "placed").GetArray()) owned += str(d, "type") == id ? 1 : 0;
    return static_cast<int>(owned);
}

// Takes the first stored record of the type, where decorationsOwned adds up all of them; a result
// above 0 makes placementPrice hand out the stored piece instead of selling one.
int storedDecorations(const Value& farm, const std::string& id) {
    for (const Value& d : list(member(farm, "decorations"), "stored").GetArray())
        if (str(d, "type") == id) return static_cast<int>(std::max<long long>(num(d, "count"), 0));
    return 0;
}

int countOf(const Value& farm, const char* listName, const std::string& type) {
    int n = 0;
    for (const Value& record : list(farm, listName).GetArray()) n += str(record, "type") == type ? 1 : 0;
    return n;
}

// The gold of the next machine of an id when the farm has n - 1: the tier of the n-th, a blank tier
// repeating the one below; a machine bought with animal tickets costs no gold.
int machinePrice(const PackageTables& t, const std::string& machine, int n) {
    if (!t.row("machineConfig", machine)) return 0;
    // Walks down from the n-th tier until a price is found. For n = 4 with a blank price4 and a
    // price3 of 500, the first round reads 0 and the second returns 500. At n = 1 the base price
    // decides, and a base price of 0 ends the walk with 0.
    for (;; --n) {
        if (n <= 1 && t.number("machineConfig", machine, "price") == 0) return 0;
        if (n < 0) return 0;
        static const char* const tiers[] = {"price2", "price3", "price4", "price5"};
        // The tiers start at the second machine, hence n - 2: n = 2 reads price2 and n = 5 reads
        // price5.
        const int price = t.number("machineConfig", machine, n >= 2 && n <= 5 ? tiers[n - 2] : "price");
        if (price != 0) return price;
    }
}

// Adds to what the price already holds and leaves kinds that cost nothing out of the map. The
// column names serve as the item ids too, so the result can go straight to the state's holds and
// add.
void addTickets(std::map<std::string, int>& price, const PackageTables& t, const std::string& table,
                const std::string& id) {
    static const char* const kinds[] = {"ticket_blue",   "ticket_green",    "ticket_orange",
                                        "ticket_purple", "ticket_animal_1", "ticket_animal_2"};
    for (const char* kind : kinds) {
        const int n = t.number(table, id, kind);
        if (n > 0) price[kind] += n;
    }
}

// The ticket's id stands in the "name" column and is not the row key, so the rows are searched one
// by one. A ticket found in neither row nor name is worth 0 experience.
int ticketExp(const PackageTables& t, const std::string& ticket) {
    const char* table = PackageTables::isAnimalTicket(ticket) ? "animalTicketConfig" : "ticketConfig";
    for (const std::string& kind : t.table(table).keys)
        if (t.text(table, kind, "name") == ticket) return t.number(table, kind, "exp");
    return 0;
}

// What a purchase of the shop costs as the shop takes it, and the experience a decoration bought with
// rubies or tickets gives.
struct ShopPrice {
    // Amounts by item id; placementPrice leaves only positive ones, so an empty map means there is
    // nothing to pay.
    std::map<std::string, int> items;
    // Set when a stored decoration is put down: the items stay empty, and onPlace takes one piece
    // from the store as the payment.
    bool fromStore = false;
    int exp = 0;
};

// Only works out the price and changes nothing, so onPlace can still refuse. It must run before
// the new object joins the farm, since the prices of machines and decorations depend on how many
// there are already.
ShopPrice placementPrice(const PackageTables& t, const Value& farm, int typeCode, const std::string& id) {
    ShopPrice p;
    switch (typeCode) {
        case 2:
            p.items["gold"] = t.number("fieldConfig", id, "price");
            break;
        case 3:
            p.items["gold"] = t.number("coopConfig", id, "price");
            break;
        case 5:
            // The count is of machines already standing, so the one being bought is the next: with
            // two on the farm it is priced as the third.
            p.items["gold"] = machinePrice(t, id, countOf(farm, "machines", id) + 1);
            addTickets(p.items, t, "machineConfig", id);
            break;
        case 8:
            p.items["gold"] = t.number("fruitTreeConfig", id, "price");
            break;
        case 13:
            p.items["gold"] = t.number("petHouseConfig", id, "price");
            break;
        case 6: {
            // A piece in store is used before a new one is sold, so placing it costs nothing and
            // gives no experience.
            if (storedDecorations(farm, id) > 0) {
                p.fromStore = true;
                break;
            }
            // Fences have a table of their own, which is used when the id is not a row of the
            // decorations table.
            const std::string table = t.row("decorations", id) ? "decorations" : "deco_fences";
            const long long gold = t.number(table, id, "gold");
            // The increase applies only to decorations sold for gold. At 100 gold with an increase
            // of 20, a player who owns 3 pays 160. The sum is formed in 64 bits and kept from
            // falling below 0.
            if (gold > 0)
                p.items["gold"] = static_cast<int>(
                    std::max<long long>(gold + static_cast<long long>(t.number(table, id, "priceIncrease")) *
                                                   decorationsOwned(farm, id),
                                        0));
            p.items["ruby"] = t.number(table, id, "ruby");
            addTickets(p.items, t, table, id);
            // Each ruby of the price gives 5 experience, so 4 rubies give 20; the loop below adds
            // each ticket's own experience times the number of tickets. Gold adds none.
            p.exp = 5 * std::max(p.items["ruby"], 0);
            for (const auto& [item, n] : p.items)
                if (PackageTables::isTicket(item) || PackageTables::isAnimalTicket(item))
                    p.exp += n * ticketExp(t, item);
            break;
        }
        default:
            break;
    }
    // Entries of 0 or less are dropped here because the lookups above create them even for
    // currencies the object does not cost. erase returns the next entry, so the loop moves on
    // without touching the removed one.
    for (auto it = p.items.begin(); it != p.items.end();)
        it = it->second > 0 ? std::next(it) : p.items.erase(it);
    return p;
}

// The gold of an animal of a kind when the farm has `owned` of it: dearer with each coop's worth.
int animalPrice(const PackageTables& t, const std::string& animal, int owned) {
    // The tier size is the capacity of the first coop whose "animal" column names this kind.
    int capacity = 0;
    for (const std::string& coop : t.table("coopConfig").keys)
        if (t.text("coopConfig", coop, "animal") == animal) {
            capacity = t.number("coopConfig", coop, "capacity");
            break;
        }
    // With a capacity of 5, owning 0 to 4 gives tier 0 and "price", 5 to 9 gives "price2", and 10
    // or more gives "price3". A capacity of 0 stays in tier 0, which also avoids dividing by it.
    const int tier = capacity > 0 ? owned / capacity : 0;
    return t.number("animalConfig", animal, tier == 0 ? "price" : tier == 1 ? "price2" : "price3");
}

}  // namespace

// Runs read on whichever copy of the own farm is current: the server's once installed, the loaded
// description before that. The lock lasts only for the call, so read must return finished data and
// no pointer or reference into the farm.
template <class Read>
auto FarmScenario::withOwnFarm(long long now, Read read) const {
    if (server) {
        ServerState& state = server->state();
        ServerState::Lock lock = state.hold();
        Value& own = state.farm();
        // Callers that need no times pass 0 and so leave the times of the farm untouched; a real
        // now may write to the farm, which is why it is fetched as non-const inside a const
        // method.
        if (now > 0) ProductionScenario::anchorTimes(own, now, state);
        return read(static_cast<const Value&>(own));
    }
    std::lock_guard<std::mutex> lock(mutex);
    return read(member(doc, "own"));
}

// Values added by the edit must come from the allocator passed along with the farm, as it belongs
// to the document that keeps them. The edit runs under the lock, and changed() follows it even
// when the edit left the farm as it was.
void FarmScenario::editOwnFarm(const FarmEdit& edit) {
    if (server) {
        ServerState& state = server->state();
        ServerState::Lock lock = state.hold();
        edit(state.farm(), state.alloc());
        state.changed();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    // Before installation an edit goes to the loaded description; with no own farm there, it is
    // not called at all.
    if (doc.IsObject() && doc.HasMember("own")) edit(doc["own"], doc.GetAllocator());
}

// The folder keeps its trailing slash: "a/b/farm.json" gives "a/b/" plus the file name, and a path
// without a slash gives the bare name.
std::string FarmScenario::newPlayerFileBeside(const std::string& farmFile) {
    const size_t slash = farmFile.find_last_of('/');
    return (slash == std::string::npos ? "" : farmFile.substr(0, slash + 1)) + kNewPlayerFile;
}

// May be called before install or again afterwards. On failure the server's farm stays as it is,
// since only the last step replaces it.
bool FarmScenario::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A file that cannot be read returns before the parse, so an earlier description survives;
        // a readable file with wrong content does not leave it in place.
        if (!in) {
            if (error) *error = "cannot read " + path;
            return false;
        }
        doc.Parse(text.str().c_str());
        if (doc.HasParseError() || !doc.IsObject() || !member(doc, "own").IsObject() ||
            !member(doc, "own").HasMember("fields")) {
            if (error) *error = path + " is not a farm description";
            // A failed parse may leave any kind of value behind, so the document becomes an empty
            // object, in which later lookups simply find no farms.
            doc.SetObject();
            return false;
        }
    }
    friends.loadBeside(path);
    // Read again once installed, the description becomes the server's farm.
    if (server) {
        // The block above has already given up the mutex, so it can be taken here after the state,
        // the same order as in install. Holding it while waiting for the state could deadlock with
        // a thread that locks the other way round.
        ServerState& state = server->state();
        ServerState::Lock held = state.hold();
        std::lock_guard<std::mutex> lock(mutex);
        state.setFarm(member(doc, "own"));
        state.dropSection("achievements");
    }
    return true;
}

// The result points into the loaded description, which load can replace, so the caller must hold
// the mutex for as long as it uses it.
const Value& FarmScenario::friendFarm(const std::string& friendId) const {
    return member(member(doc, "friends"), friendId.c_str());
}

// An empty friendId means the own farm. Times of the own farm are anchored first, while a friend's
// farm is read as described, so a friend's tree with a grownAgo of 300 appears 300 before now on
// every visit.
Bytes FarmScenario::body(int command, long long now, const std::string& friendId) const {
    // The return type is spelled out because the default branch returns empty braces, from which
    // none could be deduced; a command without a writer thus gets an empty body.
    auto answer = [&](const Value& f) -> Bytes {
        switch (command) {
            case 2001:
                return fields(f, now);
            case 3001:
                return coops(f);
            case 3002:
                return animals(f, now);
            case 5001:
                return machines(f, now);
            case 7001:
                return mapItems(f);
            case 7004:
                return expansion(f);
            case 8001:
                return fruitTrees(f, now);
            case 9007:
                return storagePositions(f);
            case 9023:
                return achievements(f);
            case 15001:
                return decorations(f);
            case 15004:
                return decorationStarts(f, now);
            case 16001:
                return petHouses(f);
            case 16002:
                return pets(f);
            case 20010:
                return honeyTreeBody(f, now);
            case 20011:
                return honeyFlowersBody(f);
            default:
                return {};
        }
    };
    if (!friendId.empty()) {
        std::lock_guard<std::mutex> lock(mutex);
        return answer(friendFarm(friendId));
    }
    return withOwnFarm(now, answer);
}

bool FarmScenario::hasHoney(const std::string& friendId) const {
    if (!friendId.empty()) {
        std::lock_guard<std::mutex> lock(mutex);
        // rapidjson allows HasMember on objects only, so a friend the description does not know is
        // ruled out first.
        return friendFarm(friendId).IsObject() && friendFarm(friendId).HasMember("honey");
    }
    return withOwnFarm(0, [](const Value& own) { return own.HasMember("honey"); });
}

// Returns true only when the part is new to the farm, which lets a caller charge for it once.
bool FarmScenario::openPart(const std::string& name) {
    bool opened = false;
    editOwnFarm([&](Value& own, Alloc& alloc) {
        Value& parts = array(own, "expansion", alloc);
        // This return leaves only the lambda; opened stays false, and openPart reports that
        // nothing changed.
        for (const Value& part : parts.GetArray())
            if (part.IsString() && name == part.GetString()) return;
        // The name is copied into the farm's allocator, since the caller's string may be gone
        // before the farm is.
        parts.PushBack(Value(name.c_str(), alloc), alloc);
        opened = true;
    });
    return opened;
}

std::string FarmScenario::ownFarmJson() const {
    return withOwnFarm(0, [](const Value& own) { return toJson(own); });
}

// The body is a single text holding JSON, such as
// {"silo":{"a":3,"b":5},"siloLevel":1,"siloTotal":8}. Store 1 is the silo and any other number the
// warehouse.
Bytes FarmScenario::storageBody(const Value& farm, int store) {
    const Value& all = member(farm, "storage");
    const std::string name = store == 1 ? "silo" : "wareHouse";
    rapidjson::Document out(rapidjson::kObjectType);
    auto& a = out.GetAllocator();
    Value items(rapidjson::kObjectType);
    long long total = 0;
    for (const auto& m : member(all, name.c_str()).GetObject()) {
        // Entries that are not integers or are negative are neither listed nor counted, so the
        // total matches the list that is sent.
        if (!m.value.IsInt() || m.value.GetInt() < 0) continue;
        // Names are copied because the answer is a document with its own allocator, separate from
        // the farm's.
        items.AddMember(Value(m.name, a), Value(m.value.GetInt()), a);
        total += m.value.GetInt();
    }
    out.AddMember(Value(name.c_str(), a), items, a);
    out.AddMember(Value((name + "Level").c_str(), a),
                  Value(static_cast<int>(num(all, (name + "Level").c_str()))), a);
    // The store holds what its items add up to: a total of its own could only disagree with them.
    out.AddMember(Value((name + "Total").c_str(), a),
                  Value(static_cast<int>(std::min<long long>(total, 0x7fffffff))), a);
    return WireWriter().text(toJson(out)).bytes();
}

// Needs a successful load first, as it reads the description's own farm as an object. The handlers
// keep pointers to this scenario and to the server, so both must live for as long as requests are
// served.
void FarmScenario::install(GameServerStandin& s) {
    server = &s;
    ServerState& state = s.state();
    {
        ServerState::Lock lock = state.hold();
        std::lock_guard<std::mutex> own(mutex);
        const Value& shipped = member(doc, "own");
        // A farm the server already has is kept, so the description does not overwrite a player's
        // progress; only the balances for new players are taken from it each time.
        if (!state.hasFarm()) state.setFarm(shipped);
        // A player the server meets first starts with the farm's balances.
        GameScenario& session = s.scenario();
        if (shipped.HasMember("gold") && shipped["gold"].IsInt())
            session.newPlayerGold = shipped["gold"].GetInt();
        if (shipped.HasMember("ruby") && shipped["ruby"].IsInt())
            session.newPlayerRuby = shipped["ruby"].GetInt();
        if (shipped.HasMember("friendlyPoint") && shipped["friendlyPoint"].IsInt())
            session.newPlayerFriendlyPoint = shipped["friendlyPoint"].GetInt();
    }
    // Load replies that only depend on the farm.
    for (int command : {2001, 3001, 3002, 5001, 7001, 8001, 9007, 9023, 15001, 15004, 16001, 16002}) {
        // command is captured by value because the loop variable is gone when a request arrives,
        // and the time is read per request so that running times are current.
        s.on(command, [this, command](FrameServer& fs, const Request& r) {
            fs.reply(r, {command, 0, body(command, server->now())});
        });
    }
    // 7004 names the shown farm's owner; the own farm's parts are the only ones described.
    s.on(7004, [this](FrameServer& fs, const Request& r) { fs.reply(r, {7004, 0, body(7004, 0)}); });
    s.on(9003, [this](FrameServer& fs, const Request& r) {
        WireReader in(r.body);
        // The store number is copied into the lambda, which runs while the state is held; the
        // finished body leaves it before the reply is sent.
        const int store = in.u8();
        fs.reply(r, {9003, 0, withOwnFarm(0, [store](const Value& own) { return storageBody(own, store); })});
    });
    s.on(9004, [this](FrameServer&, const Request& r) { onUpgradeStorage(r); });
    // Feature data of the load whose features have nothing on the stand-in farm.
    s.on(9008, [](FrameServer& fs, const Request& r) {
        fs.reply(r, {9008, 0, WireWriter().i64(0).i16(0).bytes()});
    });
    s.on(11002, [](FrameServer& fs, const Request& r) {
        fs.reply(r, {11002, 0, WireWriter().i32(0).i16(0).bytes()});
    });
    s.on(10001, [](FrameServer& fs, const Request& r) {
        WireReader in(r.body);
        const int kind = in.u8();
        // The answer repeats the kind asked for after an empty JSON object.
        fs.reply(r, {10001, 0, WireWriter().text("{}").u8(kind).bytes()});
    });
    s.on(1023, [](FrameServer& fs, const Request& r) {
        fs.reply(r, {1023, 0, WireWriter().u8(0).i64(0).u8(0).i32(0).bytes()});
    });
    // The balances of the player who asks.
    for (int command : {1002, 1027})
        s.on(command, [this, command](FrameServer& fs, const Request& r) {
            const long long held =
                server->state().count(server->userOf(r.connection), command == 1002 ? "ruby" : "gold");
            fs.reply(r, {command, 0, WireWriter().i64(held).bytes()});
        });
    // Actions.
    s.on(9001, [this](FrameServer& fs, const Request& r) { onPlace(fs, r); });
    // A move is applied without an answer, and so is the storage upgrade above; their handlers
    // leave the frame server unused.
    s.on(9002, [this](FrameServer&, const Request& r) { onMove(r); });
    s.on(3003, [this](FrameServer& fs, const Request& r) { onPutAnimal(fs, r); });
    s.on(16004, [this](FrameServer& fs, const Request& r) { onBuyPet(fs, r); });
    s.on(1009, [this](FrameServer& fs, const Request& r) { onBuyMissItem(fs, r); });
    // A visit.
    s.on(12001, [this](FrameServer& fs, const Request& r) { onFriendData(fs, r, server->now()); });
    s.on(1015, [this](FrameServer& fs, const Request& r) {
        WireReader in(r.body);
        const int userId = in.i32();
        std::lock_guard<std::mutex> lock(mutex);
        // A user id serves as the friend's key in its decimal form, so user 12 is looked up as
        // "12" in the description.
        const Value& f = friendFarm(std::to_string(userId));
        WireWriter w;
        w.i32(userId)
            .text(str(f, "name"))
            .i32(num(f, "level", 1))
            .text("")
            .text(str(f, "name"))
            .u8(1)
            .text("");
        fs.reply(r, {1015, 0, w.bytes()});
    });
    production.install(s);
    friends.install(s, *this);
}

// Price, payment and the new record share one hold of the state, so two requests cannot spend the
// same balance. A refusal carries kPurchaseRefused and no body, and a request cut short is refused
// before anything is touched.
void FarmScenario::onPlace(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int typeCode = in.u8();
    const std::string typeId = in.text();
    const int x = in.i32();
    const int y = in.i32();
    const bool bought = in.u8() != 0;
    if (!in.ok()) {
        s.reply(r, {9001, kPurchaseRefused, {}});
        return;
    }
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    int id = 0;
    {
        ServerState::Lock lock = state.hold();
        Value& own = state.farm();
        auto& alloc = state.alloc();
        const ShopPrice price = placementPrice(state.tables(), own, typeCode, typeId);
        // What the gold or tickets short of the price cost, paid in rubies when the player chose so.
        if (bought) ProductionScenario::buyShortfall(state, user, price.items);
        // This test decides in either case: when the rubies did not cover the shortfall, the price
        // is still not held and the placement is refused.
        if (!state.holds(user, price.items)) {
            lock.unlock();
            std::fprintf(stderr, "standin: placing %s refused: the player cannot pay it\n", typeId.c_str());
            s.reply(r, {9001, kPurchaseRefused, {}});
            return;
        }
        state.add(user, price.items, -1);
        if (price.fromStore) state.add(user, typeId, -1);
        if (price.exp > 0) state.add(user, "exp", price.exp);
        id = ProductionScenario::newObjectId(own, state);
        Value* target = &own;
        const char* key = listForType(typeCode);
        // Creates the "decorations" object if the farm has none yet, so that the first decoration
        // has a list to join.
        if (typeCode == 6) target = &object(own, "decorations", alloc);
        Value record(rapidjson::kObjectType);
        record.AddMember("type", Value(typeId.c_str(), alloc), alloc);
        // A new field starts with an empty crop, for which fields() sends a sowing time of 0.
        if (typeCode == 2) record.AddMember("crop", "", alloc);
        record.AddMember("typeCode", typeCode, alloc).AddMember("x", x, alloc).AddMember("y", y, alloc);
        record.AddMember("autoId", id, alloc);
        // A new machine starts building now; a new tree grows small from now with all its fruit groups.
        if (typeCode == 5) record.AddMember("builtAt", static_cast<int64_t>(server->now()), alloc);
        if (typeCode == 8) {
            record.AddMember("grownAt", static_cast<int64_t>(server->now()), alloc)
                .AddMember("stage", 1, alloc);
            const PackageTables& t = state.tables();
            record.AddMember("cutTool", Value(t.text("fruitTreeConfig", typeId, "cutType").c_str(), alloc),
                             alloc);
            Value groups(rapidjson::kArrayType);
            // bigTimes sets how many fruit groups the tree has: 3 gives three zeroed groups, and
            // fruitTrees() then sends a count of 3.
            for (int i = 0; i < t.number("fruitTreeConfig", typeId, "bigTimes"); ++i) {
                Value g(rapidjson::kObjectType);
                g.AddMember("harvested", 0, alloc).AddMember("flag", 0, alloc).AddMember("value", 0, alloc);
                groups.PushBack(g, alloc);
            }
            record.AddMember("groups", groups, alloc);
        }
        array(*target, key, alloc).PushBack(record, alloc);
        state.changed();
    }
    s.reply(r, {9001, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

// No answer is sent, so a bad request or an unknown id leaves the position as it was without the
// client being told.
void FarmScenario::onMove(const Request& r) {
    WireReader in(r.body);
    const int typeCode = in.u8();
    const int id = in.i32();
    const int x = in.i32();
    const int y = in.i32();
    const bool rotated = in.u8() != 0;
    if (!in.ok()) return;
    editOwnFarm([&](Value& own, Alloc& alloc) {
        Value& holder = typeCode == 6 ? object(own, "decorations", alloc) : own;
        Value* record = byId(array(holder, listForType(typeCode), alloc), id);
        if (!record) return;
        setNum(*record, "x", x, alloc);
        setNum(*record, "y", y, alloc);
        // The flag asks for one more turn and does not state the final position: a record at 0
        // goes to 1, and the next request with the flag brings it back to 0.
        if (rotated) setNum(*record, "rotated", num(*record, "rotated") ? 0 : 1, alloc);
    });
}

// The animal's place is its coop's: the answer carries the new id with the coop's x and y, and the
// record keeps only the coop's id.
void FarmScenario::onPutAnimal(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string type = in.text();
    const int coopId = in.i32();
    const bool bought = in.u8() != 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    int id = 0;
    int x = 0;
    int y = 0;
    {
        ServerState::Lock lock = state.hold();
        Value& own = state.farm();
        auto& alloc = state.alloc();
        const Value* coop = byId(array(own, "coops", alloc), coopId);
        std::map<std::string, int> price;
        // The animals counted are those already on the farm, so with a capacity of 5 and five
        // owned the sixth is the first to cost "price2".
        if (coop) price["gold"] = animalPrice(state.tables(), type, countOf(own, "animals", type));
        if (coop && bought) ProductionScenario::buyShortfall(state, user, price);
        // An unknown coop, an incomplete request and a price the player cannot pay all end in the
        // same refusal. The lock is released before the reply, so that sending does not hold up
        // other requests.
        if (!in.ok() || !coop || !state.holds(user, price)) {
            lock.unlock();
            s.reply(r, {3003, kPurchaseRefused, {}});
            return;
        }
        state.add(user, price, -1);
        x = static_cast<int>(num(*coop, "x"));
        y = static_cast<int>(num(*coop, "y"));
        id = ProductionScenario::newObjectId(own, state);
        Value animal(rapidjson::kObjectType);
        animal.AddMember("autoId", id, alloc).AddMember("coop", coopId, alloc);
        animal.AddMember("type", Value(type.c_str(), alloc), alloc);
        array(own, "animals", alloc).PushBack(animal, alloc);
        state.changed();
    }
    s.reply(r, {3003, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

// Follows the same steps as onPutAnimal, with a pet house in place of the coop and the tickets of
// the pet table in place of gold.
void FarmScenario::onBuyPet(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string type = in.text();
    const int houseId = in.i32();
    const bool bought = in.u8() != 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    int id = 0;
    int x = 0;
    int y = 0;
    {
        ServerState::Lock lock = state.hold();
        Value& own = state.farm();
        auto& alloc = state.alloc();
        const Value* house = byId(array(own, "petHouses", alloc), houseId);
        // Pets are bought with tickets only.
        std::map<std::string, int> price;
        // The price is filled in only for a house that exists; without one the map stays empty and
        // the request is refused below.
        if (house) addTickets(price, state.tables(), "petConfig", type);
        if (house && bought) ProductionScenario::buyShortfall(state, user, price);
        if (!in.ok() || !house || !state.holds(user, price)) {
            lock.unlock();
            s.reply(r, {16004, kPurchaseRefused, {}});
            return;
        }
        state.add(user, price, -1);
        x = static_cast<int>(num(*house, "x"));
        y = static_cast<int>(num(*house, "y"));
        id = ProductionScenario::newObjectId(own, state);
        Value pet(rapidjson::kObjectType);
        pet.AddMember("autoId", id, alloc).AddMember("house", houseId, alloc);
        pet.AddMember("type", Value(type.c_str(), alloc), alloc);
        array(own, "pets", alloc).PushBack(pet, alloc);
        state.changed();
    }
    s.reply(r, {16004, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

// Sells items for rubies. The balance check, the payment and the delivery happen under one hold,
// which ends with the block, so both replies are sent without it.
void FarmScenario::onBuyMissItem(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const std::string itemId = in.text();
    const int count = in.i32();
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    // A purchase the server cannot make is refused without a body.
    bool paid = false;
    // A count of 0 or less is turned away before it is priced, since a negative one would take
    // items from the player.
    if (in.ok() && !itemId.empty() && count > 0) {
        ServerState::Lock lock = state.hold();
        const int price = ProductionScenario::rubiesFor(state, itemId, count);
        if (state.count(user, "ruby") >= price) {
            state.add(user, "ruby", -price);
            state.add(user, itemId, count);
            paid = true;
        }
    }
    if (!paid) {
        s.reply(r, {1009, kPurchaseRefused, {}});
        return;
    }
    s.reply(r, {1009, 0, WireWriter().text(itemId).i32(count).bytes()});
}

// Only stores 1 and 2 exist here, and nothing is sent back. The level kept under "siloLevel" or
// "wareHouseLevel" is the one storageBody later reports.
void FarmScenario::onUpgradeStorage(const Request& r) {
    WireReader in(r.body);
    const int store = in.u8();
    if (!in.ok() || (store != 1 && store != 2)) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    Value& storage = object(state.farm(), "storage", state.alloc());
    const char* levelKey = store == 1 ? "siloLevel" : "wareHouseLevel";
    const long long level = num(storage, levelKey) + 1;
    setNum(storage, levelKey, level, state.alloc());
    // The new level's row names what it takes.
    const char* table = store == 1 ? "upgradeSiloConfig" : "upgradeWareConfig";
    // Rows are keyed by the level reached, as text: going from level 1 to 2 charges what row "2"
    // lists.
    const PackageTables::Row* row = state.tables().row(table, std::to_string(level));
    if (!row) return;
    for (const auto& [column, cell] : *row) {
        if (column == "level" || column == "capacity") continue;
        // The remaining columns are item ids with amounts. A blank or non-numeric cell reads as 0
        // through atoi and is passed over.
        const int n = std::atoi(cell.c_str());
        if (n > 0) state.add(user, column, -n);
    }
    state.changed();
}

// The answer travels under the command of the data set and not under 12001, so a visit's
// "FieldModel" comes back as a 2001, just like a load of the own farm.
void FarmScenario::onFriendData(FrameServer& s, const Request& r, long long now) {
    WireReader in(r.body);
    const std::string owner = in.text();
    const std::string dataSet = in.text();
    const int command = friendDataCommand(dataSet);
    if (!in.ok() || command == 0) return;  // data sets of features the stand-in farm does not describe
    s.reply(r, {command, 0, body(command, now, owner)});
}

void FarmScenario::pushDrop(GameServerStandin& server, const std::string& itemId, int count, int x, int y) {
    server.push({9006, 0, WireWriter().text(itemId).i32(count).i32(x).i32(y).bytes()});
}

// Uses the command and the i64 body with which install answers a question for the ruby balance,
// but sends it without a request; pushGold does the same with 1027.
void FarmScenario::pushRuby(GameServerStandin& server, long long amount) {
    server.push({1002, 0, WireWriter().i64(amount).bytes()});
}

void FarmScenario::pushGold(GameServerStandin& server, long long amount) {
    server.push({1027, 0, WireWriter().i64(amount).bytes()});
}

}  // namespace standin
