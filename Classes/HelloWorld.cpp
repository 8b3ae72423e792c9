/*
 * Builds the root scene, drives the global game object from two timers and shuts shared services
 * down on exit. The layer's init clears shared objects left over, then starts a per-frame and a
 * one-second timer, whose callbacks do nothing while game is null. Leaving the scene purges again
 * and closes the socket client.
 */
#include "HelloWorld.h"

#include "CDialog.h"
#include "CNotification.h"
#include "Game.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/GUIMgr.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/download/AsyncDownloadFile.h"
#include "Utility/LabelBM.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"

eng::Scene* myScene = nullptr;

eng::Scene* HelloWorld::scene() {
    eng::Scene* root = eng::Scene::create();
    // create() runs init and its purge, so it precedes the game: shared objects the game brings up
    // would otherwise be released again.
    root->addChild(HelloWorld::create());
    myScene = root;
    game = new Game();
    game->initLayer();
    game->createPreloader();
    return root;
}

void HelloWorld::purge() {
    RoadShopMng::purge();
    AsyncDownloadFile::purgeShared();
    CNotification::purge();
    CDialog::purge();
    LabelBM::purge();
    NewspaperMng::purge();
}

bool HelloWorld::init() {
    eng::Layer::init();
    purge();
    schedule(&HelloWorld::updateTime, 1.0f);
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

void HelloWorld::update(float dt) {
    if (game) game->updateTime(dt);
}

void HelloWorld::updateTime(float) {
    if (game) game->updateGameBySecond();
}

void HelloWorld::keyBackClicked() {
    // During loading the screens (the exit question among them) are not built yet: end at once.
    if (guiMgr && guiMgr->dialog) {
        guiMgr->dialog->showDialogExitGame();
    } else {
        eng::Director::getInstance()->end();
    }
}

void HelloWorld::menuCloseCallback(eng::Ref*) {
    eng::Director::getInstance()->end();
}

void HelloWorld::onEnter() {
    eng::Layer::onEnter();
    eng::log("HelloWorld::onEnter");
}

void HelloWorld::onExit() {
    eng::Layer::onExit();
    // Comes before purge, which releases the CNotification instance used here.
    CNotification::shared()->startNotification();
    eng::AudioEngine::end();
    purge();
    // The client is reached through the manager, so it disconnects before the manager is
    // destroyed.
    SocketClientMgr::shared()->getQelClient()->disconnect();
    SocketClientMgr::destroyInstance();
}
