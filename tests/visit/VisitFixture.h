#pragma once
// A session against the stand-in server with its farm and its visitable friend, and the friend manager
// registered with the session's dispatcher.
#include <algorithm>
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "server/standin/FarmScenario.h"
#include "support/ServerRequests.h"
#include "support/SessionFixture.h"

namespace visittest {

using standin::WireReader;
using standin::WireWriter;

// The visitable friend of assets/standin/friend.json and the friend of farm.json.
constexpr int kFriend = 900002;
constexpr int kOtherFriend = 900001;

class VisitSession : public nettest::SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        std::string error;
        ASSERT_TRUE(
            farm.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        farm.install(server);
        server.scenario().serverTime = kNow;
        friendMgr = new FriendMgr();
    }
    void TearDown() override {
        delete friendMgr;
        friendMgr = nullptr;
        SessionTest::TearDown();
    }

    static constexpr long long kNow = 1700000000LL;

    // Logs in and loads the own farm, then forgets what the server has seen so far.
    void loadOwnFarm() {
        // The first load of the process asks for the payment event early as well; 1023 ends every load.
        const size_t events = game->firstFarmLoad ? 2 : 1;
        preloader.setVisible(true);
        game->connectToServer();
        ASSERT_TRUE(nettest::stepUntil([&] { return game->farmLoaded; }));
        ASSERT_TRUE(
            nettest::stepUntil([&] { return server.requestsFor(cmd::kGetEventInfo).size() >= events; }));
        // The load asks for the gift-box data, and the ruby balance it asks for brings it once more.
        ASSERT_TRUE(nettest::stepUntil([&] { return server.requestsFor(cmd::kGetDataPayRubi).size() >= 2; }));
        testsupport::clearRequests(server);
    }

    // Steps until the farm on screen is loaded and the server has seen the load's last request.
    bool finishLoad() {
        return nettest::stepUntil([&] { return game->farmLoaded; }) &&
               nettest::stepUntil([&] { return !server.requestsFor(cmd::kGetEventInfo).empty(); });
    }

    // The data-set names of the friend-farm requests, in the order sent.
    std::vector<std::string> dataSets() const {
        std::vector<std::string> out;
        for (const auto& r : server.requestsFor(cmd::kGetFriendData)) {
            WireReader in(r.body);
            in.text();
            out.push_back(in.text());
        }
        return out;
    }

    static standin::Bytes friendData(int owner, const std::string& dataSet) {
        return WireWriter().text(std::to_string(owner)).text(dataSet).u8(0).bytes();
    }
    static standin::Bytes userId(int uid) { return WireWriter().i32(uid).bytes(); }

    bool sent(int command) const { return !server.requestsFor(command).empty(); }

    standin::FarmScenario farm;
};

}  // namespace visittest
