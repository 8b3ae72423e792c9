/*
 * Answers shop and newspaper commands from stands, waits, listings and one offer held in memory.
 * The setters fill that data, the static body builders turn it into wire bytes, and install binds
 * each command to a handler that decodes the request, finds its slot through slotOf and changes
 * it. One mutex guards the scenario's data, while rubies, gold and items are counted in the
 * ServerState, which has its own lock. install has to run before a request is handled, because pay
 * and onBuy reach the state through the server pointer it sets. It also hands the state a pair of
 * callbacks that write the stands to JSON and read them back.
 */
#include "server/standin/RoadShopScenario.h"

#include <algorithm>

#include "server/standin/AchievementBook.h"
#include "server/standin/ProductionScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

// Flags are written as 1 or 0 and read back by restoreSlot as "not zero". The two functions must
// agree on the member names, so a field added to one has to be added to the other.
void saveSlot(rapidjson::Value& out, const StandSlot& s, json::Alloc& a) {
    out.SetObject();
    json::setStr(out, "item", s.item, a);
    json::setNum(out, "count", s.count, a);
    json::setNum(out, "price", s.price, a);
    json::setNum(out, "advertised", s.advertised ? 1 : 0, a);
    json::setNum(out, "sold", s.sold ? 1 : 0, a);
    json::setNum(out, "buyerId", s.buyerId, a);
    json::setStr(out, "buyerName", s.buyerName, a);
    json::setStr(out, "buyerAvatar", s.buyerAvatar, a);
    json::setNum(out, "advertSecondsLeft", s.advertSecondsLeft, a);
}

StandSlot restoreSlot(const rapidjson::Value& v) {
    StandSlot s;
    s.item = json::str(v, "item");
    s.count = static_cast<int>(json::num(v, "count"));
    s.price = static_cast<int>(json::num(v, "price"));
    s.advertised = json::num(v, "advertised") != 0;
    s.sold = json::num(v, "sold") != 0;
    s.buyerId = static_cast<int>(json::num(v, "buyerId"));
    s.buyerName = json::str(v, "buyerName");
    s.buyerAvatar = json::str(v, "buyerAvatar");
    s.advertSecondsLeft = static_cast<int>(json::num(v, "advertSecondsLeft"));
    return s;
}

}  // namespace

// The slot count goes ahead of the slots as 16 bits. A slot's index is not sent, so its place in
// the vector is the slot number that later requests name.
Bytes RoadShopScenario::shopBody(int freeAdSeconds, const std::vector<StandSlot>& slots) {
    WireWriter out;
    out.i32(freeAdSeconds).i16(static_cast<int>(slots.size()));
    for (const StandSlot& s : slots) {
        out.text(s.item).i16(s.count).i32(s.price).u8(s.advertised ? 1 : 0).u8(s.sold ? 1 : 0).i32(s.buyerId);
        out.text(s.buyerName).text(s.buyerAvatar).i32(s.advertSecondsLeft);
    }
    return out.bytes();
}

Bytes RoadShopScenario::newspaperBody(int refreshSeconds, const std::vector<PaperListing>& listings) {
    WireWriter out;
    out.i32(refreshSeconds).i16(static_cast<int>(listings.size()));
    for (const PaperListing& l : listings)
        out.text(l.item).i16(l.count).i32(l.price).i32(l.sellerId).text(l.sellerName).text(l.sellerPicture);
    // A second pass on purpose: the help flags and levels follow after the last listing, in the
    // same order. Two listings A and B go out as A, B, then flag and level of A, flag and level of
    // B; merging the loops would change the layout.
    for (const PaperListing& l : listings) out.u8(l.needsHelp ? 1 : 0).i32(l.level);
    return out.bytes();
}

Bytes RoadShopScenario::offerBody(const PaperOffer& o) {
    return WireWriter().text(o.item).i16(o.count).i32(o.percent).u8(o.bought ? 1 : 0).bytes();
}

Bytes RoadShopScenario::soldBody(int slot, int buyerId, const std::string& name, const std::string& avatar) {
    return WireWriter().u8(slot).i32(buyerId).text(name).text(avatar).bytes();
}

// Replaces the owner's whole stand and wait, including slots already sold or advertised.
void RoadShopScenario::setStand(int owner, const std::vector<StandSlot>& slots, int freeAdSeconds) {
    std::lock_guard<std::mutex> lock(mutex);
    stands[owner] = slots;
    cooldowns[owner] = freeAdSeconds;
}

// Gives a copy made under the lock, so the caller can read it while requests go on changing the
// stand. An unknown owner gives an empty list and no entry is created.
std::vector<StandSlot> RoadShopScenario::stand(int owner) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = stands.find(owner);
    return it == stands.end() ? std::vector<StandSlot>{} : it->second;
}

void RoadShopScenario::setNewspaper(int refreshSeconds, const std::vector<PaperListing>& listings) {
    std::lock_guard<std::mutex> lock(mutex);
    refresh = refreshSeconds;
    paper = listings;
}

// The bought flag is replaced with the rest, so setting an offer whose flag is false makes it
// purchasable again.
void RoadShopScenario::setOffer(const PaperOffer& value) {
    std::lock_guard<std::mutex> lock(mutex);
    offer = value;
}

void RoadShopScenario::pushSold(GameServerStandin& server, int slot, int buyerId, const std::string& name,
                                const std::string& avatar) {
    {
        // This block ends before the push below, so the mutex is not held while the frame is sent.
        std::lock_guard<std::mutex> lock(mutex);
        if (StandSlot* s = slotOf(own, slot)) {
            s->sold = true;
            s->buyerId = buyerId;
            s->buyerName = name;
            s->buyerAvatar = avatar;
        }
    }
    server.push({11009, 0, soldBody(slot, buyerId, name, avatar)});
}

// The caller must already hold the mutex, which is not taken here. The pointer leads into the
// owner's vector, so it is good only until that vector grows or is replaced. A stand of 3 slots
// accepts 0 to 2; other indices and unknown owners give null.
StandSlot* RoadShopScenario::slotOf(int owner, int slot) {
    auto it = stands.find(owner);
    if (it == stands.end() || slot < 0 || slot >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[slot];
}

// Check and deduction happen under one hold of the state's lock, so the balance tested is the one
// charged. A balance equal to the price is enough, and on false nothing is taken.
bool RoadShopScenario::pay(const Request& r, int rubies) {
    ServerState& state = server->state();
    const int user = server->userOf(r.connection);
    ServerState::Lock held = state.hold();
    if (state.count(user, "ruby") < rubies) return false;
    state.add(user, "ruby", -rubies);
    return true;
}

// The stack is the buyer's for its gold, what is short bought with rubies when the buyer chose so.
void RoadShopScenario::onBuy(FrameServer& s, const Request& r, int owner, int slot, bool boughtWithRuby) {
    std::lock_guard<std::mutex> lock(mutex);
    StandSlot* bought = slotOf(owner, slot);
    // A freed slot is a default StandSlot with count 0, which is why the count tells whether there
    // is something to buy.
    const bool open = bought && bought->count > 0 && !bought->sold;
    int code = open ? 0 : kAlreadyBought;
    if (open) {
        ServerState& state = server->state();
        const int user = server->userOf(r.connection);
        ServerState::Lock held = state.hold();
        // With a price of 100 and 70 gold held, this buys the missing 30. It reports no result, so
        // the gold test that follows decides: if the rubies did not reach, the gold is still short
        // and the answer is kCannotPay.
        if (boughtWithRuby) ProductionScenario::buyShortfall(state, user, {{"gold", bought->price}});
        if (state.count(user, "gold") < bought->price) {
            code = kCannotPay;
        } else {
            state.add(user, "gold", -bought->price);
            state.add(user, bought->item, bought->count);
            bought->sold = true;
            bought->buyerId = own;
        }
    }
    // The command is echoed from the request because 11003 and 11010 share this method. The slot
    // is sent back on refusals too.
    s.reply(r, {r.commandId, code, WireWriter().u8(slot).bytes()});
}

void RoadShopScenario::install(GameServerStandin& server, int ownId) {
    this->server = &server;
    own = ownId;
    server.state().keep("roadShop", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                         std::lock_guard<std::mutex> lock(mutex);
                                         out.SetObject();
                                         rapidjson::Value all(rapidjson::kObjectType);
                                         for (const auto& [owner, slots] : stands) {
                                             rapidjson::Value list(rapidjson::kArrayType);
                                             for (const StandSlot& slot : slots) {
                                                 rapidjson::Value v;
                                                 saveSlot(v, slot, a);
                                                 list.PushBack(v, a);
                                             }
                                             // JSON member names are strings, so the owner's id is
                                             // written as text and turned back with atoi on
                                             // restore. Passing the allocator makes the name a
                                             // copy, which outlives the temporary string.
                                             all.AddMember(rapidjson::Value(std::to_string(owner).c_str(), a),
                                                           list, a);
                                         }
                                         out.AddMember("stands", all, a);
                                         json::setNum(out, "advertWait", cooldowns[own], a);
                                         // Of the offer only this flag is saved; its item, count
                                         // and percent come from setOffer.
                                         json::setNum(out, "offerBought", offer.bought ? 1 : 0, a);
                                     },
                                     [this](const rapidjson::Value& saved) {
                                         std::lock_guard<std::mutex> lock(mutex);
                                         for (const auto& owner : json::member(saved, "stands").GetObject()) {
                                             if (!owner.value.IsArray()) continue;
                                             std::vector<StandSlot> slots;
                                             for (const rapidjson::Value& v : owner.value.GetArray())
                                                 slots.push_back(restoreSlot(v));
                                             // Only owners named in the saved data are
                                             // overwritten; a stand set for another owner stays.
                                             stands[std::atoi(owner.name.GetString())] = slots;
                                         }
                                         cooldowns[own] = static_cast<int>(json::num(saved, "advertWait"));
                                         offer.bought = json::num(saved, "offerBought") != 0;
                                     }});
    server.on(11002, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        std::lock_guard<std::mutex> lock(mutex);
        // An owner without a stand is answered with code 0 and an empty slot list, not with an
        // error.
        auto it = stands.find(owner);
        const std::vector<StandSlot> none;
        s.reply(r, {11002, 0, shopBody(cooldowns[owner], it == stands.end() ? none : it->second)});
    });
    server.on(11003, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        const int slot = in.u8();
        const bool boughtWithRuby = in.u8() != 0;
        onBuy(s, r, owner, slot, boughtWithRuby);
    });
    server.on(11010, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int slot = in.u8();
        const bool boughtWithRuby = in.u8() != 0;
        onBuy(s, r, kNeighbourId, slot, boughtWithRuby);
    });
    server.on(11001, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        // Starts from defaults, so the slot it replaces leaves no sold mark or buyer behind. The
        // reads below follow the body's order and must not be rearranged.
        StandSlot put;
        put.item = in.text();
        put.count = in.i16();
        put.price = in.i32();
        put.advertised = in.u8() != 0;
        const int slot = in.u8();
        std::lock_guard<std::mutex> lock(mutex);
        StandSlot* s = slotOf(own, slot);
        if (!s || !in.ok()) return;
        // The stock leaves the storage as it goes on sale.
        ServerState& state = this->server->state();
        ServerState::Lock held = state.hold();
        // Takes no more than the storage holds: with 10 put on sale and 7 held, 7 are taken and
        // the stock ends at 0, not below.
        state.add(own, put.item, -std::min<long long>(put.count, state.count(own, put.item)));
        if (put.advertised) AchievementBook::count(state, AchievementBook::kShopAdverts, 1);
        *s = put;
    });
    // Taking off sale and collecting both leave the slot free; an advert marks it.
    for (int command : {11004, 11005, 11006}) {
        server.on(command, [this, command](FrameServer&, const Request& r) {
            WireReader in(r.body);
            const int slot = in.u8();
            std::lock_guard<std::mutex> lock(mutex);
            StandSlot* s = slotOf(own, slot);
            if (!s) return;
            ServerState& state = this->server->state();
            // Handled first and left early, since the shared end of this handler clears the slot.
            if (command == 11005) {
                s->advertised = true;
                AchievementBook::count(state, AchievementBook::kShopAdverts, 1);
                state.changed();
                return;
            }
            // A stock taken off costs a ruby and is gone; a sold slot's gold is the seller's.
            if (command == 11004 && !pay(r, kRemoveRuby)) return;
            if (command == 11006 && s->sold) {
                // The price has to be read before the slot is reset below, which sets it to 0.
                state.add(this->server->userOf(r.connection), "gold", s->price);
                AchievementBook::count(state, AchievementBook::kShopSaleGold, s->price);
            }
            *s = StandSlot();
            state.changed();
        });
    }
    server.on(11007, [this](FrameServer&, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!pay(r, kBuySlotRuby)) return;
        // The new slot goes at the end, so the indices of the existing ones stay the same.
        stands[own].push_back(StandSlot());
    });
    server.on(11008, [this](FrameServer&, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!pay(r, kBuyAdsRuby)) return;
        cooldowns[own] = 0;
    });
    server.on(21001, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        // The refresh seconds go out as they were set; they are not counted down here.
        s.reply(r, {21001, 0, newspaperBody(refresh, paper)});
    });
    server.on(21002, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {21002, 0, offerBody(offer)});
    });
    // The offer is sold once; a second purchase is refused.
    // Its rubies are the stack's ruby price at the offer's percent, as the client prices it.
    server.on(21003, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        ServerState& state = this->server->state();
        const int user = this->server->userOf(r.connection);
        ServerState::Lock held = state.hold();
        // The percent is the share paid, not the share taken off, and the division rounds down: 15
        // rubies at 50 percent cost 750 / 100 = 7. The cast comes before the multiplication so
        // that the product is computed in 64 bits.
        const long long price =
            static_cast<long long>(ProductionScenario::rubiesFor(state, offer.item, offer.count)) *
            offer.percent / 100;
        // An offer already bought and too few rubies give the same code 1, and neither changes
        // anything.
        if (offer.bought || state.count(user, "ruby") < price) {
            s.reply(r, {21003, 1, {}});
            return;
        }
        offer.bought = true;
        state.add(user, "ruby", -price);
        state.add(user, offer.item, offer.count);
        s.reply(r, {21003, 0, {}});
    });
}

}  // namespace standin
