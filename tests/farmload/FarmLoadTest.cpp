// The own farm's load against the stand-in server's farm: the requests after the player information,
// the reply chain ending on the machines, then the loading screen hidden, the farm loaded and the
// post-load requests sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Preloader.h"
#include "network/SessionFixture.h"
#include "server/standin/FarmScenario.h"

namespace {

using standin::WireWriter;

class FarmLoad : public nettest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        std::string error;
        ASSERT_TRUE(farm.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        farm.install(server);
        server.scenario().serverTime = 1700000000LL;
    }
    void TearDown() override {
        AchivementMgr::destroyInstance();
        SessionTest::TearDown();
    }

    // Commands of the requests after the first one of `command`.
    std::vector<int> from(int command) const {
        std::vector<int> all = commands();
        auto at = std::find(all.begin(), all.end(), command);
        return std::vector<int>(at, all.end());
    }

    standin::FarmScenario farm;
};

TEST_F(FarmLoad, OwnFarmLoadsThroughTheChainAndEndsOnTheMachines) {
    preloader.setVisible(true);
    game->connectToServer();
    ASSERT_TRUE(nettest::stepUntil([&] { return game->farmLoaded; }));
    ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(1023).size() >= 1; }));
    const std::vector<int> sent = from(1021);
    // The first requests of the own farm, in order, right after the device report.
    ASSERT_GE(sent.size(), 8u);
    EXPECT_EQ(std::vector<int>(sent.begin(), sent.begin() + 7), (std::vector<int>{1021, 2001, 9003, 9003, 8001, 7001, 9023}));
    const auto storage = server.requestsFor(9003);
    EXPECT_EQ(storage[0].body, WireWriter().u8(2).bytes());  // warehouse first, then silo
    EXPECT_EQ(storage[1].body, WireWriter().u8(1).bytes());
    // The chain: 7004 and 3001 after the fields, 3002 and 16001 after the coops, 5001 after the
    // animals, 16002 after the pet houses; the load ends on 5001 with 11002, 9007, 1002, 9008, 1023.
    auto position = [&](int command) {
        return std::find(sent.begin(), sent.end(), command) - sent.begin();
    };
    EXPECT_LT(position(2001), position(7004));
    EXPECT_LT(position(7004), position(3001));
    EXPECT_LT(position(3001), position(3002));
    EXPECT_LT(position(3002), position(16001));
    EXPECT_LT(position(3002), position(5001));
    EXPECT_LT(position(16001), position(16002));
    const std::vector<int> completion{11002, 9007, 1002, 9008, 1023};
    EXPECT_TRUE(std::search(sent.begin(), sent.end(), completion.begin(), completion.end()) != sent.end());
    EXPECT_EQ(server.requestsFor(7004)[0].body, WireWriter().i32(dataMgr->getMyInfo()->getUId()).bytes());
    EXPECT_EQ(server.requestsFor(11002)[0].body, WireWriter().i32(dataMgr->getMyInfo()->getUId()).bytes());
    EXPECT_EQ(server.requestsFor(1002)[0].body, WireWriter().i32(111).bytes());
    EXPECT_EQ(server.requestsFor(1023)[0].body, WireWriter().i32(11).bytes());
    EXPECT_FALSE(preloader.isVisible());
    EXPECT_TRUE(game->farmLoaded);
}

}  // namespace
