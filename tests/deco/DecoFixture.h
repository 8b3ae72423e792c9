#pragma once
// The farm world with the shipped tables (or the tests' own decoration tables), the animation manager
// and the effects, the context windows and the text popup, and the game client connected to a frame
// server that records every request. Decorations are placed as the farm load places them.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/DecoObject.h"
#include "Game/Hud/GUITextInfo.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace decotest {

using standin::Bytes;
using standin::WireWriter;

constexpr long long kNow = 100000;

class DecoTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_0.plist");
        testsupport::addGuiPacks();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("animation/falling.plist");
        loadTables();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        effMgr = new EffectMgr();
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        guiMgr->textInfo = new GUITextInfo();
        guiMgr->textInfo->initWithParent(3, true);
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = kNow;
        dataMgr->getInventory()->setLevelSilo(1);
        dataMgr->getInventory()->setLevelWare(1);
        mgr = DecoMgr::shared();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        world->clean();
        DecoMgr::shared()->destroy();
        AchivementMgr::destroyInstance();
        delete guiMgr->textInfo;
        guiMgr->textInfo = nullptr;
        guiMgr->contextMgr.reset();
        if (effMgr) frames(120);  // a reward flight frees itself when it lands
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    // The shipped tables with some decoration tables replaced (file name under config/ -> text); the
    // decoration manager is made again from them.
    void useTables(const std::map<std::string, std::string>& replaced) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const std::string shippedRoot = files.getResourceRoot();
        const std::vector<std::string> shippedPaths = files.getSearchPaths();
        root = std::filesystem::temp_directory_path() /
               ("farm_deco_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "animation");
        const char* assets = std::getenv("FARM_ASSETS");
        const std::filesystem::path common =
            std::filesystem::path(assets ? assets : FARM_TEST_ASSETS) / "common";
        std::filesystem::copy(common / "config", root / "config", std::filesystem::copy_options::recursive);
        std::filesystem::copy(common / "animation" / "config", root / "animation" / "config",
                              std::filesystem::copy_options::recursive);
        for (const auto& [file, text] : replaced) {
            if (text.empty()) {
                std::filesystem::remove(root / "config" / file);
            } else {
                std::ofstream(root / "config" / file, std::ios::binary | std::ios::trunc) << text;
            }
        }
        files.setResourceRoot(root.string());
        files.setSearchPaths({});
        delete config;
        config = new Config();
        config->readAllConfig();
        ownsConfig = true;
        DecoMgr::shared()->destroy();
        mgr = DecoMgr::shared();
        files.setResourceRoot(shippedRoot);
        files.setSearchPaths(shippedPaths);
    }

    // The records placed as the farm load places a 15001 reply's list.
    void load(const std::vector<DecoObject>& records, const std::map<int, long long>& starts = {}) {
        game->initDecoData(records, starts);
    }
    static DecoObject record(const std::string& type, int x, int y, int autoId, bool rotated = false) {
        DecoObject r;
        r.typeId = type;
        r.x = x;
        r.y = y;
        r.autoId = autoId;
        r.rotated = rotated;
        return r;
    }
    Model* at(float x, float y) const { return world->getModelByPosLogic(eng::Point(x, y), false); }
    DecoItem* decoAt(float x, float y) const { return dynamic_cast<DecoItem*>(at(x, y)); }
    DecoFence* fenceAt(float x, float y) const { return dynamic_cast<DecoFence*>(at(x, y)); }

    // A reply of the server as the dispatcher receives it.
    void deliver(int command, int error, const Bytes& body) {
        const std::vector<char> payload = testsupport::replyPayload(command, error, body);
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        packet.parseHeader();
        GameClientListener dispatcher;
        dispatcher.onReceived(&packet);
    }

    // Frames of the world at the current game clock.
    void frames(int n = 1, float dt = 0.025f) {
        for (int i = 0; i < n; ++i) {
            effMgr->updateTime(dt);
            world->updateTime(dt);
            step(dt);
        }
    }
    // The bodies the server received for a command, waiting for `count` of them.
    std::vector<Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    // Waits until every request sent so far has reached the server: the connection keeps their order,
    // so a marker request sent now arrives after them. Checks that something was not sent follow it.
    void settle() { EXPECT_TRUE(testsupport::flushRequests(server, kMarker, true)); }
    static constexpr int kMarker = 30999;

    DecoMgr* mgr = nullptr;
    std::filesystem::path root;
    standin::FrameServer server;
};

}  // namespace decotest
