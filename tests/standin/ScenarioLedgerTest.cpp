// What the stand-in game server's feature scenarios take and give, as the client takes and gives it:
// each request is sent as the game frames it and the server state's balances and storage are read
// after; a request the player cannot pay is refused and changes nothing. And what each scenario keeps
// in the state file comes back at the next start as its answers showed it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/standin/AutoPlayScenario.h"
#include "server/standin/GameServerStandin.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/HoneyScenario.h"
#include "server/standin/MineScenario.h"
#include "server/standin/OrderBoatScenario.h"
#include "server/standin/RoadShopScenario.h"
#include "server/standin/ServerState.h"
#include "server/standin/ZooScenario.h"
#include "standin/GameLine.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

// The user id the tests treat as the player's own: the road shops are installed with it, and the
// stand, boat and mine records below are stored and read under it.
constexpr int kOwn = 100001;

// The scenarios of one server, installed as the stand-in program installs them.
struct Features {
    // Holds the scenarios as members, so they last as long as the Features object. What a scenario
    // starts from is given to it before its install: the honey's farm file, the player's stand and
    // the newspaper's offer.
    explicit Features(standin::GameServerStandin& server) {
        const std::string farm = std::string(FARM_TEST_ASSETS) + "/standin/farm.json";
        honey.load(farm);
        helper.install(server);
        // Two default slots, so that the player has a stand even in cases that do not care about
        // it. A case that needs stock in it calls setStand again from its setUp, which replaces
        // these.
        shops.setStand(kOwn, std::vector<standin::StandSlot>(2));
        // Ten corn at 70 percent: the discount case expects 14 rubies to go, which is 20 * 70 /
        // 100, and a second request for the same offer to be refused with error 1.
        shops.setOffer({"crop_corn", 10, 70, false});
        shops.install(server, kOwn);
        zoo.install(server);
        autoPlay.install(server);
        honey.install(server);
    }
    standin::HelperScenario helper;
    standin::RoadShopScenario shops;
    standin::ZooScenario zoo;
    standin::AutoPlayScenario autoPlay;
    standin::HoneyScenario honey;
};

// One request of a case and the error code its reply must carry. GameLine adds the frame around
// the body, so the body holds the command's arguments alone.
struct Step {
    int command;
    Bytes body;
    // Left out, it expects the request to be accepted. A command without an answer has to be
    // marked -1, because await would otherwise wait up to its 60 second limit and the error
    // compared would still be that of an earlier reply.
    int error = 0;  // -1: the command has no answer
};

// One row of the ledger: a starting purse, optional changes to the scenarios, the requests in
// order, and the difference they must make to the holdings.
struct Case {
    const char* name;
    // Added to the new server's state before the starting balances are noted, so these amounts
    // never count as a gain.
    std::map<std::string, int> held;  // the purse and storage before
    // May be nullptr when the scenarios as Features installs them will do. Otherwise it runs after
    // the install and before the server starts.
    std::function<void(Features&)> setUp;
    std::vector<Step> steps;
    // Signed differences, not final balances. An item left out must not have changed, so an empty
    // map says that a refused request took nothing. An item named here is compared only if it is
    // also in the list of items the test reads before the requests.
    std::map<std::string, int> change;  // what each holding gained or lost
};

TEST(StandinLedger, EachFeatureTakesAndGivesWhatTheClientShows) {
    // Five wheat for 40 gold. A purse of 100 buys it and ends 40 lower with five wheat more; a
    // purse of 39 is one short and must stay as it was. The setUp lambdas capture this slot by
    // reference, so it is declared ahead of the table and outlives it.
    standin::StandSlot neighbours{"crop_wheat", 5, 40};
    // Two eggs priced at 90 and already sold: collecting the slot brings the 90 gold and no eggs.
    standin::StandSlot sold{"egg", 2, 90};
    sold.sold = true;
    // Amounts are chosen so that a wrong price shows. The hire takes 24 of 50 rubies and is
    // refused with 10; the gate and key pack take 2200 of 2300 gold and all 10 rubies; the bee and
    // the filling use up exactly 300 gold and 4 rubies, so a balance that just covers the price
    // has to be enough.
    const std::vector<Case> cases = {
        {"the helper's hire, its discount off",
         {{"ruby", 50}},
         nullptr,
         {{11011, WireWriter().u8(1).bytes()}},
         {{"ruby", -24}}},
        {"a hire the rubies do not cover",
         {{"ruby", 10}},
         nullptr,
         {{11011, WireWriter().u8(1).bytes(), 1}},
         {}},
        {"the helper's find bought and collected",
         {{"gold", 500}},
         nullptr,
         {{11012, WireWriter().text("crop_corn").bytes()},
          {11013, WireWriter().u8(1).u8(0).bytes()},
          {11014, {}}},
         {{"gold", -280}, {"crop_corn", 3}}},
        {"a stack bought from the neighbour's stand",
         {{"gold", 100}},
         [&](Features& f) { f.shops.setStand(standin::RoadShopScenario::kNeighbourId, {neighbours}); },
         {{11010, WireWriter().u8(0).u8(0).bytes()}},
         {{"gold", -40}, {"crop_wheat", 5}}},
        {"a stack the gold does not cover",
         {{"gold", 39}},
         [&](Features& f) { f.shops.setStand(standin::RoadShopScenario::kNeighbourId, {neighbours}); },
         {{11010, WireWriter().u8(0).u8(0).bytes(), standin::RoadShopScenario::kCannotPay}},
         {}},
        {"a stock put on sale, a sold slot's gold collected",
         {{"crop_wheat", 4}},
         [&](Features& f) {
             // The first slot is empty to take the wheat put on sale, and the second, index 1,
             // holds the sold eggs that the collecting request names. Three of the four wheat
             // leave the storage and the eggs' 90 gold comes in.
             f.shops.setStand(kOwn, {standin::StandSlot(), sold});
         },
         {{11001, WireWriter().text("crop_wheat").i16(3).i32(60).u8(0).u8(0).bytes(), -1},
          {11006, WireWriter().u8(1).bytes(), -1},
          {11002, WireWriter().i32(kOwn).bytes()}},
         {{"crop_wheat", -3}, {"gold", 90}}},
        {"a slot bought, an advert bought, a stock taken off",
         {{"ruby", 10}},
         [&](Features& f) { f.shops.setStand(kOwn, {neighbours}); },
         {{11007, {}, -1},
          {11008, {}, -1},
          {11004, WireWriter().u8(0).bytes(), -1},
          {11002, WireWriter().i32(kOwn).bytes()}},
         {{"ruby", -7}}},
        {"the newspaper's discount: ten corn at 70% of 20 rubies",
         {{"ruby", 20}},
         nullptr,
         {{21003, {}}, {21003, {}, 1}},
         {{"ruby", -14}, {"crop_corn", 10}}},
        {"the zoo's gate and a key pack",
         {{"gold", 2300}, {"ruby", 10}},
         nullptr,
         {{24005, WireWriter().u8(0).bytes()}, {24004, {}}},
         {{"gold", -2200}, {"ruby", -10}}},
        {"a zoo animal fed its wheat pays the feed's rewards",
         {{"crop_wheat", 2}},
         [](Features& f) { f.zoo.open(25, 0); },
         {{24002, WireWriter().i32(0).text("cute_fox").bytes()}},
         {{"crop_wheat", -2}, {"gold", 50}, {"exp", 5}}},
        {"an auto-play pack",
         {{"ruby", 12}},
         nullptr,
         {{20021, WireWriter().u8(1).u8(2).bytes()}},
         {{"ruby", -10}}},
        {"a bee bought, a beehive filled for rubies and its honey collected",
         {{"gold", 300}, {"ruby", 4}},
         nullptr,
         {{20004, WireWriter().i32(0).u8(0).bytes()},
          {20012, WireWriter().i32(0).bytes()},
          {20005, WireWriter().i32(0).bytes()}},
         {{"gold", -300}, {"ruby", -4}, {"product_honey", 1}, {"exp", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and new scenarios for each case, so that no balance, stand or used offer
        // carries over from the case before.
        standin::GameServerStandin server;
        Features features(server);
        // Calling an empty std::function throws, so the cases with nullptr are passed over here.
        if (c.setUp) c.setUp(features);
        standin::ServerState& state = server.state();
        // User 0 stands for the current player. No login is sent in this test, so the holdings are
        // put in and read back under 0 throughout.
        for (const auto& [item, n] : c.held) state.add(0, item, n);
        std::map<std::string, long long> before;
        // The holdings that are compared. A case that moves another item needs that item added
        // here, or its change goes unnoticed. They are read after the purse is filled and before
        // the first request.
        for (const char* item : {"gold", "ruby", "exp", "crop_wheat", "crop_corn", "product_honey"})
            before[item] = state.count(0, item);
        ASSERT_TRUE(server.start());
        testsupport::GameLine line(server.port());
        ASSERT_TRUE(line.ok());
        for (const Step& step : c.steps) {
            line.send(step.command, step.body);
            // Nothing comes back to wait for. The cases with such commands end with one that is
            // answered, the stand's own reading, so by the time that reply arrives the earlier
            // requests on the connection are expected to have taken effect.
            if (step.error < 0) continue;
            // await drops replies to other commands on its way, so the error read next belongs to
            // this step.
            line.await(step.command);
            EXPECT_EQ(line.error(), step.error) << "command " << step.command;
        }
        // Every item read before is compared, those the case does not name against 0. With 50
        // rubies before and 26 after, the hire gives 26 - 50 = -24.
        for (const auto& [item, was] : before) {
            auto change = c.change.find(item);
            EXPECT_EQ(state.count(0, item) - was, change == c.change.end() ? 0 : change->second) << item;
        }
        server.stop();
    }
}

// Gives each test a folder of its own for the state file, and the check that a scenario's changes
// survive a restart.
class KeptScenarios : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folder.
        folder = ::testing::TempDir() + "standin_kept_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A folder left by an earlier run under the same name would bring an old state file into
        // the first server.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // What `read` shows of a scenario after `change`, and again from a scenario of a server started anew
    // on the state file; and what it shows of one that was never changed.
    template <typename Scenario>
    void expectKept(const std::function<void(Scenario&, standin::GameServerStandin&)>& install,
                    const std::function<void(Scenario&)>& change,
                    const std::function<Bytes(Scenario&)>& read) {
        const std::string file = folder + "/state.json";
        // Declared outside the block because it has to outlive the first server: it is what the
        // second one is compared with.
        Bytes left;
        {
            // Neither server is started. The scenarios are changed and read directly, and only the
            // state file links the two runs.
            standin::GameServerStandin server;
            // The file is attached before the scenario is installed, here and at the restart, so
            // that the install already finds the kept state.
            ASSERT_TRUE(server.state().keepIn(file));
            Scenario scenario;
            install(scenario, server);
            const Bytes untouched = read(scenario);
            change(scenario);
            left = read(scenario);
            // Without this the test could pass for nothing: if the change did not show in what is
            // read, a scenario that kept nothing at all would still compare equal after the
            // restart.
            ASSERT_NE(left, untouched) << "the change shows in the answer";
            // Written explicitly while server and scenario both still exist, so the check does not
            // lean on what their destruction does.
            server.state().flush();
        }
        standin::GameServerStandin server;
        ASSERT_TRUE(server.state().keepIn(file));
        Scenario scenario;
        // The install runs again in full, starting values included, so what was kept has to win
        // over them.
        install(scenario, server);
        EXPECT_EQ(read(scenario), left);
    }

    std::string folder;
};

// One block for each scenario, with its install, a change and a reading. The scenario type is
// spelled out in each call because it cannot be deduced from lambdas passed as std::function.
TEST_F(KeptScenarios, EachFeatureComesBackAsItsAnswersShowedIt) {
    {
        SCOPED_TRACE("the helper");
        expectKept<standin::HelperScenario>(
            [](auto& s, auto& server) { s.install(server); },
            [](auto& s) {
                // A copy of the state: the edits count only once setState hands it back.
                standin::HelperState h = s.state();
                h.hireEnd = 5000;
                h.findReadyAt = 4000;
                h.requested = "crop_corn";
                h.counts[1] = 3;
                h.prices[1] = 280;
                h.bought = "egg";
                h.boughtCount = 2;
                h.freeHire = false;
                s.setState(h);
            },
            [](auto& s) { return standin::HelperScenario::stateBody(s.state()); });
    }
    {
        SCOPED_TRACE("the road stands and the discount");
        standin::StandSlot slot{"crop_corn", 4, 30, true};
        slot.sold = true;
        slot.buyerId = 7;
        slot.buyerName = "Bao";
        expectKept<standin::RoadShopScenario>(
            [](auto& s, auto& server) {
                // These starting values are set at the restart too. The test therefore also shows
                // that the kept stand replaces the two default slots given just before the
                // install.
                s.setStand(kOwn, std::vector<standin::StandSlot>(2));
                s.setOffer({"crop_corn", 10, 70, false});
                s.install(server, kOwn);
            },
            [&](auto& s) {
                s.setStand(kOwn, {standin::StandSlot(), slot}, 120);
            },
            [](auto& s) { return standin::RoadShopScenario::shopBody(0, s.stand(kOwn)); });
    }
    {
        SCOPED_TRACE("the zoo");
        expectKept<standin::ZooScenario>([](auto& s, auto& server) { s.install(server); },
                                         [](auto& s) {
                                             standin::ZooRecord z = s.state();
                                             z.state = 4;
                                             z.keys = 17;
                                             z.lastKeyTime = 99;
                                             z.animals[0].food = "crop_corn";
                                             z.animals[0].count = 4;
                                             s.setState(z);
                                         },
                                         [](auto& s) {
                                             const standin::ZooRecord z = s.state();
                                             // The reading is put together by hand here, so a
                                             // field of the record is covered only if it is
                                             // written below. The ids and foods of the animals go
                                             // in as well, which shows that the list comes back in
                                             // the same order.
                                             WireWriter w;
                                             w.i32(z.state).i64(z.buildStart).i32(z.keys).i64(z.lastKeyTime);
                                             for (const standin::ZooAnimal& a : z.animals)
                                                 w.text(a.id).text(a.food).i32(a.count);
                                             return w.bytes();
                                         });
    }
    {
        SCOPED_TRACE("the auto play");
        expectKept<standin::AutoPlayScenario>(
            [](auto& s, auto& server) { s.install(server); },
            [](auto& s) {
                standin::AutoPlayState a = s.state();
                a.dogCareEnd = 7200;
                a.ufoActive = true;
                a.orders = {{"crop_wheat", 3}};
                s.setState(a);
            },
            [](auto& s) { return standin::AutoPlayScenario::stateBody(s.state()); });
    }
    {
        SCOPED_TRACE("the order boat");
        expectKept<standin::OrderBoatScenario>(
            [](auto& s, auto& server) { s.install(server); },
            [](auto& s) {
                standin::BoatRecord b = s.record(kOwn);
                b.arrival = 3000;
                b.callNowCount = 2;
                s.setRecord(kOwn, b);
            },
            [](auto& s) { return standin::OrderBoatScenario::recordBody(s.record(kOwn)); });
    }
    {
        SCOPED_TRACE("the mine");
        expectKept<standin::MineScenario>(
            [](auto& s, auto& server) { s.install(server); },
            [](auto& s) {
                // The mine is edited in place through a callback instead of being copied out and
                // set back.
                s.change(kOwn, [](standin::MineScenario::PlayerMine& m) {
                    m.gateBuildSince = 0;
                    m.arrival = 1234;
                    m.maps = 3;
                });
            },
            [](auto& s) { return standin::MineScenario::dataBody(s.mineOf(kOwn)); });
    }
}

}  // namespace
