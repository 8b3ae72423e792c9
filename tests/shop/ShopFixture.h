#pragma once
// The farm world with the shipped tables, the effects and a game client connected to a frame server
// that records every request; blank pictures of the shop, storage and lock screens' sizes.
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/FrameServer.h"
#include "server/standin/Wire.h"
#include "support/AchievementSeed.h"
#include "support/GuiPacks.h"
#include "support/NetworkFixture.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

namespace shoptest {

using standin::Bytes;
using standin::WireWriter;

class ShopTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        testsupport::addGuiPacks();
        addPictures();
        effMgr = new EffectMgr();
        ASSERT_TRUE(testsupport::startAndConnect(server));
        game->currentTime = 1000;
        testsupport::seedAchievements();
    }
    void TearDown() override {
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        if (effMgr) frames(120);  // reward flights free themselves when they land
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    static void addPictures() {
        struct Picture {
            const char* name;
            int w;
            int h;
        };
        static const Picture pictures[] = {
            {"guiShop/imageShopMarket.png", 400, 560},
            {"guiShop/btnTabShop1.png", 60, 80},
            {"guiShop/btnTabShop2.png", 60, 80},
            {"guiShop/btnTabShop3.png", 60, 80},
            {"guiShop/btnTabShop4.png", 60, 80},
            {"guiShop/btnTabShop5.png", 60, 80},
            {"guiShop/tab_deco/deco_slot.png", 360, 60},
            {"guiShop/tab_deco/btn_back.png", 40, 40},
            {"guiShop/tab_deco/btn_next.png", 40, 40},
            {"guiShop/iconNewItemShop.png", 30, 30},
            {"guiShop/imageIconGoldShop.png", 36, 36},  // the package's: rows place their icon by it
            {"guiInventory/imgBgInventory.png", 700, 500},
            {"guiInventory/imgArrowStore.png", 30, 30},
            {"guiInventory/btnCloseInventory.png", 50, 50},
            {"guiInventory/btnCheck.png", 80, 60},
            {"payment_gem/btn_base_gui.png", 160, 60},
            {"payment_gem/btn_add_item_gem_2.png", 80, 40},
            {"guiRoadShop/bg_input_text.png", 400, 60},
            {"bg/btn_bg_1.png", 120, 50},
            {"guiOrderTable/btnCloseInfo.png", 50, 50},
            {"guiSetting/btn_close.png", 50, 50},
        };
        for (const Picture& p : pictures) guitest::addFrame(p.name, p.w, p.h);
        for (const char* deco : {"deco_all", "deco_flower", "deco_vehicle", "deco_fences", "deco_special",
                                 "deco_gold", "deco_ruby", "deco_ticket"})
            guitest::addFrame(std::string("guiShop/tab_deco/") + deco + ".png", 45, 45);
    }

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
    // Lets anything in flight reach the server, then the commands it saw (keep-alives left out: the
    // client sends one on its own when the session clock says so).
    std::vector<int> commandsSeen() {
        EXPECT_TRUE(testsupport::flushRequests(server));
        std::vector<int> out;
        for (const auto& r : server.requests())
            if (r.commandId != testsupport::kMarker && r.commandId != kKeepAlive) out.push_back(r.commandId);
        return out;
    }
    // The floating texts on a screen layer, in the order they appeared.
    static std::vector<std::string> floating(int layer) {
        std::vector<std::string> out;
        eng::Node* parent = layerMgr->getLayerByIndex(layer);
        for (eng::Node* child : parent->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) out.push_back(label->getString());
        return out;
    }
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
    static void give(const std::string& item, int count) { dataMgr->addItemInventory(item, count, false); }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }

    // Hands a reply to the dispatcher as the network client would.
    void deliver(int command, int error, const Bytes& body = {}) {
        testsupport::deliverReply(dispatcher, command, error, body);
    }

    standin::FrameServer server;
    GameClientListener dispatcher;

  private:
    static constexpr int kKeepAlive = 50;
};

}  // namespace shoptest
