// The lobster machine's orientation against the stand-in server: bought rotated from the shop, moved
// without turning it, it stands rotated again when the farm loads anew, because the place and the move
// tell the server the machine's flip.
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/TestGUIShop.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/itemShop.h"
#include "server/standin/FishingScenario.h"
#include "server/standin/Wire.h"
#include "support/PlayerSession.h"

namespace {

using standin::WireWriter;

class LobsterFlipStandin : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        // The stand-in farm without its lobster pool, so that one can be bought.
        std::ifstream in(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile);
        std::stringstream text;
        text << in.rdbuf();
        std::string farmText = text.str();
        const std::string built = "\"pool\": {\"buildTime\": 0";
        ASSERT_NE(farmText.find(built), std::string::npos);
        farmText.replace(farmText.find(built), built.size(), "\"pool\": {\"buildTime\": -1");
        const std::string path =
            ::testing::TempDir() + "farm_without_pool_" + std::to_string(getpid()) + ".json";
        std::ofstream(path) << farmText;
        std::string error;
        ASSERT_TRUE(fishing.load(path, &error)) << error;
        fishing.install(server);
    }
    void TearDown() override {
        FishingObject::share()->destroy();
        PlayerSession::TearDown();
    }
    Model* machine() const {
        return game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine");
    }
    static itemShop* shopEntry(const std::string& id) {
        for (int tab = 1; tab <= 4; ++tab)
            for (itemShop* entry : *ShopConfig::share()->getListTab(tab, 0, false))
                if (entry->id == id) return entry;
        return nullptr;
    }

    standin::FishingScenario fishing;
};

TEST_F(LobsterFlipStandin, ARotatedMachineBoughtAndMovedStandsRotatedAfterTheReload) {
    ASSERT_TRUE(loadOwnFarm());
    LobsterPool* pool = FishingObject::share()->getLobsterPool();
    ASSERT_TRUE(
        waitFor([&] { return !server.requestsFor(cmd::kGetFishingData).empty() && pool->getState() == 1; }));
    ASSERT_EQ(machine(), nullptr);
    dataMgr->getMyInfo()->setGold(20000);

    // Taken from the shop and turned while it is held, then dropped on the map.
    itemShop* entry = shopEntry("lobster_machine");
    ASSERT_NE(entry, nullptr);
    Model* bought = game->world->createModel(ModelKind::LobsterMachine, "lobster_machine");
    ASSERT_NE(bought, nullptr);
    bought->setPosLogic(eng::Point(20, 16));
    bought->rotate(true);
    ASSERT_EQ(guiMgr->shop->buyModel(bought, entry, 0), 1);
    ASSERT_TRUE(server.waitForCommand(cmd::kBuildLobster));
    EXPECT_EQ(server.requestsFor(cmd::kBuildLobster).at(0).body, WireWriter().i32(20).i32(16).u8(1).bytes());

    // Moved without turning: the flip goes with the move, not the change of rotation (none).
    game->world->holdModel(bought);
    bought->setPosLogic(eng::Point(21, 17));
    game->world->moveModel(eng::Point(), bought);
    ASSERT_TRUE(server.waitForCommand(cmd::kMoveLobster));
    EXPECT_EQ(server.requestsFor(cmd::kMoveLobster).at(0).body, WireWriter().i32(21).i32(17).u8(1).bytes());

    // The next load of the own farm builds the machine where and how the server keeps it.
    const size_t loads = server.requestsFor(cmd::kGetFishingData).size();
    game->farmLoaded = false;
    game->reloadMyFarm(dataMgr->getMyInfo()->getUId());
    ASSERT_TRUE(
        waitFor([&] { return game->farmLoaded && server.requestsFor(cmd::kGetFishingData).size() > loads; }));
    ASSERT_TRUE(waitFor([&] { return machine() != nullptr; }));
    EXPECT_TRUE(machine()->isRotated());
    EXPECT_EQ(machine()->getPosLogic(), eng::Point(21, 17));
}

}  // namespace
