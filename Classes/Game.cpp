/*
 * Brings the session up in steps and then drives it frame by frame. The steps lean on one another
 * through global managers: the constructor makes the utility, initLayer the layers and the GUI
 * manager, createPreloader runs initData and uses a layer, and initObject makes the worlds and the
 * remaining managers. Until initObject has made the world, updateTime only gathers time;
 * afterwards it ticks the managers, the game clock and the reconnect countdown.
 */
#include "Game.h"

#include <cstdlib>
#include <ctime>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "DebugMsgNetwork.h"
#include "Effect/EffectMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/InputHandler.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/MoveGUI.h"
#include "HelloWorld.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Preloader.h"
#include "ResMgr/ResMgr.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"

Game* game = nullptr;

namespace {
constexpr const char* kIntroMusic = "sound/music/music_introduction.mp3";
constexpr float kReconnectDelay = 5.0f;
}  // namespace

Game::Game() {
    wireLowerLayers();
    // These globals start empty for a new session; initLayer and initData fill them.
    layerMgr = nullptr;
    resMgr = nullptr;
    // Seeds the drand48 family, so its draws differ between runs started in different seconds.
    srand48(static_cast<long>(time(nullptr)));
    ownUtility = std::make_unique<Utility>();
    utility = ownUtility.get();
}

Game::~Game() {
    discardPendingActions();
    delete world;
    world = nullptr;
    delete mineMapWorld;
    mineMapWorld = nullptr;
    delete clientListener;
    clientListener = nullptr;
    // If a newer Game has already put its own utility in the global, that pointer must survive
    // this destructor. The object itself is freed after the body, so the global still points to it
    // while the worlds are deleted.
    if (utility == ownUtility.get()) utility = nullptr;
}

void Game::initLayer() {
    layerMgr = new LayerMgr();
    layerMgr->addLayers(myScene);
    guiMgr = new GUIMgr();
}

void Game::createPreloader() {
    CSound* sound = CSound::shared();
    sound->loadListEffect();
    sound->preloadMusic(kIntroMusic);
    sound->playMusic(kIntroMusic, true);
    initData();
    // Needs initLayer to have run, as the layer manager is used unchecked.
    preloader.creatPreload(layerMgr->getLayerByIndex(5));
}

void Game::initData() {
    // Each start and finish pair times one step; they follow one another and are not nested.
    utility->startCheckTime();
    resMgr = new ResMgr();
    utility->finishCheckTime("ResMgr");
    utility->startCheckTime();
    config = new Config();
    config->readAllConfig();
    utility->finishCheckTime("Config");
    objectPoolMgr = new ObjectPoolMgr();
    clientListener = new GameClientListener();
}

void Game::initObject() {
    // The world's existence is what lets updateTime past its early return, so from here on frames
    // reach managers that may not be made yet; hence the null checks there.
    world = new GameWorld();
    utility->startCheckTime();
    animationMgr = new FlashAnimationMgr();
    animationMgr->loadData();
    animationMgr->loadGuiData();
    utility->finishCheckTime("loadAnimation1");
    dataMgr = new DataMgr();
    mineMapWorld = new MineMapWorld();
    guiMgr->initGUI();
    friendMgr = new FriendMgr();
    giftCodeMgr = new GiftCodeMgr();
    inputHandler = InputHandler::create();
    layerMgr->getLayerByIndex(2)->addChild(inputHandler);
    effMgr = new EffectMgr();
    npcOrderMgr = new NpcOrderMgr();
    utility->startCheckTime();
    tutorialMgr = new TutorialMgr();
    tutorialMgr->readConfigTut();
    world->startCreateNPC();
    utility->finishCheckTime("TutorialMgr NPC");
    debugMsgNetwork = new DebugMsgNetwork();
    editMap.start();
}

void Game::initGraphics() {
    utility->startCheckTime();
    guiMgr->moveGui->initAnimation();
    utility->finishCheckTime("CSound");
}

void Game::doneLoadContentGame() {}

void Game::updateTime(float dt) {
    // Time gathers even without a world. After 3 s of such frames, the first frame with a world
    // counts one second and drops the rest.
    secondAccumulator += dt;
    if (!world) return;
    world->updateTime(dt);
    if (guiMgr) guiMgr->onUpdate(dt);
    // With frames of 0.3 s the sum first passes the limit at 1.2, on the fourth frame, and starts
    // again from zero.
    if (secondAccumulator >= 1.0f) {
        // At most one game-clock second per frame; the remainder is dropped.
        ++currentTime;
        if (npcOrderMgr) npcOrderMgr->updateTime();
        if (mineMapWorld) mineMapWorld->updateTime(dt);
        if (tutorialMgr) tutorialMgr->updateTime();
        secondAccumulator = 0.0f;
        // Guild and honey wait for the farm's data and then run on the second's tick, not on each
        // frame.
        if (farmLoaded) {
            GuildMgr::share()->updateTime(dt);
            HoneyObjectMgr::shared()->updateTime(dt);
        }
    }
    if (reconnectArmed) {
        reconnectTimer += dt;
        if (reconnectTimer > kReconnectDelay) {
            reconnectTimer = 0.0f;
            // Disarmed before the call, so that an arming made while reconnect() runs stays in
            // force.
            reconnectArmed = false;
            reconnect();
        }
    }
    if (effMgr) effMgr->updateTime(dt);
    if (inputHandler) inputHandler->updateTime(dt);
    SpinCar::share()->update(dt);
    ZavaNpcObject::share()->update(dt);
    FishingObject::share()->updateTime(dt);
    ChatMgr::share()->updateTime(dt);
    SellOffItemMgr::share()->updateTime(dt);
    AutoPlayObject::share()->updateTime(dt);
    if (NoelEventMgr::exists()) NoelEventMgr::shared()->updateTime(dt);
}

void Game::updateGameBySecond() {
    // Independent of the accumulator in updateTime: this loop does not advance the game clock and
    // needs no world.
    if (guiMgr) guiMgr->onUpdateBySecond();
    VereDazManager::share()->updateBySecond();
}

void Game::startReconnect() {
    if (!SocketClientMgr::shared()->getQelClient()->isDoConnection()) return;
    // Calling again restarts the wait: armed at 0 s and again at 3 s, the attempt comes just after
    // 8 s, not 5. The countdown moves only in updateTime, so it stands still without a world.
    reconnectTimer = 0.0f;
    reconnectArmed = true;
}

bool Game::isMyFarm() {
    // Before the data manager exists the answer is false.
    return dataMgr && dataMgr->isMyFarm();
}
