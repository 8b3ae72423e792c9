// The land parts through a whole session with the stand-in server: the farm load's 7004 answer locks
// the parts the farm has not opened, and a part opened on the client stays open at the server.
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/net/ReceiveGetExpansionData.h"
#include "Network/packet/CommandId.h"
#include "server/standin/ExpansionScenario.h"
#include "support/FarmSessionFixture.h"

namespace {

using farmtest::FarmSession;

std::vector<std::string> openedAtServer(const standin::FarmScenario& farm) {
    const standin::Bytes body = farm.body(7004, 0);
    std::vector<char> payload{1, static_cast<char>(cmd::kGetExpansionData >> 8),
                              static_cast<char>(cmd::kGetExpansionData & 0xFF), 0};
    payload.insert(payload.end(), body.begin(), body.end());
    ReceiveGetExpansionData reply(payload.data(), static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    return reply.parts;
}

class StandinExpansionTest : public FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        std::string error;
        ASSERT_TRUE(expansion.loadPackage(FARM_TEST_ASSETS, &error)) << error;
        expansion.install(server, farm);
    }
    standin::ExpansionScenario expansion;
};

TEST_F(StandinExpansionTest, TheLoadLocksTheUnopenedPartsAndAnOpenedPartStaysOpen) {
    ASSERT_TRUE(loadOwnFarm());
    ExpansionMgr* mgr = ExpansionMgr::shared();
    EXPECT_EQ(mgr->getLockedParts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(mgr->isTileInExpansion(eng::Point(0, 24)));
    EXPECT_FALSE(mgr->isTileInExpansion(eng::Point(0, 23)));
    // Every object of the stand-in farm stands on open land.
    for (Model* model : game->world->getModels())
        EXPECT_FALSE(mgr->isTileInExpansion(model->getPosLogic())) << model->getTypeId();

    mgr->doExpandLand("1");
    ASSERT_TRUE(server.waitForCommand(cmd::kExpandLand));
    ASSERT_TRUE(nettest::stepUntil([&] { return openedAtServer(farm).size() == 1; }));
    EXPECT_EQ(openedAtServer(farm), std::vector<std::string>{"1"});
    EXPECT_TRUE(expansion.isPart("2"));
    EXPECT_FALSE(expansion.isPart("9"));
    EXPECT_FALSE(farm.openPart("1")) << "listed once";
}

}  // namespace
