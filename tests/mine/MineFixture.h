#pragma once
// The mine map in the home market: the session object with the farm world, the mine world on layer 0,
// every screen, the effects and the shipped tables and animations, and the game client connected to a
// frame server that records every request. Maps are fed to the world as the server's 7005 answers.
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/ObjectPoolMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/MoveGUI.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"
#include "Preloader.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/UserInfo.h"
#include "Utility/Utility.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "farmload/FarmBytes.h"
#include "server/standin/FrameServer.h"
#include "server/standin/MineScenario.h"
#include "server/standin/Wire.h"
#include "support/GuiPacks.h"
#include "support/MapFixture.h"
#include "support/NetworkFixture.h"
#include "support/ServerRequests.h"

namespace minetest {

using standin::Bytes;
using Board = standin::MineScenario::Board;
using PlayerMine = standin::MineScenario::PlayerMine;

constexpr long long kNow = 1700000000;

// A payload of the client's kind: the reply header, then the body.
inline Bytes payload(int command, const Bytes& body, int error = 0) {
    Bytes out = farmtest::ReplyBuilder(command, error).bytes();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A small board written cell by cell: every cell of the text is one character, rows from the top
// (the highest y) down; '#' wall, '.' floor, 's' soil with 3 hits, 'S' soil with 10 hits, 'm' a monster
// wanting 2 wheat, 'c' a chest of 50 gold, 'e' the entrance (floor).
inline Board boardOf(const std::vector<std::string>& rows) {
    Board b;
    b.height = static_cast<int>(rows.size());
    b.width = b.height ? static_cast<int>(rows[0].size()) : 0;
    b.cells.resize(static_cast<size_t>(b.width * b.height));
    for (int row = 0; row < b.height; ++row)
        for (int x = 0; x < b.width; ++x) {
            const int y = b.height - 1 - row;
            standin::MineScenario::Cell& c = *b.at(x, y);
            switch (rows[static_cast<size_t>(row)][static_cast<size_t>(x)]) {
                case '.':
                    c = {1, 0, 0};
                    break;
                case 'e':
                    c = {1, 0, 0};
                    b.entranceX = x;
                    b.entranceY = y;
                    break;
                case 's':
                    c = {2, 0, 3};
                    break;
                case 'S':
                    c = {3, 0, 10};
                    break;
                case 'm':
                    c = {7, 0, 2};
                    b.monsters.push_back({x, y, "crop_wheat", false});
                    break;
                case 'c':
                    c = {12, 0, 1};
                    b.chests.push_back({x, y, {{"gold", 50}}, false});
                    break;
                default:
                    c = {0, 0, 0};
                    break;
            }
        }
    return b;
}

// A current map of that board as the server's data answer would carry it.
inline PlayerMine currentMap(const Board& board, int tutorialStep = 9, int pickaxes = 20) {
    PlayerMine mine;
    mine.gateBuildSince = 0;
    mine.departure = kNow + 3600;
    mine.board = board;
    mine.tutorialStep = tutorialStep;
    mine.pickaxes = pickaxes;
    return mine;
}

class MineTest : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        game = new Game();
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        config = new Config();
        config->readAllConfig();
        testsupport::addGuiPacks();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        animationMgr->loadGuiData();
        dataMgr = new DataMgr();
        objectPoolMgr = new ObjectPoolMgr();
        game->clientListener = new GameClientListener();
        game->world = new GameWorld();
        game->mineMapWorld = new MineMapWorld();
        mine = game->mineMapWorld;
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        guiMgr->moveGui->setVisible(false);
        effMgr = new EffectMgr();
        preloader.setVisible(false);
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = kNow;
        dataMgr->getMyInfo()->addLevel(45 - dataMgr->getMyInfo()->getLevel());
        dataMgr->getInventory()->setLevelWare(3);
        dataMgr->getInventory()->setLevelSilo(3);
        step();
    }
    void TearDown() override {
        // Reward flights and drops free themselves when they land; the last frames run while the
        // connection still stands, as the game's do.
        for (int i = 0; i < 400; ++i) frame();
        SocketClientMgr::destroyInstance();
        server.stop();
        delete guiMgr;
        guiMgr = nullptr;
        effMgr->release();
        effMgr = nullptr;
        delete game;
        game = nullptr;
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete dataMgr;
        dataMgr = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        delete layerMgr;
        layerMgr = nullptr;
        ConfigBuild::LANGUAGE_VERSION = market;
        MapFixture::TearDown();
    }

    // One frame of the game loop.
    void frame(float dt = 0.025f) {
        game->updateTime(dt);
        step(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The world's once-a-second tick after the clock has moved on.
    void tick(long long seconds = 1) {
        game->currentTime += seconds;
        mine->updateTime(0.025f);
    }

    // Offers a reply to the world as the dispatcher does.
    // Map data answers the game's request for it: one the case did not send is sent, and waited for
    // at the server, so that what the case counts there next is its own.
    void askForMapData(int command) {
        if (command != cmd::kGetDataMineMap || mine->awaitsMapData()) return;
        const size_t asked = server.requestsFor(command).size();
        mine->sendGetDataMineMap(false, false);
        testsupport::sent(server, command, asked + 1);
    }
    // A reply as the dispatcher offers it.
    bool offer(int command, const Bytes& body, int error = 0) {
        askForMapData(command);
        const Bytes p = payload(command, body, error);
        return mine->onListenerNetwork(command, reinterpret_cast<const char*>(p.data()),
                                       static_cast<int>(p.size()));
    }
    // Hands a reply to the dispatcher as the network client would.
    void deliver(int command, const Bytes& body, int error = 0) {
        askForMapData(command);
        const Bytes p = payload(command, body, error);
        std::vector<char> bytes(p.begin(), p.end());
        CPacket packet(bytes.data(), static_cast<int>(bytes.size()));
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        game->clientListener->onReceived(&packet);
    }
    // A map as the server's data answer, received and then applied as at the entry into the mine.
    void applyMap(const PlayerMine& data) {
        ASSERT_TRUE(offer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(data)));
        game->initMineMap();
    }
    void applyBoard(const std::vector<std::string>& rows, int tutorialStep = 9) {
        applyMap(currentMap(boardOf(rows), tutorialStep));
    }

    // Bodies of the requests the server received for a command, waiting for `count` of them.
    std::vector<Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    // Requests of a command once everything sent before has reached the server: a request no feature
    // sends goes last, and once it is seen all that came before has arrived.
    size_t countSent(int command) {
        testsupport::flushRequests(server, kMarker, true);
        return server.requestsFor(command).size();
    }
    static constexpr int kMarker = 30997;

    GridContainer* cell(int x, int y) { return mine->getGridAt(x, y); }
    MineGridItem* record(int x, int y) { return mine->getGridItem(x, y); }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }

    standin::FrameServer server;
    MineMapWorld* mine = nullptr;
    int market = 1;
};

}  // namespace minetest
