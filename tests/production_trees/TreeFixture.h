#pragma once
// The farm world with the shipped tables and animations, a server that records what the client sends,
// and fruit trees placed as the farm load places them.
#include <chrono>
#include <thread>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Production/Contract.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/net/FruitGroup.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/ConfigBuild.h"
#include "server/standin/FrameServer.h"
#include "support/AchievementSeed.h"
#include "support/ServerRequests.h"
#include "world/WorldFixture.h"

class TreeFixture : public WorldFixture {
  protected:
    // A present-day game clock: a float would hold it only to the nearest 128 s.
    static constexpr long long kNow = 1798761600LL + 37;

    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();
        dataMgr->getInventory()->setLevelSilo(1);
        dataMgr->getInventory()->setLevelWare(1);
        game->currentTime = kNow;
        ConfigBuild::LANGUAGE_VERSION = 0;
        testsupport::seedAchievements();
        ASSERT_TRUE(testsupport::startAndConnect(server));
    }
    void TearDown() override {
        game->discardPendingActions();
        SocketClientMgr::destroyInstance();
        server.stop();
        AchivementMgr::destroyInstance();
        WorldFixture::TearDown();
        ConfigBuild::LANGUAGE_VERSION = 0;
    }

    // A tree loaded from a farm-load record: server id, growth start, stage and groups.
    FruitTree* loadTree(const std::string& id, float x, float y, int autoId, long long start, int stage,
                        int groups = 4) {
        auto* tree = dynamic_cast<FruitTree*>(world->createModel(ModelKind::FruitTree, id));
        if (!tree) return nullptr;
        tree->setPosLogic(eng::Point(x, y));
        tree->setPostionFromLogicPos(eng::Point(x, y));
        tree->setAutoId(autoId);
        if (!world->addModel(tree)) return nullptr;
        tree->initFruitGrow(start, stage);
        tree->setHasRevive(false);
        tree->setListFruitGroup(std::vector<FruitGroup>(groups));
        return tree;
    }
    // A ripe tree: the farm load's negative start.
    FruitTree* ripeTree(int stage, int groups = 4, const std::string& id = "fruit_apple") {
        return loadTree(id, 4, 4, 57, -1, stage, groups);
    }

    // Off the map and into the pool, as a farm switch does it.
    void discard(FruitTree* tree) {
        tree->clean();
        world->removeModel(tree);
    }

    // Whether a bone of the tree's animation is shown.
    static bool boneShown(FruitTree* tree, const std::string& name) {
        qel::Bone* bone = tree->getAnimation()->getBone(name);
        return bone && bone->isVisible();
    }
    static std::string playing(FruitTree* tree) { return tree->getAnimation()->getCurrentAnimationId(); }

    // The middle of a bone in the tree's node coordinates, once the bones have been laid out.
    static eng::Point boneCentre(FruitTree* tree, const std::string& name) {
        QELAnimation* node = tree->getAnimation();
        node->draw(nullptr, eng::AffineTransform::identity());
        return node->getPosition() + node->getBone(name)->getCenterPoint();
    }

    // Game-clock seconds pass, one tree update per second.
    void passSeconds(FruitTree* tree, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++game->currentTime;
            tree->updateTime(1.0f);
        }
    }
    // Long enough for a one-off action to end (an animation off the drawn view is not advanced by
    // the frames, so the test moves the armature itself).
    static void playOut(FruitTree* tree) {
        for (int i = 0; i < 60; ++i) tree->getAnimation()->getArmature()->advanceTime(0.025f);
    }

    int stock(const std::string& id) { return dataMgr->getInventory()->getNumByType(id); }

    // Waits a bounded time for the server to have that many requests of the command.
    std::vector<standin::Request> requestsFor(int command, size_t count) {
        server.waitForCommand(command, count);
        return server.requestsFor(command);
    }

    standin::FrameServer server;
};
