#pragma once
// A session against the stand-in server's farm with the farm world on the screen layers, as the game
// has it once its objects are made: the load's records land on the map.
#include <algorithm>
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/GameWorld.h"
#include "Game/MineBox/MineInputHandler.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "LayerMgr.h"
#include "Network/packet/CommandId.h"
#include "Preloader.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/ScreenUtils.h"
#include "engine/eng.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "server/standin/FarmScenario.h"
#include "support/MapFixture.h"
#include "support/SessionFixture.h"

namespace farmtest {

constexpr long long kServerTime = 1700000000LL;

class FarmSession : public nettest::SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        eng::Scene* scene = testsupport::runGameScene();
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        objectPoolMgr = new ObjectPoolMgr();
        // Fruit trees are built from their table rows and skeletons.
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        game->world = new GameWorld();
        mineInputHandler = nullptr;
        AchivementMgr::destroyInstance();
        std::string error;
        ASSERT_TRUE(
            farm.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        farm.install(server);
        server.scenario().serverTime = kServerTime;
    }
    void TearDown() override {
        game->world->clean();
        game->coopById.clear();
        game->petCoopById.clear();
        delete game->world;
        game->world = nullptr;
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        delete layerMgr;
        layerMgr = nullptr;
        AchivementMgr::destroyInstance();
        SingletonBase::destroyAll();
        SessionTest::TearDown();
    }

    // Logs in and steps until the own farm is loaded and its last post-load request has arrived.
    bool loadOwnFarm() {
        // The first load of the process asks for the payment event early as well; 1023 ends every load.
        const size_t events = game->firstFarmLoad ? 2 : 1;
        preloader.setVisible(true);
        game->connectToServer();
        return nettest::stepUntil([&] { return game->farmLoaded; }) &&
               nettest::stepUntil([&] { return server.requestsFor(cmd::kGetEventInfo).size() >= events; });
    }

    // Commands of the requests from the first one of `command` on.
    std::vector<int> from(int command) const {
        std::vector<int> all = commands();
        auto at = std::find(all.begin(), all.end(), command);
        return std::vector<int>(at, all.end());
    }

    // The world's object of that kind on the tile, or none.
    Model* at(int type, float x, float y) const {
        for (Model* model : game->world->getModels())
            if (model->getType() == type && model->getPosLogic() == eng::Point(x, y)) return model;
        return nullptr;
    }

    standin::FarmScenario farm;
};

}  // namespace farmtest
