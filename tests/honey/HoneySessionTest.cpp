// Honey played against the stand-in server's farm through the touch dispatch: a tap on the beehive tree
// opens the beehive's popup, whose ruby button fills it; the tree's context offers the honey bag,
// dragged over the full beehive to collect the honey into the storage; the context's upgrade button
// opens the upgrade screen, whose ruby button upgrades the tree.
#include "Game/Context/ContextMgr.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "server/standin/HoneyScenario.h"
#include "support/PlayerSession.h"

namespace {

constexpr int kTree = 900;

class HoneySession : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        std::string error;
        ASSERT_TRUE(
            honey.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        honey.install(server);
    }
    BeehiveTreeObject* tree() { return HoneyObjectMgr::shared()->getBeehiveTree(kTree); }
    BeehiveTreeModel* treeModel() { return tree() ? tree()->getBeehiveModel() : nullptr; }

    standin::HoneyScenario honey;
};

TEST_F(HoneySession, TheBeehiveIsFilledCollectedAndTheTreeUpgraded) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] { return treeModel() != nullptr; }));
    dataMgr->getInventory()->setLevelSilo(1);
    dataMgr->getInventory()->setLevelWare(1);
    dataMgr->getMyInfo()->setXu(30);
    const int store = HoneyConfig::shared()->getBeehiveConfig()->nectarStore;

    // The tap opens the beehive's popup; its ruby button fills the beehive with the server's answer.
    tapOn(treeModel());
    ProgressbarBeehive* popup = guiMgr->progressbarBeehive;
    ASSERT_TRUE(popup->isVisible());
    const int fill = tree()->getBeehiveObject(0)->getRubiQuickFull();
    tapOn(popup->getRubyButton());
    ASSERT_TRUE(waitFor([&] { return tree()->getBeehiveObject(0)->getCurNectar() == store; }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 30 - fill);

    // The tree's context offers the honey bag now; dragged over the beehive it collects the honey.
    guiMgr->contextMgr->hideAll();
    tapOn(treeModel());
    ContextBeehiveTree* context = guiMgr->contextBeehiveTree;
    ASSERT_TRUE(context->isVisible());
    BaseButton* bag = context->getBtnItemById("fruit_bag_nectar");
    ASSERT_TRUE(bag && bag->isEnable());
    const std::string product = HoneyConfig::shared()->getBeehiveConfig()->product;
    const int honeyBefore = dataMgr->getNumItemInventory(product);
    frames(100);  // the map scrolls the tree under the window
    const eng::Point from = bag->image->getParent()->convertToWorldSpace(bag->image->getPosition());
    eng::Point over;
    const eng::Point bone = treeModel()->getPosBoneBeehive(0);
    // A point well inside the beehive's picture: its neighbours are over it too.
    auto inside = [&](const eng::Point& p) {
        for (const eng::Point& d :
             {eng::Point(0, 0), eng::Point(2, 2), eng::Point(-2, -2), eng::Point(2, -2), eng::Point(-2, 2)})
            if (treeModel()->checkOnTouchBeehive(p + d) != 0) return false;
        return true;
    };
    for (int dy = 0; dy <= 36 && over == eng::Point(); dy += 4)
        for (int dx = -16; dx <= 20; dx += 4)
            if (inside(bone + eng::Point(dx, dy))) {
                over = treeModel()->convertToWorldSpace(bone + eng::Point(dx, dy));
                break;
            }
    ASSERT_NE(over, eng::Point());
    touches()->touchesBegan({{1, from}});
    touches()->touchesMoved({{1, (from + over) / 2}});
    touches()->touchesMoved({{1, over}});
    touches()->touchesEnded({{1, over}});
    ASSERT_TRUE(waitFor([&] { return dataMgr->getNumItemInventory(product) == honeyBefore + 1; }));
    EXPECT_EQ(tree()->getBeehiveObject(0)->getCurNectar(), 0);

    // The upgrade button of the context opens the upgrade screen; its ruby button upgrades the tree.
    tapOn(treeModel());
    ASSERT_TRUE(context->isVisible());
    tapOn(context->getUpgradeButton());
    GuiUpgradeBeehive* screen = guiMgr->upgradeBeehive;
    ASSERT_TRUE(screen->isVisible());
    ASSERT_TRUE(screen->getRubyButton()->getVisible());
    const int price = tree()->getRubyUpgrade();
    const int ruby = dataMgr->getMyInfo()->getXu();
    tapOn(screen->getRubyButton());
    ASSERT_TRUE(waitFor([&] { return tree()->getLevel() == 1; }));
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), ruby - price);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_NE(tree()->getBeehiveObject(1), nullptr);
}

}  // namespace
