#pragma once
// The farm world with the shipped tables, the expansion popup on layer 2, the effects and a server
// that records what the client sends. The shipped land has two parts: "1", the strip y 24..31 for
// x -16..23, and "2", the strip x 24..31; a horizontal border piece stands at (0, 24) and a vertical
// one at (24, 0).
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/GuiExpansion.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"
#include "server/standin/FrameServer.h"
#include "support/AchievementSeed.h"
#include "support/GuiPacks.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

class ExpansionTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTables();
        testsupport::addGuiPacks();
        effMgr = new EffectMgr();
        guiMgr->expansion = new GuiExpansion();
        guiMgr->expansion->initWithParent(2, true);
        ASSERT_TRUE(testsupport::startAndConnect(server));
        mgr = ExpansionMgr::shared();
        setLevel(40);
        testsupport::seedAchievements();
    }
    void TearDown() override {
        delete guiMgr->expansion;
        guiMgr->expansion = nullptr;
        effMgr->release();
        effMgr = nullptr;
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        WorldFixture::TearDown();
    }

    UserInfo* me() { return dataMgr->getMyInfo(); }
    void setLevel(int level) { me()->addLevel(level - me()->getLevel()); }
    GuiExpansion* popup() { return guiMgr->expansion; }

    // A table file in the test's own folder.
    static std::string writeTable(const std::string& name, const std::string& rows) {
        std::ofstream(name, std::ios::binary) << rows;
        return name;
    }
    // Replaces the part table with these rows (after the header and type rows).
    void useParts(const std::string& rows) {
        mgr->loadPartData(writeTable(
            "part.csv", "part,countNeed,goldNeed,x,y,itemRequire\nstring,int,int,int,int,string\n" + rows));
    }
    void useLinks(const std::string& rows) {
        mgr->loadBoundData(writeTable("link.csv", "link_type,x,y,isVertical\nint,int,int,int\n" + rows));
    }

    // Every locked tile of the map window.
    std::vector<eng::Point> lockedTiles() const {
        std::vector<eng::Point> locked;
        for (int x = -16; x < 32; ++x)
            for (int y = -16; y < 32; ++y)
                if (mgr->isTileInExpansion(eng::Point(x, y))) locked.emplace_back(x, y);
        return locked;
    }
    size_t tileSpritesOnMap() const {
        eng::SpriteBatchNode* batch = mgr->getTileBatch();
        return batch ? batch->getChildrenCount() : 0;
    }

    // The screen point of a logic point of the map.
    eng::Point screenOf(float x, float y) const {
        return world->getMapLayer()->logicToScreen(eng::Point(x, y));
    }
    // One finger on the map, as the map's touch handler forwards it.
    void touchMap(const std::function<void(eng::TouchSet*)>& phase, const eng::Point& screen) {
        eng::Touch* touch = new eng::Touch(1);
        touch->setTouchInfo(screen, eng::Point(screen.x, 640 - screen.y));
        eng::TouchSet* set = eng::TouchSet::create();
        set->addObject(touch);
        touch->release();
        phase(set);
    }
    void began(const eng::Point& screen) {
        touchMap([this](eng::TouchSet* s) { mgr->ccTouchesBegan(s, nullptr); }, screen);
    }
    void moved(const eng::Point& screen) {
        touchMap([this](eng::TouchSet* s) { mgr->ccTouchesMoved(s, nullptr); }, screen);
    }
    void ended(const eng::Point& screen) {
        touchMap([this](eng::TouchSet* s) { mgr->ccTouchesEnded(s, nullptr); }, screen);
    }
    void tapMap(float x, float y) {
        began(screenOf(x, y));
        ended(screenOf(x, y));
    }

    // The floating texts on screen layer 0, oldest first.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            if (auto* label = dynamic_cast<LabelBM*>(node)) texts.push_back(label->getString());
            for (eng::Node* child : node->getChildren()) walk(child);
        };
        walk(layerMgr->getLayerByIndex(0));
        return texts;
    }

    standin::FrameServer server;
    ExpansionMgr* mgr = nullptr;
};
