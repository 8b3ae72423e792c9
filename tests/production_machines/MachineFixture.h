#pragma once
// The farm world with production tables of the tests' own (the shipped tables with the machine and
// product tables replaced), the animation manager, the effects, the miss-item dialog and the machine
// queue window, and the game client connected to a frame server that records every request.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Product.h"
#include "Game/Production/Machine.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/Config.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/AchievementSeed.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace machinetest {

// Levels 1 to 6: the feed mill cuts 10 percent per level; the bakery's bonuses stop at level 4.
inline const char* kMachineTable =
    "id,width,height,productUnlock,soundTap,initQueueSize,firstExpand,expandInc,instantBuild,buildTime,"
    "nameIconShop,requirementLevel1,requirementLevel2,requirementLevel3,requirementLevel4,requirementLevel5,"
    "requirementLevel6,rewardLevel1,rewardLevel2,rewardLevel3,rewardLevel4,rewardLevel5,rewardLevel6,"
    "quickLevel1,quickLevel2,quickLevel3,quickLevel4,quickLevel5,quickLevel6\n"
    "string,int,int,string,string,int,int,int,int,int,string,string,string,string,string,string,string,"
    "string,string,string,string,string,string,int,int,int,int,int,int\n"
    "feed_mill,3,2,food_chicken:1;food_slow:1;food_late:9;food_ticket:1;food_lost:1,mill_tap,2,5,3,5,600,"
    "guiShop/feed_mill.png,tool_screw:3,tool_screw:4,tool_screw:5,tool_screw:6,tool_screw:7,tool_screw:8,"
    "time:10,time:10,time:10,time:10,time:10,time:10,10,10,10,10,10,10\n"
    "bakery,3,3,product_bread:1,farm_click_dirt,3,5,3,5,60,guiShop/bakery.png,tool_nail:2,x,,,,,"
    "time:10,gold:5,time:5,exp:3,,time:50,0,8,0,0,0,0\n"
    "mini_dairy,2,2,product_cheese:1,farm_click_dirt,2,5,3,5,60,guiShop/dairy.png,,,,,,,"
    "time:10,,,,,,0,0,0,0,0,0\n"
    "smelter,3,3,product_bar:1,farm_click_dirt,2,5,3,5,60,guiShop/smelter.png,tool_nail:1,tool_nail:1,"
    "tool_nail:1,tool_nail:1,tool_nail:1,tool_nail:1,time:20,time:20,time:20,time:20,time:20,time:20,"
    "4,4,4,4,4,4\n"
    "greedy,6,6,product_bread:1,farm_click_dirt,2,5,3,5,60,,,,,,,,time:60,time:60,,,,,0,0,0,0,0,0\n";

inline const char* kProductTable =
    "id,time,requirement,outputNum,expCollect,instantPrice,rPrice,level,processingMachine,maxPrice\n"
    "string,int,string,int,int,int,int,int,string,int\n"
    "food_chicken,60,crop_wheat:1,3,2,10,1,1,feed_mill,10\n"
    "food_slow,100,crop_corn:1,2,1,10,1,1,feed_mill,10\n"
    "food_late,60,crop_wheat:1,3,1,10,1,9,feed_mill,10\n"
    "food_ticket,60,ticket_animal_1:1,1,1,10,1,1,feed_mill,10\n"
    "product_bread,100,crop_wheat:1,1,3,10,3,1,bakery,40\n"
    "product_cheese,61,good_milk:1,1,8,6,6,1,mini_dairy,80\n"
    "product_bar,100,tool_nail:1,1,1,6,6,1,smelter,80\n";

class MachineTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        effMgr = new EffectMgr();
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        testsupport::addGuiPacks();
        guiMgr->infoItemMiss = new GUIInfoItemMiss();
        guiMgr->infoItemMiss->initWithParent(3, true);
        guiMgr->contextMachine = new ContextMachine();
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = 1000;
        testsupport::seedAchievements();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        delete guiMgr->contextMachine;
        delete guiMgr->infoItemMiss;
        guiMgr->contextMachine = nullptr;
        guiMgr->infoItemMiss = nullptr;
        // A reward flight frees itself when it lands.
        if (effMgr) frames(120);
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        WorldFixture::TearDown();
        delete config;
        config = nullptr;
        std::filesystem::remove_all(root);
    }

    // The shipped tables with the tests' machine and product tables, loaded as the game loads them.
    void loadTables() {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const std::string shippedRoot = files.getResourceRoot();
        const std::vector<std::string> shippedPaths = files.getSearchPaths();
        root = std::filesystem::temp_directory_path() /
               ("farm_machines_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        const char* assets = std::getenv("FARM_ASSETS");
        std::filesystem::copy(std::filesystem::path(assets ? assets : FARM_TEST_ASSETS) / "common" / "config",
                              root / "config", std::filesystem::copy_options::recursive);
        std::ofstream(root / "config" / "machineConfig.csv", std::ios::binary | std::ios::trunc)
            << kMachineTable;
        std::ofstream(root / "config" / "productConfig.csv", std::ios::binary | std::ios::trunc)
            << kProductTable;
        files.setResourceRoot(root.string());
        files.setSearchPaths({});
        config = new Config();
        config->readAllConfig();
        files.setResourceRoot(shippedRoot);
        files.setSearchPaths(shippedPaths);
    }

    // A machine of the farm load: built (or building since `builtSince`), on its tile, in the world.
    Machine* load(const std::string& id, long long builtSince = 0, float x = 10, float y = 10,
                  int autoId = 77) {
        auto* machine = dynamic_cast<Machine*>(world->createModel(ModelKind::Machine, id));
        if (!machine) return nullptr;
        machine->setBuiltSince(builtSince);
        machine->setPosLogic(eng::Point(x, y));
        machine->setPostionFromLogicPos(eng::Point(x, y));
        machine->setAutoId(autoId);
        machine->setQueueCapacity(config->getSizeInitQueueMachine(id));
        return world->addModel(machine) ? machine : nullptr;
    }
    static Product* product(const std::string& id) {
        Product* p = Product::create();
        p->init(1000, id);
        return p;
    }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }
    // Frames of the world at the current game clock.
    void frames(int n = 1, float dt = 0.025f) {
        for (int i = 0; i < n; ++i) {
            effMgr->updateTime(dt);
            world->updateTime(dt);
            step(dt);
        }
    }
    // The bodies the server received for a command, waiting for `count` of them.
    std::vector<standin::Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }

    // From here on the server's replies reach the game's dispatcher, as in the game.
    void routeReplies() { SocketClientMgr::shared()->getQelClient()->setListener(&dispatcher); }

    std::filesystem::path root;
    standin::FrameServer server;
    GameClientListener dispatcher;
};

}  // namespace machinetest
