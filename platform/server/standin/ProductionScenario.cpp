/*
 * Applies the farm's production requests (fields, animals, machines, fruit trees, map items, pets)
 * to the server state. Each handler decodes the body with a WireReader, takes the state's lock,
 * finds the object by id in the farm's JSON, and changes it together with the player's counts. No
 * timer runs here: objects keep start times, and a machine's finished products are worked out by
 * settleMachine when a request next touches it. install must run before a request arrives, as the
 * handlers reach the state and the clock through the pointer it stores. The handlers that answer
 * the client do so after the lock is released; the others change the state without a reply.
 */
#include "server/standin/ProductionScenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "server/standin/AchievementBook.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;
using namespace json;

// Returns void so that a handler can log and leave in one statement, as in return complain(...).
// The client learns nothing from it, and the handlers that work through a list go on with the next
// id.
void complain(const char* what, long long id) {
    std::fprintf(stderr, "standin: %s %lld is not on the farm; the request is skipped\n", what, id);
}

}  // namespace

// The price times the part still to run, rounded up, in the client's single precision.
int ProductionScenario::rubiesForRest(int price, long long total, long long elapsed) {
    // A total of zero would divide by zero below; such a build or growth has nothing left to pay
    // for.
    if (total <= 0 || price <= 0) return 0;
    // With a price of 10, a total of 600 and 150 elapsed, f is 0.75 and 7.5 is rounded up to 8
    // rubies.
    float f = (static_cast<float>(total) - static_cast<float>(elapsed)) / static_cast<float>(total);
    // Elapsed time past the total gives a negative part, which becomes 0 and costs nothing; a
    // start in the future gives more than 1, which becomes the full price.
    f = std::clamp(f, 0.0f, 1.0f);
    const long rubies = static_cast<long>(std::ceil(static_cast<float>(price) * f));
    return static_cast<int>(std::min<long>(rubies, price));
}

// Takes the gold for a building, or returns false and takes none. Check and deduction share one
// lock, so no other request can spend the gold between them. buyShortfall takes the lock again
// inside, so hold() has to allow nesting on one thread.
bool ProductionScenario::payBuilding(ServerState& state, int user, int gold, bool bought) {
    ServerState::Lock lock = state.hold();
    if (bought) buyShortfall(state, user, {{"gold", gold}});
    // This check also catches a purchase that did not happen: buyShortfall reports nothing when
    // the rubies do not suffice, it just leaves the gold short.
    if (state.count(user, "gold") < gold) return false;
    state.add(user, "gold", -gold);
    return true;
}

// Ends a building and gives its experience. Without rubies the price is 0 and the elapsed time
// plays no part; with them the rest of the time is priced by rubiesForRest, and a player who
// cannot pay it gets false with nothing changed.
bool ProductionScenario::finishBuilding(ServerState& state, int user, bool withRuby, int rubyPrice,
                                        long long total, long long elapsed, int exp) {
    ServerState::Lock lock = state.hold();
    const int price = withRuby ? rubiesForRest(rubyPrice, total, elapsed) : 0;
    if (state.count(user, "ruby") < price) return false;
    state.add(user, "ruby", -price);
    state.add(user, "exp", exp);
    return true;
}

namespace {

// The percent a machine's upgrades take off its production time.
int timeBonus(const PackageTables& t, const std::string& machine, long long level) {
    // Bonuses add up over the levels: rewards of 5 at level 1 and 10 at level 2 make 15 percent
    // for a level 2 machine.
    int percent = 0;
    for (long long n = 1; n <= level; ++n) {
        const std::string bonus = t.text("machineConfig", machine, "rewardLevel" + std::to_string(n));
        // A reward text too short to hold an item ends the sum, so a level beyond the table's
        // columns costs no further lookups.
        if (bonus.size() < 2) break;
        const auto parsed = PackageTables::items(bonus);
        auto time = parsed.find("time");
        if (time != parsed.end()) percent += time->second;
    }
    return percent;
}

// The machine types whose products take one and a half times the table's time. productTime and
// onUpgradeMachine both apply the factor and have to agree on it.
bool singleMachine(const std::string& machine) {
    return machine == "mini_sugar_mill" || machine == "mini_dairy";
}

// Gives a copy of the list, so changes to it reach the farm only through setTexts. An entry that
// is not a string becomes an empty text, which keeps the positions of the others.
std::vector<std::string> texts(const Value& v, const char* key) {
    std::vector<std::string> out;
    for (const Value& item : list(v, key).GetArray()) out.push_back(item.IsString() ? item.GetString() : "");
    return out;
}

// Replaces the whole array. The texts are copied into the document's allocator, so the vector may
// go away afterwards.
void setTexts(Value& v, const char* key, const std::vector<std::string>& items, Alloc& alloc) {
    Value out(rapidjson::kArrayType);
    for (const std::string& item : items) out.PushBack(Value(item.c_str(), alloc), alloc);
    set(v, key, std::move(out), alloc);
}

// A tutorial speed-up the client makes free: one of those "config/action_free_ruby_tut.json" names, while
// the player's tutorial runs and its allowance is not used up.
bool freeSpeedUp(ServerState& state, int user, const std::string& item) {
    const PlayerRecord* p = state.player(state.userOr(user));
    // From step 15 on the tutorial no longer gives anything free, whatever is left of the
    // allowance.
    if (!p || p->tutorialStep >= 15) return false;
    // An item the table does not name gives a value that is not an integer, and the speed-up is
    // paid for as usual.
    const Value& allowed = member(state.tables().json("action_free_ruby_tut.json"), item.c_str());
    if (!allowed.IsInt()) return false;
    // The uses are counted per item inside the farm's own JSON, so they belong to the farm and not
    // to this run of the server.
    Value& used = object(state.farm(), "freeSpeedUps", state.alloc());
    // Tested before counting: with an allowance of 2 and 2 already used, 3 is more than 2 and the
    // speed-up is paid.
    if (num(used, item.c_str()) + 1 > allowed.GetInt()) return false;
    // A call that returns true has used up one of the allowance, so call this only when the
    // speed-up is certain to go ahead.
    setNum(used, item.c_str(), num(used, item.c_str()) + 1, state.alloc());
    return true;
}

}  // namespace

// ---- Shared helpers ---------------------------------------------------------------------------------

int ProductionScenario::rubiesFor(const ServerState& state, const std::string& item, int count) {
    if (count <= 0) return 0;
    // Fifteen gold to the ruby, a started fifteen counting in full: 31 gold cost 2 + 1 = 3 rubies.
    if (item == "gold") return std::max(count / 15 + (count % 15 > 0 ? 1 : 0), 1);
    if (item == "ruby") return count;
    // Ten to the ruby, rounded up the same way: 11 cost 2.
    if (item == "tool_pickaxe") return count / 10 + (count % 10 > 0 ? 1 : 0);
    if (PackageTables::isTicket(item)) {
        // The ticket's item name is a column of its row and not the key, so the rows are searched
        // for it. A row whose key does not read as a positive number is priced at 0.
        const PackageTables& t = state.tables();
        for (const std::string& kind : t.table("ticketConfig").keys)
            if (t.text("ticketConfig", kind, "name") == item)
                return std::atoi(kind.c_str()) > 0 ? count * t.number("ticketConfig", kind, "ruby") : 0;
        return 0;
    }
    return state.tables().rubiesToBuy(item, count);
}

// Buys with rubies whatever the player lacks of the items, all of it or nothing. The items are
// only brought up to the need; the caller still takes the full need afterwards. No result is
// returned, so a caller that has to know whether it worked counts the items again, as payBuilding
// and onPetFood do.
void ProductionScenario::buyShortfall(ServerState& state, int user, const std::map<std::string, int>& items) {
    ServerState::Lock lock = state.hold();
    std::map<std::string, int> missing;
    long long price = 0;
    for (const auto& [item, need] : items) {
        const long long held = state.count(user, item);
        if (held >= need) continue;
        // Needing 3 and holding 1 makes 2 to buy; the one already held is not paid for again.
        const int shortBy = static_cast<int>(need - held);
        missing[item] = shortBy;
        // Gold is priced by what is missing of it, as the client prices it.
        price += rubiesFor(state, item, shortBy);
    }
    // The price of all the missing items is weighed at once, so a player who could pay for some of
    // them but not all keeps the rubies and gets none.
    if (missing.empty() || state.count(user, "ruby") < price) return;
    state.add(user, "ruby", -price);
    state.add(user, missing);
}

// Gives the next free id and stores the one after it. With the counter at 10005 and an object
// 10020 on the farm it returns 10021 and stores 10022. It takes no lock itself, so the caller must
// hold the state's lock, or two calls could return the same id.
int ProductionScenario::newObjectId(Value& farm, ServerState& state) {
    // Past every id the farm holds, so that a restarted server never gives one twice.
    long long next = num(farm, "nextAutoId", 10000);
    // A new kind of farm object that carries an autoId has to be added here, or its ids are not
    // considered when the next one is chosen.
    const char* lists[] = {"fields",     "coops",    "animals",   "machines",
                           "fruitTrees", "mapItems", "petHouses", "pets"};
    for (const char* name : lists)
        for (const Value& r : list(farm, name).GetArray()) next = std::max(next, num(r, "autoId") + 1);
    // Placed decorations lie one level deeper, under the "decorations" object, so the loop above
    // cannot reach them.
    for (const Value& r : list(member(farm, "decorations"), "placed").GetArray())
        next = std::max(next, num(r, "autoId") + 1);
    setNum(farm, "nextAutoId", next + 1, state.alloc());
    state.changed();
    return static_cast<int>(next);
}

// Turns the ages a farm may be described with ("sownAgo", "fedAgo" and so on) into points in time
// counted back from now. With now at 1000, a sownAgo of 120 becomes a sowing time of 880.
void ProductionScenario::anchorTimes(Value& farm, long long now, ServerState& state) {
    // The mark set at the end makes this happen once per farm. A second run would count the ages
    // back from a later now and make everything younger.
    if (num(farm, "anchoredAt") > 0 || !farm.IsObject()) return;
    auto& a = state.alloc();
    auto anchor = [&](Value& record, const char* name) {
        const std::string ago = std::string(name) + "Ago";
        // A record without the age is left as it is, so a time that is already absolute survives.
        if (has(record, ago.c_str())) setTime(record, name, now - num(record, ago.c_str()), a);
    };
    for (Value& f : array(farm, "fields", a).GetArray()) anchor(f, "sown");
    for (Value& animal : array(farm, "animals", a).GetArray()) anchor(animal, "fed");
    for (Value& m : array(farm, "machines", a).GetArray()) {
        anchor(m, "headStarted");
        anchor(m, "built");
        anchor(m, "lastQueued");
    }
    for (Value& t : array(farm, "fruitTrees", a).GetArray()) {
        // Trees are handled apart because a negative age means that no growth is under way. It
        // must stay -1; the plain subtraction would turn it into a moment just after now.
        if (!has(t, "grownAgo")) continue;
        const long long ago = num(t, "grownAgo");
        erase(t, "grownAgo");
        setNum(t, "grownAt", ago < 0 ? -1 : now - ago, a);
    }
    for (Value& d : array(object(farm, "decorations", a), "placed", a).GetArray()) anchor(d, "started");
    setNum(farm, "anchoredAt", now, a);
    state.changed();
}

// The time one product takes on this machine at its present level. A product of 600 on a
// mini_dairy takes 900, and with a 10 percent bonus 900 * 90 / 100 = 810; fractions are dropped.
int ProductionScenario::productTime(const PackageTables& t, const Value& machine,
                                    const std::string& product) {
    const std::string type = str(machine, "type");
    long long time = t.number("productConfig", product, "time");
    if (singleMachine(type)) time = static_cast<long long>(static_cast<double>(time) * 1.5);
    return static_cast<int>(time * (100 - timeBonus(t, type, num(machine, "level", 1))) / 100);
}

// Brings a machine up to date: products whose time has run out move from the queue to the
// completed list, in order. With the head started at 100, two products of 60 each and now at 200,
// the first is completed and the second becomes the head, started at 160. It takes no lock and
// does not mark the state as changed; both are left to the caller.
void ProductionScenario::settleMachine(const PackageTables& t, Value& machine, long long now, Alloc& alloc) {
    std::vector<std::string> queue = texts(machine, "queue");
    std::vector<std::string> completed = texts(machine, "completed");
    long long start = timeOf(machine, "headStarted", now);
    bool moved = false;
    // A product without a row in the table has no known duration, so it stops the loop and is not
    // taken as finished at once.
    while (!queue.empty() && t.row("productConfig", queue.front())) {
        const int duration = productTime(t, machine, queue.front());
        if (now < start + duration) break;
        completed.push_back(queue.front());
        queue.erase(queue.begin());
        // The next product starts when the one before it ended, not now, so a machine keeps
        // working through its queue while no request comes in.
        start += duration;
        moved = true;
    }
    // With nothing finished the machine's record is not rewritten.
    if (!moved) return;
    setTexts(machine, "queue", queue, alloc);
    setTexts(machine, "completed", completed, alloc);
    // When the queue has run empty this is the end of the last product, and onEnqueue replaces it
    // when work begins again.
    setTime(machine, "headStarted", start, alloc);
}

// ---- Commands ---------------------------------------------------------------------------------------

void ProductionScenario::install(GameServerStandin& s) {
    // The handlers keep this pointer and capture the scenario itself, so both objects have to live
    // for as long as requests are dispatched.
    server = &s;
    s.on(2002, [this](FrameServer&, const Request& r) { onSow(r); });
    s.on(2003, [this](FrameServer& fs, const Request& r) { onHarvestFields(fs, r); });
    s.on(3004, [this](FrameServer&, const Request& r) { onFeedAnimals(r); });
    s.on(3005, [this](FrameServer&, const Request& r) { onHarvestAnimals(r); });
    s.on(5002, [this](FrameServer&, const Request& r) { onCollect(r); });
    s.on(5003, [this](FrameServer&, const Request& r) { onEnqueue(r); });
    s.on(5004, [this](FrameServer&, const Request& r) { onExpandQueue(r); });
    s.on(1010, [this](FrameServer& fs, const Request& r) { onSpeedUpBuilding(fs, r); });
    s.on(5006, [this](FrameServer& fs, const Request& r) { onFinishBuilt(fs, r); });
    s.on(5007, [this](FrameServer&, const Request& r) { onUpgradeMachine(r); });
    s.on(1011, [this](FrameServer&, const Request& r) { onSpeedUpGrowing(r); });
    s.on(7002, [this](FrameServer&, const Request& r) { onClearForest(r); });
    s.on(8002, [this](FrameServer&, const Request& r) { onHarvestFruit(r); });
    s.on(8004, [this](FrameServer&, const Request& r) { onCutTree(r); });
    s.on(8007, [this](FrameServer&, const Request& r) { onReviveTree(r); });
    s.on(16003, [this](FrameServer& fs, const Request& r) { onPetFood(fs, r); });
    s.on(16005, [this](FrameServer&, const Request& r) { onFeedPet(r); });
    s.on(16007, [this](FrameServer&, const Request& r) { onPlayPet(r); });
}

// The body holds three counted lists: the seeds, the field ids, and a flag for each field telling
// whether a missing seed is to be bought.
void ProductionScenario::onSow(const Request& r) {
    WireReader in(r.body);
    std::vector<std::string> seeds;
    std::vector<int> ids;
    std::vector<int> bought;
    // Testing in.ok() in each round ends the loop as soon as the body runs short, whatever count
    // it announced.
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) seeds.push_back(in.text());
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) ids.push_back(in.i32());
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) bought.push_back(in.u8());
    // Seeds and fields are paired by position, so lists of different lengths cannot be matched and
    // the whole request is dropped before anything changes.
    if (!in.ok() || seeds.size() != ids.size()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    Value& fields = array(state.farm(), "fields", state.alloc());
    for (size_t i = 0; i < ids.size(); ++i) {
        Value* field = byId(fields, ids[i]);
        // A field that already bears a crop is passed over without a message, so a repeated
        // request neither spends another seed nor restarts the growth.
        if (!field || !str(*field, "crop").empty()) {
            if (!field) complain("field", ids[i]);
            continue;
        }
        // Buying goes field by field, after the earlier fields have used their seeds. With one
        // seed held and two flagged fields, the first uses it and the second buys one. A field
        // beyond the end of the flag list counts as not flagged.
        if (i < bought.size() && bought[i]) buyShortfall(state, user, {{seeds[i], 1}});
        state.add(user, seeds[i], -1);
        setStr(*field, "crop", seeds[i], state.alloc());
        setTime(*field, "sown", now, state.alloc());
    }
    state.changed();
}

void ProductionScenario::onHarvestFields(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int count = in.i16();
    std::vector<int> ids;
    for (int i = 0; i < count && in.ok(); ++i) ids.push_back(in.i32());
    if (!in.ok() || ids.empty()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    // The place of the first field actually harvested, which the notice at the end carries.
    int x = 0;
    int y = 0;
    bool found = false;
    {
        ServerState::Lock lock = state.hold();
        const PackageTables& t = state.tables();
        Value& fields = array(state.farm(), "fields", state.alloc());
        for (int id : ids) {
            Value* field = byId(fields, id);
            const std::string crop = field ? str(*field, "crop") : "";
            // A bare field yields nothing, so an id listed twice is harvested once: the first pass
            // removes the crop.
            if (crop.empty()) {
                if (!field) complain("field", id);
                continue;
            }
            if (!found) {
                x = static_cast<int>(num(*field, "x"));
                y = static_cast<int>(num(*field, "y"));
                found = true;
            }
            state.add(user, "exp", t.number("cropConfig", crop, "harvestExp"));
            state.add(user, crop, t.number("cropConfig", crop, "harvest"));
            // Harvested: the field is empty again.
            erase(*field, "crop");
            // Both forms of the sowing time go with the crop, so the bare field keeps no age from
            // its last one.
            erase(*field, "sownAt");
            erase(*field, "sownAgo");
            AchievementBook::count(state, AchievementBook::kFieldsInWindow, 1, now);
        }
        // One drop for each request, however many fields it covers, and none if no field had a
        // crop.
        if (found) state.add(user, kHarvestDrop, 1);
        state.changed();
    }
    // Sent after the block above has released the lock, so the state is not held during the send.
    // The amount of 1 in the notice matches what was added to the player's stock.
    if (found)
        s.push({9006, 0, WireWriter().text(kHarvestDrop).i32(1).i32(x).i32(y).bytes()}, {}, r.connection);
}

// The body holds the animal ids and then a flag for each, telling whether missing food is to be
// bought.
void ProductionScenario::onFeedAnimals(const Request& r) {
    WireReader in(r.body);
    std::vector<int> ids;
    std::vector<int> bought;
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) ids.push_back(in.i32());
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) bought.push_back(in.u8());
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    Value& animals = array(state.farm(), "animals", state.alloc());
    for (size_t i = 0; i < ids.size(); ++i) {
        Value* animal = byId(animals, ids[i]);
        if (!animal) {
            complain("animal", ids[i]);
            continue;
        }
        // Each animal type names its own food, so one request can draw on several stocks.
        const std::string food = state.tables().text("animalConfig", str(*animal, "type"), "food");
        if (i < bought.size() && bought[i]) buyShortfall(state, user, {{food, 1}});
        state.add(user, food, -1);
        // Production is counted from this moment; onSpeedUpGrowing measures the elapsed time from
        // it.
        setTime(*animal, "fed", now, state.alloc());
    }
    state.changed();
}

void ProductionScenario::onHarvestAnimals(const Request& r) {
    WireReader in(r.body);
    std::vector<int> ids;
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) ids.push_back(in.i32());
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    Value& animals = array(state.farm(), "animals", state.alloc());
    // Harvested animals by kind, as the client counts them.
    static const std::pair<const char*, int> kinds[] = {
        {"chicken", 4}, {"cow", 5}, {"pig", 6}, {"sheep", 7}, {"goat", 8}};
    for (int id : ids) {
        Value* animal = byId(animals, id);
        if (!animal) {
            complain("animal", id);
            continue;
        }
        const std::string type = str(*animal, "type");
        // The type was copied out of the record, so the yields below do not depend on what is
        // erased from it.
        state.add(user, "exp", t.number("animalConfig", type, "harvestExp"));
        state.add(user, t.text("animalConfig", type, "good"), t.number("animalConfig", type, "harvest"));
        // Harvested: hungry again.
        erase(*animal, "fedAt");
        erase(*animal, "fedAgo");
        // A type outside the list above has no achievement of its own, but the animal still counts
        // for the timed one below.
        for (const auto& [kind, achievement] : kinds)
            if (type == kind) AchievementBook::count(state, achievement, 1);
        AchievementBook::count(state, AchievementBook::kAnimalsInWindow, 1, now);
    }
    state.changed();
}

void ProductionScenario::onEnqueue(const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    const std::string product = in.text();
    const bool bought = in.u8() != 0;
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    Value* machine = byId(array(state.farm(), "machines", state.alloc()), id);
    // A product the table does not know is dropped without a message and costs nothing; a missing
    // machine is logged.
    if (!machine || !t.row("productConfig", product)) {
        if (!machine) complain("machine", id);
        return;
    }
    // Has to come before the queue is looked at. If a product of 60 had started at 0 and now were
    // 500, a new one of 60 queued behind it would start at 60 and be finished at 120, long before
    // it was ordered.
    settleMachine(t, *machine, now, state.alloc());
    const std::map<std::string, int> recipe =
        PackageTables::items(t.text("productConfig", product, "requirement"));
    if (bought) buyShortfall(state, user, recipe);
    // The whole recipe is taken when the product is queued, not when its turn comes.
    state.add(user, recipe, -1);
    std::vector<std::string> queue = texts(*machine, "queue");
    // The head's clock starts only on an idle machine; otherwise the product in progress would
    // begin again.
    if (queue.empty()) setTime(*machine, "headStarted", now, state.alloc());
    queue.push_back(product);
    setTexts(*machine, "queue", queue, state.alloc());
    setStr(*machine, "lastProduct", product, state.alloc());
    setTime(*machine, "lastQueued", now, state.alloc());
    state.changed();
}

// Hands over one finished product for each request, the oldest first.
void ProductionScenario::onCollect(const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    Value* machine = byId(array(state.farm(), "machines", state.alloc()), id);
    if (!machine) return complain("machine", id);
    settleMachine(t, *machine, now, state.alloc());
    std::vector<std::string> completed = texts(*machine, "completed");
    if (completed.empty()) {
        // The client's clock finished the head before this one: the head is what it collected.
        std::vector<std::string> queue = texts(*machine, "queue");
        // Nothing finished and nothing in progress: the request changes no stock.
        if (queue.empty()) return;
        const long long start = timeOf(*machine, "headStarted", now);
        completed.push_back(queue.front());
        // The next product starts when the head would have ended by the server's clock. With a
        // start at 100, a duration of 60 and now at 158 that is 160, so collecting two units early
        // does not speed up the rest of the queue.
        setTime(*machine, "headStarted", std::max(now, start + productTime(t, *machine, queue.front())),
                state.alloc());
        queue.erase(queue.begin());
        setTexts(*machine, "queue", queue, state.alloc());
    }
    const std::string product = completed.front();
    completed.erase(completed.begin());
    setTexts(*machine, "completed", completed, state.alloc());
    state.add(user, "exp", t.number("productConfig", product, "expCollect"));
    state.add(user, product, t.number("productConfig", product, "outputNum"));
    // Counted once per collection, whatever number of items the product yields.
    if (str(*machine, "type") == "smelter")
        AchievementBook::count(state, AchievementBook::kSmelterProducts, 1);
    state.changed();
}

void ProductionScenario::onExpandQueue(const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    Value* machine = byId(array(state.farm(), "machines", state.alloc()), id);
    if (!machine) return complain("machine", id);
    const PackageTables& t = state.tables();
    const std::string type = str(*machine, "type");
    // The count with the new place included, which the price below is worked out from; a machine
    // without the field has two places.
    const long long slots = num(*machine, "slots", 2) + 1;
    // The first place past the machine's own costs its "firstExpand", each further "expandInc" more.
    const long long price = (slots - t.number("machineConfig", type, "initQueueSize") - 1) *
                                t.number("machineConfig", type, "expandInc") +
                            t.number("machineConfig", type, "firstExpand");
    // With an initial size of 2, a firstExpand of 6 and an expandInc of 3, the third place costs 6
    // and the fourth 9. The floor of 0 keeps a negative price from giving rubies to the player.
    state.add(user, "ruby", -std::max<long long>(price, 0));
    setNum(*machine, "slots", slots, state.alloc());
    state.changed();
}

void ProductionScenario::onSpeedUpBuilding(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    int x = 0;
    int y = 0;
    {
        ServerState::Lock lock = state.hold();
        // An unreadable body is treated like an unknown machine, because this command is answered
        // either way and the refusal is sent below.
        Value* machine = in.ok() ? byId(array(state.farm(), "machines", state.alloc()), id) : nullptr;
        const PackageTables& t = state.tables();
        const std::string type = machine ? str(*machine, "type") : "";
        const long long built = machine ? timeOf(*machine, "built", now) : 0;
        const int buildTime = t.number("machineConfig", type, "buildTime");
        // An instantBuild of 20 with 900 of 3600 elapsed leaves three quarters to pay, 15 rubies.
        const int price =
            rubiesForRest(t.number("machineConfig", type, "instantBuild"), buildTime, now - built);
        if (!machine || built == 0 || state.count(user, "ruby") < price) {
            // Released by hand because the reply is sent from inside the locked block.
            lock.unlock();
            s.reply(r, {1010, 1, {}});
            return;
        }
        state.add(user, "ruby", -price);
        // Dating the start back by the whole build time makes the building complete as of now. The
        // machine is not opened yet; onFinishBuilt does that and gives the experience.
        setTime(*machine, "built", now - buildTime, state.alloc());
        x = static_cast<int>(num(*machine, "x"));
        y = static_cast<int>(num(*machine, "y"));
        state.changed();
    }
    s.reply(r, {1010, 0, WireWriter().i32(x).i32(y).bytes()});
}

// Opens a machine whose building is over and replies with its id and place, or with an error if
// the id is unknown or the body unreadable.
void ProductionScenario::onFinishBuilt(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    int x = 0;
    int y = 0;
    {
        ServerState::Lock lock = state.hold();
        Value* machine = in.ok() ? byId(array(state.farm(), "machines", state.alloc()), id) : nullptr;
        if (!machine) {
            lock.unlock();
            s.reply(r, {5006, 1, {}});
            return;
        }
        // Built: a machine that was building opens, and its opening gives experience.
        if (timeOf(*machine, "built", 0) != 0) state.add(user, "exp", kBuildingOpenedExp);
        // Without a building time a repeated request gets the same reply but gives no experience
        // again.
        erase(*machine, "builtAt");
        erase(*machine, "builtAgo");
        x = static_cast<int>(num(*machine, "x"));
        y = static_cast<int>(num(*machine, "y"));
        state.changed();
    }
    s.reply(r, {5006, 0, WireWriter().i32(id).i32(x).i32(y).bytes()});
}

// Raises a machine by one level, using the required items and charging rubies for those that are
// short. The request gets no reply, and the time of the product in progress is adjusted to the new
// speed.
void ProductionScenario::onUpgradeMachine(const Request& r) {
    WireReader in(r.body);
    in.u8();  // with rubies: the price below is paid for what is short either way
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    Value& machines = array(state.farm(), "machines", state.alloc());
    Value* machine = byId(machines, id);
    if (!machine) return complain("machine", id);
    const std::string type = str(*machine, "type");
    const long long level = num(*machine, "level", 1);
    const std::string next = std::to_string(level + 1);
    // The requirement and the quick price stand in columns named after the level being reached, so
    // a level 1 machine reads requirementLevel2 and quickLevel2.
    const auto required = PackageTables::items(t.text("machineConfig", type, "requirementLevel" + next));
    for (const auto& [item, count] : required) {
        // A stock below zero counts as none, so the ruby share cannot exceed the level's full
        // price.
        const long long owned = std::max<long long>(state.count(user, item), 0);
        // What is short is paid in rubies, its share of the level's price; what is held is used.
        if (owned < count && count > 0)
            state.add(user, "ruby",
                      -static_cast<long long>(std::ceil(
                          static_cast<double>(t.number("machineConfig", type, "quickLevel" + next)) *
                          static_cast<double>(count - owned) / count)));
        // Takes no more than is held. With 8 needed, 6 held and a quick price of 40, the six are
        // used and the other two cost 40 * 2 / 8 = 10 rubies.
        state.add(user, item, -std::min<long long>(count, owned));
    }
    // Every smelter rises together; the head's remaining time shrinks as its duration does.
    for (Value& m : machines.GetArray()) {
        // The items were paid for once, above this loop; the other smelters rise without a further
        // charge.
        if (&m != machine && (type != "smelter" || str(m, "type") != "smelter")) continue;
        // Settled at the old level first, so that products finished before the upgrade are timed
        // by the old duration and the head below is the one really in progress.
        settleMachine(t, m, now, state.alloc());
        const std::vector<std::string> queue = texts(m, "queue");
        // Has to be read before the level is raised, as both bonuses are needed to rescale the
        // time.
        const long long oldBonus = timeBonus(t, type, num(m, "level", 1));
        setNum(m, "level", num(m, "level", 1) + 1, state.alloc());
        // An idle machine has no time to rescale; the new level is all it needs.
        if (queue.empty() || !t.row("productConfig", queue.front())) continue;
        const long long newBonus = timeBonus(t, type, num(m, "level", 1));
        long long base = t.number("productConfig", queue.front(), "time");
        if (singleMachine(type)) base = static_cast<long long>(static_cast<double>(base) * 1.5);
        // The same steps as productTime, factor first and percent after, but with the bonus from
        // before the upgrade.
        const long long oldDuration = base * (100 - oldBonus) / 100;
        const long long remain = timeOf(m, "headStarted", now) + oldDuration - now;
        // The rest shrinks in proportion to the durations. With a base of 1000, started 400 ago,
        // and the bonus going from 0 to 20, the 600 remaining become 480. The old bonus has to be
        // below 100, as it is part of the divisor.
        const long long newRemain = (100 - newBonus) * remain / (100 - oldBonus);
        // The start is moved so that the new duration ends after exactly that rest: now + 480 -
        // 800 puts it 320 back, and 800 later is 480 from now.
        setTime(m, "headStarted", now + newRemain - productTime(t, m, queue.front()), state.alloc());
    }
    state.changed();
}

void ProductionScenario::onSpeedUpGrowing(const Request& r) {
    WireReader in(r.body);
    const int typeCode = in.u8();
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    Value& farm = state.farm();
    auto& a = state.alloc();
    int price = 0;
    std::string item;
    // Each case works out the price from the old start time first and only then rewrites that
    // time; the other way round nothing would be left to pay. A case that returns early charges
    // nothing.
    switch (typeCode) {
        case 1: {  // an animal
            Value* animal = byId(array(farm, "animals", a), id);
            if (!animal) return complain("animal", id);
            item = str(*animal, "type");
            const long long time = t.number("animalConfig", item, "time");
            price = rubiesForRest(t.number("animalConfig", item, "instantPrice"), time,
                                  now - timeOf(*animal, "fed", now));
            // Fed one full production time ago, the animal counts as finished now.
            setTime(*animal, "fed", now - time, a);
            break;
        }
        case 2: {  // a field
            Value* field = byId(array(farm, "fields", a), id);
            if (!field || str(*field, "crop").empty()) return complain("field", id);
            item = str(*field, "crop");
            const long long time = t.number("cropConfig", item, "time");
            price = rubiesForRest(t.number("cropConfig", item, "instantPrice"), time,
                                  now - timeOf(*field, "sown", now));
            setTime(*field, "sown", now - time, a);
            break;
        }
        case 5: {  // a machine's head product
            Value* machine = byId(array(farm, "machines", a), id);
            if (!machine) return complain("machine", id);
            // Settled first, so that the price is for the product still in progress and not for
            // one that has already finished.
            settleMachine(t, *machine, now, a);
            const std::vector<std::string> queue = texts(*machine, "queue");
            if (queue.empty()) return;
            item = queue.front();
            const int time = productTime(t, *machine, item);
            const long long remain = timeOf(*machine, "headStarted", now) + time - now;
            // The third argument is the elapsed time. With a time of 500, started 200 ago, the
            // rest is 300 and the player pays three fifths of the instant price.
            price = rubiesForRest(t.number("productConfig", item, "instantPrice"), time, time - remain);
            // The head now ends exactly now, so the settling that follows moves it to the
            // completed list and the next product starts at this moment.
            setTime(*machine, "headStarted", now - time, a);
            settleMachine(t, *machine, now, a);
            break;
        }
        case 8: {  // a fruit tree
            Value* tree = byId(array(farm, "fruitTrees", a), id);
            if (!tree) return complain("fruit tree", id);
            item = str(*tree, "type");
            const long long time = t.number("fruitTreeConfig", item, "time");
            price = rubiesForRest(t.number("fruitTreeConfig", item, "instantPrice"), time,
                                  now - timeOf(*tree, "grown", now));
            setNum(*tree, "grownAt", -1, a);
            erase(*tree, "grownAgo");
            break;
        }
        // An unknown kind of object leaves the state as it was.
        default:
            return;
    }
    // Asked last, after the cases that give up have returned, because a yes uses up one of the
    // free speed-ups. The item is the animal, crop, product or tree named in its case.
    if (!freeSpeedUp(state, user, item)) state.add(user, "ruby", -price);
    state.changed();
}

// Clearing an obstacle takes the tool its type names in the table and gives experience, unlike
// onCutTree, which passes no experience column.
void ProductionScenario::onClearForest(const Request& r) {
    removeWithTool(r, "mapItems", "mapItemConfig", "tool", "exp", "map item");
}

// An object of the farm's list taken away with its tool (bought first when asked), and the experience
// its table gives for it, if any.
void ProductionScenario::removeWithTool(const Request& r, const char* list, const char* table,
                                        const char* toolColumn, const char* expColumn, const char* what) {
    // Both commands that come here send the same body: the object's id and whether the tool is to
    // be bought if it is missing.
    WireReader in(r.body);
    const int id = in.i32();
    const bool bought = in.u8() != 0;
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    Value& objects = array(state.farm(), list, state.alloc());
    Value* object = byId(objects, id);
    if (!object) return complain(what, id);
    const PackageTables& t = state.tables();
    const std::string type = str(*object, "type");
    const std::string tool = t.text(table, type, toolColumn);
    if (bought) buyShortfall(state, user, {{tool, 1}});
    state.add(user, tool, -1);
    // A null column means that removing this kind of object gives no experience.
    if (expColumn) state.add(user, "exp", t.number(table, type, expColumn));
    // Comes after the last use of the record, since erasing shifts the later elements and the
    // pointer no longer stands for this object. The type and the tool were copied out above.
    objects.Erase(object);
    state.changed();
}

// The body is a list of texts, each naming one fruit as the tree's id, an underscore and the
// fruit's place: "10012_2" is the third fruit of tree 10012. Each is handled by itself, so a bad
// entry does not stop the others.
void ProductionScenario::onHarvestFruit(const Request& r) {
    WireReader in(r.body);
    std::vector<std::string> fruits;
    for (int i = 0, n = in.i16(); i < n && in.ok(); ++i) fruits.push_back(in.text());
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    const long long now = server->now();
    ServerState::Lock lock = state.hold();
    const PackageTables& t = state.tables();
    auto& a = state.alloc();
    Value& trees = array(state.farm(), "fruitTrees", a);
    for (const std::string& fruit : fruits) {
        const size_t cut = fruit.find('_');
        if (cut == std::string::npos) continue;
        const int treeId = std::atoi(fruit.substr(0, cut).c_str());
        const int index = std::atoi(fruit.c_str() + cut + 1);
        Value* tree = byId(trees, treeId);
        if (!tree || index < 0 || index > 64) {
            complain("fruit tree", treeId);
            continue;
        }
        const std::string type = str(*tree, "type");
        const long long stage = num(*tree, "stage", 1);
        // The number of fruits depends on the stage, one column each for stages 1 to 3. A tree
        // past stage 3 falls outside them and bears none, until onReviveTree sets it back to 3.
        static const char* const counts[] = {"smallTimes", "mediumTimes", "bigTimes"};
        Value& groups = array(*tree, "groups", a);
        // The tree bears a fruit for each of its groups, at most as many as its stage has, as the
        // client counts them.
        const int fruitsNow =
            std::min(stage >= 1 && stage <= 3 ? t.number("fruitTreeConfig", type, counts[stage - 1]) : 0,
                     static_cast<int>(groups.Size()));
        if (index >= fruitsNow) {
            complain("fruit of the tree", treeId);
            continue;
        }
        // A tree that grew ripe since its last harvest carries all its fruit again.
        if (num(*tree, "grownAt", -1) >= 0) {
            for (Value& g : groups.GetArray()) setNum(g, "harvested", 0, a);
            // Cleared with the first fruit, so that the next fruit of the same ripening does not
            // empty the marks again and let one be picked twice.
            setNum(*tree, "grownAt", -1, a);
        }
        // The index is in range here, because fruitsNow is no larger than the number of groups.
        Value& group = groups[static_cast<rapidjson::SizeType>(index)];
        // A fruit already picked gives nothing more, even if the request names it twice.
        if (num(group, "harvested")) continue;
        setNum(group, "harvested", 1, a);
        const int amount = t.number("fruitTreeConfig", type, "harvest");
        state.add(user, "exp", t.number("fruitTreeConfig", type, "harvestExp"));
        state.add(user, t.text("fruitTreeConfig", type, "good"), amount);
        AchievementBook::count(state, AchievementBook::kFruit, amount);
        if (type == "fruit_raspberry" || type == "fruit_blackberry")
            AchievementBook::count(state, AchievementBook::kBerries, amount);
        // Only the groups that bear fruit at this stage are looked at; a further group left
        // unpicked does not hold the tree back.
        bool all = true;
        for (int i = 0; i < fruitsNow; ++i)
            all = all && num(groups[static_cast<rapidjson::SizeType>(i)], "harvested");
        if (!all) continue;
        // Every fruit picked: the tree grows into its next stage from now.
        setNum(*tree, "stage", stage + 1, a);
        setNum(*tree, "grownAt", now, a);
    }
    state.changed();
}

// The tool comes from the tree type's cutType column, and the null leaves out the experience.
void ProductionScenario::onCutTree(const Request& r) {
    removeWithTool(r, "fruitTrees", "fruitTreeConfig", "cutType", nullptr, "fruit tree");
}

void ProductionScenario::onReviveTree(const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    auto& a = state.alloc();
    Value* tree = byId(array(state.farm(), "fruitTrees", a), id);
    if (!tree) return complain("fruit tree", id);
    // The item used is named by the tree's type. This request carries no flag for buying it, so no
    // rubies are spent here.
    state.add(user, state.tables().text("fruitTreeConfig", str(*tree, "type"), "reviveType"), -1);
    // Big again, growing its fruit from now, and revived once only.
    setNum(*tree, "stage", 3, a);
    setNum(*tree, "revived", 1, a);
    setNum(*tree, "grownAt", server->now(), a);
    // The age form is dropped so that the time just set is the one that counts.
    erase(*tree, "grownAgo");
    state.changed();
}

// Puts one portion of food into a pet house's trays. It is answered in both cases, with the
// house's place or with an error.
void ProductionScenario::onPetFood(FrameServer& s, const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    const bool bought = in.u8() != 0;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    int x = 0;
    int y = 0;
    {
        ServerState::Lock lock = state.hold();
        Value* house = in.ok() ? byId(array(state.farm(), "petHouses", state.alloc()), id) : nullptr;
        const std::string food =
            house ? state.tables().text("petHouseConfig", str(*house, "type"), "foodType") : "";
        // Buying comes before the check, so a purchase that failed for lack of rubies shows below
        // as missing food and is refused.
        if (house && bought) buyShortfall(state, user, {{food, 1}});
        if (!house || state.count(user, food) < 1) {
            lock.unlock();
            s.reply(r, {16003, 1, {}});
            return;
        }
        state.add(user, food, -1);
        // The portion moves from the player's stock to the house, from which onFeedPet takes it.
        setNum(*house, "food", num(*house, "food") + 1, state.alloc());
        AchievementBook::count(state, AchievementBook::kPetFood, 1);
        x = static_cast<int>(num(*house, "x"));
        y = static_cast<int>(num(*house, "y"));
        state.changed();
    }
    s.reply(r, {16003, 0, WireWriter().i32(x).i32(y).bytes()});
}

void ProductionScenario::onFeedPet(const Request& r) {
    WireReader in(r.body);
    const int petId = in.i32();
    const int houseId = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    ServerState::Lock lock = state.hold();
    auto& a = state.alloc();
    Value* pet = byId(array(state.farm(), "pets", a), petId);
    Value* house = byId(array(state.farm(), "petHouses", a), houseId);
    // One message covers both lookups; if both objects are missing, the pet is the one reported.
    if (!pet || !house) return complain(pet ? "pet house" : "pet", pet ? houseId : petId);
    // The pet eats a portion from the house's trays.
    setNum(*house, "food", std::max<long long>(num(*house, "food") - 1, 0), a);
    setNum(*pet, "fed", 1, a);
    // Stays 0 until onPlayPet stores the time of the next play.
    setNum(*pet, "harvestTime", 0, a);
    state.changed();
}

void ProductionScenario::onPlayPet(const Request& r) {
    WireReader in(r.body);
    const int id = in.i32();
    if (!in.ok()) return;
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock lock = state.hold();
    Value* pet = byId(array(state.farm(), "pets", state.alloc()), id);
    if (!pet) return complain("pet", id);
    // The experience comes from playing with the pet; feeding it gives none.
    state.add(user, "exp", state.tables().number("petConfig", str(*pet, "type"), "harvestExp"));
    // Kept as a point in time on the server's clock, and set back to 0 by the next feeding.
    setNum(*pet, "harvestTime", server->now(), state.alloc());
    state.changed();
}

}  // namespace standin
