/*
 * Holds players, farm and sections in memory behind one recursive lock and mirrors them in a JSON
 * file. Changes made through add() and the setters mark the state dirty; flush() then turns it
 * into text and swaps the file, and keepIn() reads that file back through restore(). Balances and
 * tickets belong to a player's record, while stored goods, pickaxes and decorations belong to the
 * one farm, whoever the user is. Scenarios join through keep(), whose callbacks run outside this
 * lock, and keepIn() has to come first for a saved part to be handed back.
 */
#include "server/standin/ServerState.h"

#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "server/standin/StateJson.h"

namespace standin {

namespace {

using rapidjson::Value;

// Written by serialize() and demanded by restore(): raising it makes every file written before
// unreadable to keepIn().
constexpr int kFileVersion = 1;

// Finds or makes the object under `key`; a value of another type there is replaced by an empty
// object. The reference points into the parent's member array, which can move when a member is
// added to that parent, so do not hold it across a call that may add a sibling.
Value& objectMember(Value& parent, const char* key, ServerState::Alloc& alloc) {
    if (!parent.IsObject()) parent.SetObject();
    auto it = parent.FindMember(key);
    if (it == parent.MemberEnd()) {
        parent.AddMember(Value(key, alloc), Value(rapidjson::kObjectType), alloc);
        // Looked up again because the iterator from before AddMember no longer points at a valid
        // member.
        it = parent.FindMember(key);
    }
    if (!it->value.IsObject()) it->value.SetObject();
    return it->value;
}

// Narrows without wrapping round: 3000000000 becomes 2147483647. Sums are made in long long first
// and brought back through here.
int clampInt(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

// A missing key, a value that is not an integer (5.0 counts as none) and a `v` that is no object
// all give the fallback, so a damaged field cannot stop the reading of a file.
long long intOf(const Value& v, const char* key, long long fallback = 0) {
    if (!v.IsObject()) return fallback;
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : fallback;
}

std::string textOf(const Value& v, const char* key) {
    if (!v.IsObject()) return "";
    auto it = v.FindMember(key);
    return it != v.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

// Writes the whole text to a file beside `path` and renames it over `path`, so that a reader never
// finds half a state; false when any step failed (the last state then stands).
bool writeWhole(const std::string& path, const std::string& text) {
    // Kept in the same folder because rename replaces a file in one step only within one file
    // system.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal that interrupts the write is no failure; the same bytes are tried again. A
        // write may also take fewer bytes than asked, so the loop goes on from `written`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // The data is forced to disk before the rename; otherwise a power cut could leave the new name
    // on a file whose contents never arrived.
    const bool whole = written == text.size() && ::fsync(fd) == 0;
    // close() stands first in the condition so that the descriptor is released even when the text
    // is not whole; the rename is reached only after both have succeeded.
    if (::close(fd) != 0 || !whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

// A fresh rapidjson document is null, and looking up a member is allowed on objects only.
ServerState::ServerState() {
    doc.SetObject();
    restoredParts.SetObject();
}

ServerState::~ServerState() = default;

void ServerState::usePackage(const std::string& folder) {
    Lock lock = hold();
    package = std::make_unique<PackageTables>(folder);
}

// Without usePackage() the default tables are built at the first call, under the lock so that two
// threads cannot both build them. The reference lasts until the next usePackage(), which destroys
// the tables it points to.
const PackageTables& ServerState::tables() const {
    Lock lock = hold();
    if (!package) const_cast<ServerState*>(this)->package = std::make_unique<PackageTables>();
    return *package;
}

// ---- Players ------------------------------------------------------------------------------------

PlayerRecord* ServerState::player(int userId) {
    auto it = players.find(userId);
    return it == players.end() ? nullptr : &it->second;
}

const PlayerRecord* ServerState::player(int userId) const {
    auto it = players.find(userId);
    return it == players.end() ? nullptr : &it->second;
}

// Meant for callers without the lock, since the copy stays valid whatever happens to the map. An
// unknown player gives a default record, recognizable by user id 0 though it shows 500 gold and 20
// rubies.
PlayerRecord ServerState::playerCopy(int userId) const {
    Lock lock = hold();
    auto it = players.find(userId);
    return it == players.end() ? PlayerRecord{} : it->second;
}

void ServerState::putPlayer(const PlayerRecord& p) {
    Lock lock = hold();
    players[p.userId] = p;
    changed();
}

int ServerState::takeUserId() {
    Lock lock = hold();
    changed();
    // Ids run on from the first; one a farm description or an earlier run gave is skipped.
    while (players.count(nextUserId)) ++nextUserId;
    // With 100001 and 100002 taken, this returns 100003 and leaves 100004 for the next call. No
    // record is made here; the raised counter alone keeps two callers from getting the same id.
    return nextUserId++;
}

int ServerState::currentUser() const {
    Lock lock = hold();
    return current;
}

void ServerState::setCurrentUser(int userId) {
    Lock lock = hold();
    if (current != userId) changed();
    current = userId;
}

// ---- The farm and the sections -------------------------------------------------------------------

bool ServerState::hasFarm() const {
    Lock lock = hold();
    return doc.HasMember("farm") && doc["farm"].IsObject();
}

void ServerState::setFarm(const Value& own) {
    Lock lock = hold();
    // Copied before the old farm is erased, so `own` may itself point into the present farm.
    // References got from farm() earlier do not survive this call.
    Value copy(own, doc.GetAllocator());
    if (!copy.IsObject()) copy.SetObject();
    doc.EraseMember("farm");
    doc.AddMember("farm", copy, doc.GetAllocator());
    changed();
}

// Takes no lock and marks no change: a caller holds the lock for as long as it uses the reference,
// and calls changed() after an edit.
Value& ServerState::farm() {
    return objectMember(doc, "farm", doc.GetAllocator());
}

bool ServerState::hasSection(const std::string& name) const {
    Lock lock = hold();
    auto sections = doc.FindMember("sections");
    return sections != doc.MemberEnd() && sections->value.IsObject() &&
           sections->value.HasMember(name.c_str());
}

// The same terms as farm(): the lock held throughout and changed() after an edit. Asking for a
// name also creates it, so hasSection() is the way to test for one.
Value& ServerState::section(const std::string& name) {
    return objectMember(objectMember(doc, "sections", doc.GetAllocator()), name.c_str(), doc.GetAllocator());
}

void ServerState::dropSection(const std::string& name) {
    Lock lock = hold();
    auto sections = doc.FindMember("sections");
    if (sections == doc.MemberEnd() || !sections->value.IsObject()) return;
    sections->value.EraseMember(name.c_str());
    changed();
}

ServerState::Alloc& ServerState::alloc() {
    return doc.GetAllocator();
}

// ---- What the player holds -----------------------------------------------------------------------

void ServerState::addExp(PlayerRecord& p, long long n) {
    // Reached from add() with the lock held. If levels 2 and 3 need 10 and 20, a total of 35 at
    // level 1 gives level 3 with 5 left; a total of 10 gives level 2 with 0 left.
    const PackageTables& t = tables();
    p.exp = clampInt(static_cast<long long>(p.exp) + n);
    const int top = t.maxLevel();
    const int from = p.level;
    int exp = p.exp;
    int reached = from;
    // The client's rule: each level's need is taken from the experience, and a level reached with
    // nothing over stops the count.
    while (reached < top && exp >= t.expToReach(reached + 1)) {
        exp -= t.expToReach(reached + 1);
        ++reached;
        // Without this stop, a following level whose need is 0 would be passed as well.
        if (exp == 0) break;
    }
    // Below the next level's need, the sum stored above is already the final experience.
    if (reached == from) return;
    // Stored before the rewards are paid: a reward goes through add() and may be experience
    // itself, which enters this method again and must find the new level. The loop below runs on
    // local values, so such a nested rise does not pay a level twice.
    p.exp = exp;
    p.level = reached;
    for (int level = from + 1; level <= reached; ++level)
        for (const auto& [item, count] : t.levelBonus(level))
            if (!item.empty() && item != "null") add(p.userId, item, count);
}

void ServerState::add(int user, const std::string& item, long long n) {
    // Left before changed(), so an empty addition does not cause a write of the file.
    if (item.empty() || item == "null" || n == 0) return;
    Lock lock = hold();
    changed();
    const PackageTables& t = tables();
    const bool personal = item == "exp" || item == "gold" || item == "ruby" ||
                          PackageTables::isTicket(item) || PackageTables::isAnimalTicket(item);
    if (personal) {
        // A server nobody has logged in to keeps one nameless purse (user 0) for what is paid there.
        PlayerRecord* p = player(userOr(user));
        // Zero balances replace the 500 gold and 20 rubies a new record starts with, so the purse
        // holds only what was paid in. An unknown player with a positive id gets no record, and
        // the addition is dropped.
        if (!p && userOr(user) == 0) {
            PlayerRecord nameless;
            nameless.gold = 0;
            nameless.ruby = 0;
            p = &players.emplace(0, nameless).first->second;
        }
        if (!p) return;
        if (item == "exp") return addExp(*p, n);
        // A ticket not held yet gets an entry of 0 here, which the sum below then fills.
        int& balance = item == "gold" ? p->gold : item == "ruby" ? p->ruby : p->tickets[item];
        // Taking 50 from a balance of 30 gives -20: the message names both numbers and the balance
        // becomes 0. The wide type keeps a large gift from overflowing before it is clamped.
        const long long now = static_cast<long long>(balance) + n;
        if (now < 0)
            std::fprintf(stderr, "standin: %lld %s taken from player %d, who holds %d\n", -n, item.c_str(),
                         p->userId, balance);
        balance = clampInt(std::max<long long>(now, 0));
        return;
    }
    if (item == "key") return;  // keys are the zoo's, which counts them itself
    if (item == "tool_pickaxe") {
        json::setNum(farm(), "pickaxes", std::max<long long>(intOf(farm(), "pickaxes") + n, 0), alloc());
        return;
    }
    if (t.isDecoration(item)) {
        // Stored decorations are an array of {"type", "count"} objects, searched by type. An entry
        // whose count falls to 0 stays in the array and is raised again by a later gift.
        Value& stored = json::array(json::object(farm(), "decorations", alloc()), "stored", alloc());
        for (Value& d : stored.GetArray()) {
            if (json::str(d, "type") != item) continue;
            json::setNum(d, "count", std::max<long long>(json::num(d, "count") + n, 0), alloc());
            return;
        }
        // Taking a decoration that has no entry changes nothing; an entry is made for a gift only.
        if (n < 0) return;
        Value d(rapidjson::kObjectType);
        json::setStr(d, "type", item, alloc());
        json::setNum(d, "count", n, alloc());
        stored.PushBack(d, alloc());
        return;
    }
    addStored(item, n);
}

// With sign -1 a map of costs is taken instead of given. Each item is taken on its own and stops
// at 0, so a caller that wants all or nothing asks holds() first, under one hold() for both calls.
void ServerState::add(int user, const std::map<std::string, int>& items, int sign) {
    for (const auto& [item, n] : items) add(user, item, static_cast<long long>(n) * sign);
}

// Expects the lock to be held. PackageTables::inSilo() alone decides the store, and storedCount()
// asks it the same way, so an item is looked for where it was put.
void ServerState::addStored(const std::string& item, long long n) {
    Value& storage = objectMember(farm(), "storage", alloc());
    Value& store = objectMember(storage, PackageTables::inSilo(item) ? "silo" : "wareHouse", alloc());
    const long long held = intOf(store, item.c_str());
    if (held + n < 0)
        std::fprintf(stderr, "standin: %lld %s taken from the storage, which holds %lld\n", -n, item.c_str(),
                     held);
    const long long now = std::max<long long>(held + n, 0);
    // Erased before it is added again because rapidjson accepts a second member of the same name
    // beside the first. With 3 held, taking 3 leaves no member at all.
    store.EraseMember(item.c_str());
    // An item used up leaves its store, as the client's does.
    if (now > 0) store.AddMember(Value(item.c_str(), alloc()), Value(static_cast<int64_t>(now)), alloc());
}

// Walks the same path as addStored() but creates nothing on the way; a missing step counts as 0.
long long ServerState::storedCount(const std::string& item) const {
    auto f = doc.FindMember("farm");
    if (f == doc.MemberEnd() || !f->value.IsObject()) return 0;
    auto storage = f->value.FindMember("storage");
    if (storage == f->value.MemberEnd()) return 0;
    auto store = storage->value.FindMember(PackageTables::inSilo(item) ? "silo" : "wareHouse");
    return store == storage->value.MemberEnd() ? 0 : intOf(store->value, item.c_str());
}

// Balances, experience and tickets come from the player's record, with 0 for an unknown player;
// pickaxes and stored goods come from the farm, so they are the same for each user.
long long ServerState::count(int user, const std::string& item) const {
    Lock lock = hold();
    auto it = players.find(userOr(user));
    const PlayerRecord* p = it == players.end() ? nullptr : &it->second;
    if (item == "exp") return p ? p->exp : 0;
    if (item == "gold") return p ? p->gold : 0;
    if (item == "ruby") return p ? p->ruby : 0;
    if (PackageTables::isTicket(item) || PackageTables::isAnimalTicket(item)) {
        if (!p) return 0;
        auto ticket = p->tickets.find(item);
        return ticket == p->tickets.end() ? 0 : ticket->second;
    }
    if (item == "tool_pickaxe") {
        auto f = doc.FindMember("farm");
        return f == doc.MemberEnd() ? 0 : intOf(f->value, "pickaxes");
    }
    return storedCount(item);
}

// The lock is held over the whole loop, so the counts belong to one moment; count() takes it
// again, which the recursive mutex allows. An empty map is held by anyone.
bool ServerState::holds(int user, const std::map<std::string, int>& items) const {
    Lock lock = hold();
    for (const auto& [item, n] : items)
        if (count(user, item) < n) return false;
    return true;
}

// Any number but 1 reads the warehouse. Negative counts are taken as 0, so one cannot hide the
// units of other items.
int ServerState::storeTotal(int store) const {
    Lock lock = hold();
    auto f = doc.FindMember("farm");
    if (f == doc.MemberEnd() || !f->value.IsObject()) return 0;
    auto storage = f->value.FindMember("storage");
    if (storage == f->value.MemberEnd() || !storage->value.IsObject()) return 0;
    auto items = storage->value.FindMember(store == 1 ? "silo" : "wareHouse");
    if (items == storage->value.MemberEnd() || !items->value.IsObject()) return 0;
    long long total = 0;
    for (const auto& m : items->value.GetObject())
        if (m.value.IsInt64()) total += std::max<int64_t>(m.value.GetInt64(), 0);
    return clampInt(total);
}

// ---- The file -------------------------------------------------------------------------------------

void ServerState::changed() {
    // Often called with the lock already held, which works because the mutex is recursive.
    Lock lock = hold();
    dirty = true;
}

void ServerState::keep(const std::string& name, Part part) {
    Value saved;
    {
        Lock lock = hold();
        auto it = restoredParts.FindMember(name.c_str());
        // A deep copy, because the callback below reads it after the lock is released. The stored
        // part stays, so registering the same name again hands back the same state.
        if (it != restoredParts.MemberEnd()) saved.CopyFrom(it->value, restoredParts.GetAllocator());
        parts[name] = part;
        dirty = true;
    }
    // Outside the lock: the scenario takes its own.
    if (!saved.IsNull() && part.restore) part.restore(saved);
}

// Takes no lock itself; flush() holds it around the call. Strings are copied into the new
// document's allocator, and the scenarios' parts are added by flush().
std::string ServerState::serialize() const {
    rapidjson::Document out(rapidjson::kObjectType);
    auto& a = out.GetAllocator();
    out.AddMember("version", kFileVersion, a);
    Value list(rapidjson::kArrayType);
    for (const auto& [id, p] : players) {
        if (id <= 0) continue;  // the nameless purse of a server nobody logged in to
        Value v(rapidjson::kObjectType);
        v.AddMember("userId", p.userId, a).AddMember("sign", Value(p.sign.c_str(), a), a);
        v.AddMember("gold", p.gold, a).AddMember("ruby", p.ruby, a).AddMember("exp", p.exp, a);
        v.AddMember("level", p.level, a).AddMember("friendlyPoint", p.friendlyPoint, a);
        v.AddMember("farmName", Value(p.farmName.c_str(), a), a).AddMember("tutorialStep", p.tutorialStep, a);
        Value tickets(rapidjson::kObjectType);
        for (const auto& [ticket, n] : p.tickets) tickets.AddMember(Value(ticket.c_str(), a), Value(n), a);
        v.AddMember("tickets", tickets, a);
        v.AddMember("visitAllowed", p.visitAllowed, a).AddMember("voted", p.voted, a);
        list.PushBack(v, a);
    }
    out.AddMember("players", list, a);
    out.AddMember("nextUserId", nextUserId, a).AddMember("currentUser", current, a);
    // Left out when absent, so that hasFarm() still answers false after the file is read back.
    for (const char* key : {"farm", "sections"})
        if (doc.HasMember(key)) out.AddMember(Value(key, a), Value(doc[key], a), a);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> w(text);
    out.Accept(w);
    return text.GetString();
}

void ServerState::flush() {
    // Held to the end, so two flushes neither share the temporary file nor let an older text
    // replace a newer one. It is taken before the state's lock.
    std::lock_guard<std::mutex> writing(fileMutex);
    std::map<std::string, Part> toSave;
    {
        Lock lock = hold();
        if (path.empty() || !dirty) return;
        // Cleared before the state is gathered: a change made during the writing sets it again and
        // goes out with the next flush, where clearing it afterwards would lose that change.
        dirty = false;
        toSave = parts;
    }
    // The scenarios' parts first, each under its own lock only, then the rest under this one.
    rapidjson::Document saved(rapidjson::kObjectType);
    // Only registered parts are written, so scenarios register before the first flush if their
    // saved state is to stay in the file.
    for (const auto& [name, part] : toSave) {
        if (!part.save) continue;
        Value v;
        part.save(v, saved.GetAllocator());
        saved.AddMember(Value(name.c_str(), saved.GetAllocator()), v, saved.GetAllocator());
    }
    std::string text;
    std::string where;
    {
        Lock lock = hold();
        rapidjson::Document whole;
        // The text is parsed again to get one document to which the parts can be added; they are
        // copied because `saved` has its own allocator.
        whole.Parse(serialize().c_str());
        whole.AddMember("parts", Value(saved, whole.GetAllocator()), whole.GetAllocator());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        whole.Accept(w);
        text = buffer.GetString();
        where = path;
    }
    if (!writeWhole(where, text)) {
        std::fprintf(stderr, "standin: the state cannot be written to %s: %s\n", where.c_str(),
                     std::strerror(errno));
        changed();  // tried again at the next flush
    }
}

// All checks and the players' records are done on local values before the lock is taken, so a
// refused text leaves the state untouched. Version and a players array are required; farm,
// sections and parts may be missing.
bool ServerState::restore(const std::string& text, std::string* note) {
    rapidjson::Document in;
    in.Parse(text.c_str());
    if (in.HasParseError() || !in.IsObject() || intOf(in, "version") != kFileVersion ||
        !in.HasMember("players") || !in["players"].IsArray()) {
        if (note) *note = "it is not a state this server wrote";
        return false;
    }
    std::map<int, PlayerRecord> read;
    for (const Value& v : in["players"].GetArray()) {
        PlayerRecord p;
        p.userId = clampInt(intOf(v, "userId"));
        // An entry that is no object reads as id 0 and is dropped here too, so the member lookup
        // below runs on objects only.
        if (p.userId <= 0) continue;
        p.sign = textOf(v, "sign");
        // The fallback is the new record's own value: a missing gold reads as 500 and a missing
        // ruby as 20.
        p.gold = clampInt(intOf(v, "gold", p.gold));
        p.ruby = clampInt(intOf(v, "ruby", p.ruby));
        p.exp = clampInt(intOf(v, "exp"));
        p.level = std::max(1, clampInt(intOf(v, "level", 1)));
        p.friendlyPoint = clampInt(intOf(v, "friendlyPoint"));
        p.farmName = textOf(v, "farmName");
        p.tutorialStep = clampInt(intOf(v, "tutorialStep", p.tutorialStep));
        auto tickets = v.FindMember("tickets");
        if (tickets != v.MemberEnd() && tickets->value.IsObject())
            for (const auto& t : tickets->value.GetObject())
                if (t.value.IsInt()) p.tickets[t.name.GetString()] = t.value.GetInt();
        p.visitAllowed = json::num(v, "visitAllowed", 1) != 0;
        p.voted = json::num(v, "voted") != 0;
        // Of two entries with the same id the later one stands.
        read[p.userId] = p;
    }
    Lock lock = hold();
    players = std::move(read);
    // The counter never moves back: 100005 in the file raises it from 100001, while 7 leaves it as
    // it is.
    nextUserId = std::max(clampInt(intOf(in, "nextUserId", nextUserId)), nextUserId);
    current = clampInt(intOf(in, "currentUser"));
    doc.SetObject();
    for (const char* key : {"farm", "sections"})
        if (in.HasMember(key) && in[key].IsObject())
            doc.AddMember(Value(key, doc.GetAllocator()), Value(in[key], doc.GetAllocator()),
                          doc.GetAllocator());
    // Parts wait here until keep() asks by name; a scenario registered before this point is not
    // called again.
    restoredParts.SetObject();
    if (in.HasMember("parts") && in["parts"].IsObject())
        restoredParts.CopyFrom(in["parts"], restoredParts.GetAllocator());
    return true;
}

// A missing file is no failure: nothing is read and the first flush creates it. An empty file does
// count as unreadable.
bool ServerState::keepIn(const std::string& file, std::string* note) {
    std::ifstream in(file, std::ios::binary);
    bool ok = true;
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string reason;
        if (!restore(text.str(), &reason)) {
            ok = false;
            // Kept aside, not overwritten: the player may want it back.
            const std::string aside = file + ".unreadable";
            std::rename(file.c_str(), aside.c_str());
            if (note) *note = "the state file " + file + " cannot be read (" + reason + "); kept as " + aside;
        }
    }
    Lock lock = hold();
    // Set only after the reading, so a flush from another thread cannot replace the file before it
    // is read. It is set after a failed reading as well, and the state in memory then starts a new
    // file.
    path = file;
    dirty = true;
    return ok;
}

}  // namespace standin
