#pragma once
// A fresh engine with a 960 x 640 view, the data tables and skeletons, the player state, the object
// pool and the session object with its farm world, for the world benchmarks; torn down when it goes
// out of scope.
#include "BenchScene.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"

class WorldBenchFarm {
  public:
    WorldBenchFarm() {
        scene = bench::freshScene();
        Game::wireLowerLayers();  // as the game does at start-up
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        dataMgr = new DataMgr();
        objectPoolMgr = new ObjectPoolMgr();
        game = new Game();
        game->world = new GameWorld();
        world = game->world;
        scene->addChild(world->getMapLayer());
    }
    ~WorldBenchFarm() { bench::releaseGlobals(); }
    WorldBenchFarm(const WorldBenchFarm&) = delete;
    WorldBenchFarm& operator=(const WorldBenchFarm&) = delete;

    // An object of that kind registered at the tile with that area; none when the kind cannot be made.
    Model* place(int type, const std::string& id, int x, int y, int w, int h) {
        Model* model = world->createModelFromCode(type, id);
        if (!model) return nullptr;
        model->setPosLogic(eng::Point(static_cast<float>(x), static_cast<float>(y)));
        model->setArea(eng::Size(static_cast<float>(w), static_cast<float>(h)));
        model->setPostionFromLogicPos(model->getPosLogic());
        world->addModel(model);
        return model;
    }

    eng::Scene* scene = nullptr;
    GameWorld* world = nullptr;
};
