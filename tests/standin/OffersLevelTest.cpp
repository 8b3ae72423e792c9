// The offers the stand-in game server makes unasked (the first payment's offer, the sell-off deal, the
// lucky box on either farm, the payment bonus event) reach a player only from the offers' level on:
// past the tutorial's last level by default, or from the level the scenario sets. Each is asked for as
// the game asks at a farm load, by a player the login created at a level.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "server/standin/GameServerStandin.h"
#include "server/standin/LuckyBoxScenario.h"
#include "server/standin/PaymentScenario.h"
#include "server/standin/SellOffScenario.h"
#include "standin/GameLine.h"

namespace {

using standin::WireReader;
using standin::WireWriter;

struct Seen {
    bool firstPay = false;
    bool sellOff = false;
    bool ownBox = false;
    bool visitedBox = false;
    bool bonusEvent = false;
    int packBought = -1;  // the error code of buying the sell-off pack
};

// What a player logged in at `level` is offered; offersFromLevel 0 keeps the server's own.
Seen offeredAt(int level, int offersFromLevel) {
    standin::GameServerStandin server;
    server.scenario().newPlayerLevel = level;
    if (offersFromLevel > 0) server.scenario().offersFromLevel = offersFromLevel;
    standin::PaymentScenario payment;
    payment.eventSeconds = 3600;
    payment.setBalance(500, 50);
    payment.install(server);
    standin::SellOffScenario sellOff(&payment);
    sellOff.setDeal({2, "{\"ruby\":5,\"item\":{\"tool_screw\":3}}", std::time(nullptr) + 3600, 5});
    sellOff.install(server);
    standin::LuckyBoxScenario luckyBox;
    luckyBox.setOffer(false, {"crop_wheat", 3, false, 0});
    luckyBox.setOffer(true, {"crop_corn", 2, true, 5});
    luckyBox.install(server);
    Seen seen;
    if (!server.start()) {
        ADD_FAILURE() << "the server did not start";
        return seen;
    }
    testsupport::GameLine line(server.port());
    EXPECT_TRUE(line.ok());
    line.send(0, WireWriter().text("").i32(111).bytes());
    line.await(0);
    line.send(1, WireWriter().i32(-1).text("-1").u8(2).i32(150).i32(0).text("").bytes());
    line.await(1);
    // A reader holds the bytes it reads: each reply is kept while it is read.
    line.send(1055, {});
    const standin::Bytes offer = line.await(1055);
    seen.firstPay = WireReader(offer).u8() == 1;
    line.send(18003, WireWriter().i32(123).bytes());
    const standin::Bytes dealBody = line.await(18003);
    WireReader deal(dealBody);
    deal.text();
    seen.sellOff = deal.u8() != 0;
    for (const bool visited : {false, true}) {
        line.send(9017, WireWriter().u8(visited ? 1 : 0).bytes());
        const standin::Bytes box = line.await(9017);
        (visited ? seen.visitedBox : seen.ownBox) = !WireReader(box).text().empty();
    }
    line.send(1023, {});
    const standin::Bytes event = line.await(1023);
    seen.bonusEvent = WireReader(event).u8() == 1;
    line.send(18004, WireWriter().i32(123).bytes());
    line.await(18004);
    seen.packBought = line.error();
    server.stop();
    return seen;
}

TEST(StandinOffers, ReachAPlayerOnlyFromTheOffersLevelOn) {
    struct Case {
        const char* what;
        int level;
        int offersFromLevel;
        bool offered;
    };
    const Case cases[] = {
        {"a beginner", 1, 0, false},
        {"the tutorial's last level", standin::GameScenario::kPastTutorialLevel - 1, 0, false},
        {"past the tutorial", standin::GameScenario::kPastTutorialLevel, 0, true},
        {"a player of the stand-in farm", 10, 0, true},
        {"a beginner, offers from level 1", 1, 1, true},
        {"below a level set lower", 2, 3, false},
        {"at a level set lower", 3, 3, true},
    };
    for (const Case& c : cases) {
        const Seen seen = offeredAt(c.level, c.offersFromLevel);
        EXPECT_EQ(seen.firstPay, c.offered) << c.what << ": the first payment's offer";
        EXPECT_EQ(seen.sellOff, c.offered) << c.what << ": the sell-off deal";
        EXPECT_EQ(seen.ownBox, c.offered) << c.what << ": the own farm's lucky box";
        EXPECT_EQ(seen.visitedBox, c.offered) << c.what << ": a visited farm's lucky box";
        EXPECT_EQ(seen.bonusEvent, c.offered) << c.what << ": the payment bonus event";
        // A pack not offered cannot be bought.
        EXPECT_EQ(seen.packBought == 0, c.offered) << c.what << ": the sell-off pack bought";
    }
}

}  // namespace
