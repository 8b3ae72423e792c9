#include "server/standin/RoadShopScenario.h"

namespace standin {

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
    for (const PaperListing& l : listings) out.u8(l.needsHelp ? 1 : 0).i32(l.level);
    return out.bytes();
}

Bytes RoadShopScenario::offerBody(const PaperOffer& o) {
    return WireWriter().text(o.item).i16(o.count).i32(o.percent).u8(o.bought ? 1 : 0).bytes();
}

Bytes RoadShopScenario::soldBody(int slot, int buyerId, const std::string& name, const std::string& avatar) {
    return WireWriter().u8(slot).i32(buyerId).text(name).text(avatar).bytes();
}

void RoadShopScenario::setStand(int owner, const std::vector<StandSlot>& slots, int freeAdSeconds) {
    std::lock_guard<std::mutex> lock(mutex);
    stands[owner] = slots;
    cooldowns[owner] = freeAdSeconds;
}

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

void RoadShopScenario::setOffer(const PaperOffer& value) {
    std::lock_guard<std::mutex> lock(mutex);
    offer = value;
}

void RoadShopScenario::pushSold(GameServerStandin& server, int slot, int buyerId, const std::string& name,
                                const std::string& avatar) {
    {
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

StandSlot* RoadShopScenario::slotOf(int owner, int slot) {
    auto it = stands.find(owner);
    if (it == stands.end() || slot < 0 || slot >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[slot];
}

void RoadShopScenario::onBuy(FrameServer& s, const Request& r, int owner, int slot) {
    std::lock_guard<std::mutex> lock(mutex);
    StandSlot* bought = slotOf(owner, slot);
    const bool open = bought && bought->count > 0 && !bought->sold;
    if (open) {
        bought->sold = true;
        bought->buyerId = own;
    }
    s.reply(r, {r.commandId, open ? 0 : kAlreadyBought, WireWriter().u8(slot).bytes()});
}

void RoadShopScenario::install(GameServerStandin& server, int ownId) {
    own = ownId;
    server.on(11002, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        std::lock_guard<std::mutex> lock(mutex);
        auto it = stands.find(owner);
        const std::vector<StandSlot> none;
        s.reply(r, {11002, 0, shopBody(cooldowns[owner], it == stands.end() ? none : it->second)});
    });
    server.on(11003, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        const int owner = in.i32();
        const int slot = in.u8();
        onBuy(s, r, owner, slot);
    });
    server.on(11010, [this](FrameServer& s, const Request& r) {
        WireReader in(r.body);
        onBuy(s, r, kNeighbourId, in.u8());
    });
    server.on(11001, [this](FrameServer&, const Request& r) {
        WireReader in(r.body);
        StandSlot put;
        put.item = in.text();
        put.count = in.i16();
        put.price = in.i32();
        put.advertised = in.u8() != 0;
        const int slot = in.u8();
        std::lock_guard<std::mutex> lock(mutex);
        if (StandSlot* s = slotOf(own, slot); s && in.ok()) *s = put;
    });
    // Taking off sale and collecting both leave the slot free; an advert marks it.
    for (int command : {11004, 11005, 11006}) {
        server.on(command, [this, command](FrameServer&, const Request& r) {
            WireReader in(r.body);
            const int slot = in.u8();
            std::lock_guard<std::mutex> lock(mutex);
            StandSlot* s = slotOf(own, slot);
            if (!s) return;
            if (command == 11005)
                s->advertised = true;
            else
                *s = StandSlot();
        });
    }
    server.on(11007, [this](FrameServer&, const Request&) {
        std::lock_guard<std::mutex> lock(mutex);
        stands[own].push_back(StandSlot());
    });
    server.on(11008, [this](FrameServer&, const Request&) {
        std::lock_guard<std::mutex> lock(mutex);
        cooldowns[own] = 0;
    });
    server.on(21001, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {21001, 0, newspaperBody(refresh, paper)});
    });
    server.on(21002, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        s.reply(r, {21002, 0, offerBody(offer)});
    });
    // The offer is sold once; a second purchase is refused.
    server.on(21003, [this](FrameServer& s, const Request& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const bool sold = offer.bought;
        offer.bought = true;
        s.reply(r, {21003, sold ? 1 : 0, {}});
    });
}

}  // namespace standin
