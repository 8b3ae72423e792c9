/*
 * Answers two requests, 18003 with the running deal and 18004 with a purchase of it, from one deal
 * kept under the scenario's mutex. A purchase ends the deal, takes the rubies and hands over the
 * items through ServerState, so balances live there and the scenario keeps just the deal, the
 * refusal switch and the number bought. The scenario's mutex is taken before the state's lock;
 * ServerState calls the save and restore functions without holding its own lock, which keeps that
 * order.
 */
#include "server/standin/SellOffScenario.h"

#include <rapidjson/document.h>

#include <map>

#include "server/standin/PaymentScenario.h"
#include "server/standin/StateJson.h"

namespace standin {

namespace {

// Reads an object such as {"gold": 50, "ruby": 2} into counts by item. Anything but an object
// gives an empty map, and a member whose value is not a 32-bit integer, such as "3" or 2.5, is
// left out.
std::map<std::string, int> itemsOf(const rapidjson::Value& items) {
    std::map<std::string, int> out;
    if (!items.IsObject()) return out;
    for (const auto& m : items.GetObject())
        if (m.value.IsInt()) out[m.name.GetString()] = m.value.GetInt();
    return out;
}

}  // namespace

void SellOffScenario::setDeal(const SellOffDeal& d) {
    std::lock_guard<std::mutex> lock(mutex);
    deal = d;
}

void SellOffScenario::setRefuseBuy(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex);
    refuseBuy = refuse;
}

int SellOffScenario::purchases() const {
    std::lock_guard<std::mutex> lock(mutex);
    return bought;
}

void SellOffScenario::install(GameServerStandin& server) {
    // The deal, its end and what was bought of it, kept with the rest of the state.
    server.state().keep("sellOff", {[this](rapidjson::Value& out, ServerState::Alloc& a) {
                                        std::lock_guard<std::mutex> lock(mutex);
                                        out.SetObject();
                                        json::setNum(out, "type", deal.type, a);
                                        json::setStr(out, "json", deal.json, a);
                                        json::setNum(out, "endsAt", deal.endsAt, a);
                                        json::setNum(out, "rubyPrice", deal.rubyPrice, a);
                                        json::setNum(out, "bought", bought, a);
                                    },
                                    [this](const rapidjson::Value& saved) {
                                        // keep() runs this during install() when the file read
                                        // held a deal, so the saved deal replaces one set before
                                        // install().
                                        std::lock_guard<std::mutex> lock(mutex);
                                        deal.type = static_cast<int>(json::num(saved, "type"));
                                        deal.json = json::str(saved, "json");
                                        deal.endsAt = json::num(saved, "endsAt");
                                        deal.rubyPrice = static_cast<int>(json::num(saved, "rubyPrice"));
                                        bought = static_cast<int>(json::num(saved, "bought"));
                                    }});
    server.on(18003, [this, &server](FrameServer& s, const Request& r) {
        // A player below the offers' level is offered no deal.
        const bool reaches = server.offersReach(r.connection);
        std::lock_guard<std::mutex> lock(mutex);
        const SellOffDeal offered = reaches ? deal : SellOffDeal();
        // The end goes as two parts that add up to it.
        const long long half = offered.endsAt / 2;
        // For an end of 4000000001 the parts are 2000000000 and 2000000001: each fits in a signed
        // 32-bit field, which the whole does not.
        s.reply(r, {18003, 0,
                    WireWriter()
                        .text("sell_off")
                        .u8(offered.type)
                        .text(offered.json)
                        .i32(static_cast<int>(half))
                        .i32(static_cast<int>(offered.endsAt - half))
                        .bytes()});
    });
    server.on(18004, [this, &server](FrameServer& s, const Request& r) {
        ServerState& state = server.state();
        const int user = server.userOf(r.connection);
        const bool reaches = server.offersReach(r.connection);
        std::unique_lock<std::mutex> lock(mutex);
        // Type 2 alone can be bought; a deal of another type is told by 18003 but refused here.
        const bool pack = reaches && deal.type == 2 && server.now() < deal.endsAt;
        // The wallet pointer only says whether a purchase costs anything; the rubies are counted
        // in and taken from ServerState.
        const bool affordable = !wallet || state.count(user, "ruby") >= deal.rubyPrice;
        if (refuseBuy || !pack || !affordable) {
            lock.unlock();
            s.reply(r, {18004, kBuyRefused, {}});
            return;
        }
        // Counted and closed under the same lock as the test above, so of two requests for one
        // deal the later finds its end at 0 and is refused.
        ++bought;
        deal.endsAt = 0;  // one purchase per deal
        if (wallet) state.add(user, "ruby", -deal.rubyPrice);
        // The pack's items are the player's, as the client stores them.
        rapidjson::Document described;
        described.Parse(deal.json.c_str());
        if (!described.HasParseError() && described.IsObject())
            for (const auto& [item, count] : itemsOf(json::member(described, "item")))
                state.add(user, item, count);
        lock.unlock();
        s.reply(r, {18004, 0, {}});
    });
}

}  // namespace standin
