#pragma once
// A fresh engine with a 960 x 640 view and its eight screen layers, the session object with the farm
// world on layer 0, the object pool, the player state on the own farm and the move overlay.
#include <gtest/gtest.h>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/MoveGUI.h"
#include "LayerMgr.h"
#include "Preloader.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "support/MapFixture.h"

class WorldFixture : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        game = new Game();  // the session object starts without screen layers: make it first
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        guiMgr = new GUIMgr();
        guiMgr->moveGui = new MoveGUI();
        guiMgr->moveGui->initWithParent(2, false);
        guiMgr->moveGui->setVisible(false);
        dataMgr = new DataMgr();
        objectPoolMgr = new ObjectPoolMgr();
        game->world = new GameWorld();
        world = game->world;
        preloader.setVisible(false);
        step();
    }
    void TearDown() override {
        delete game;
        game = nullptr;
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete dataMgr;
        dataMgr = nullptr;
        delete guiMgr->moveGui;
        delete guiMgr;
        guiMgr = nullptr;
        delete layerMgr;
        layerMgr = nullptr;
        MapFixture::TearDown();
        delete animationMgr;
        animationMgr = nullptr;
        if (ownsConfig) {
            delete config;
            config = nullptr;
        }
    }

    // The shipped game tables, which coops and machines are built from.
    void loadTables() {
        if (config) return;
        config = new Config();
        config->readAllConfig();
        ownsConfig = true;
    }
    // The tables and skeletons that fruit trees are built from; loaded only by the tests that place
    // trees, as loading them takes a noticeable part of a second.
    void loadTreeData() {
        loadTables();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
    }

    // An object of that kind placed on the tile (area w x h), as the farm loader places one.
    Model* place(int type, const std::string& id, float x, float y, float w = 1, float h = 1) {
        Model* model = world->createModelFromCode(type, id);
        if (!model) return nullptr;
        model->setPosLogic(eng::Point(x, y));
        model->setArea(eng::Size(w, h));
        model->setPostionFromLogicPos(eng::Point(x, y));
        return world->addModel(model) ? model : nullptr;
    }
    // The screen point at the middle of a tile.
    eng::Point screenOfTile(float x, float y) const {
        return world->getMapLayer()->logicToScreen(eng::Point(x + 0.5f, y + 0.5f));
    }

    GameWorld* world = nullptr;
    bool ownsConfig = false;
};
