// The beehive popup with its ruby fill, the bush-flower popup, the beehive tree's context with the
// honey bag and the upgrade button, the upgrade screen, and the refused honey replies that give back
// what their actions took.
#include "Animation/FlashAnimationMgr.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/Honey/ProgressBushFlower.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "HoneyFixture.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/touch/Touch.h"
#include "support/Replies.h"

namespace {

constexpr int kTree = 901;

// Adds the honey windows, the context manager and the animation manager to the honey fixture. The
// code under test finds the windows through guiMgr, while this class keeps its own list of them
// and deletes them itself.
class HoneyScreens : public HoneyFixture {
  protected:
    void SetUp() override {
        // Comes first, since the lines below already use the guiMgr that the base fixture
        // provides.
        HoneyFixture::SetUp();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        make(guiMgr->progressbarBeehive, false);
        make(guiMgr->progressBushFlower, false);
        make(guiMgr->contextBeehiveTree, false);
        make(guiMgr->upgradeBeehive, true);
        step();
    }
    void TearDown() override {
        // The windows are deleted through the list, then the guiMgr pointers are cleared, so
        // nothing that runs during world->clean() or the base TearDown can reach a deleted window
        // through them.
        for (BaseGUI* window : windows) delete window;
        guiMgr->progressbarBeehive = nullptr;
        guiMgr->progressBushFlower = nullptr;
        guiMgr->contextBeehiveTree = nullptr;
        guiMgr->upgradeBeehive = nullptr;
        guiMgr->contextMgr.reset();
        world->clean();
        HoneyFixture::TearDown();
        // Deleted after the map has been cleaned and the base fixture torn down, so the animation
        // manager still exists while their objects go away.
        delete animationMgr;
        animationMgr = nullptr;
    }
    // Takes the guiMgr pointer by reference, so the new window is already in its place when
    // initWithParent() runs. Window must derive from BaseGUI, as the list stores it under that
    // type.
    template <class Window>
    void make(Window*& member, bool fog) {
        member = new Window();
        member->initWithParent(2, fog);
        windows.push_back(member);
    }
    // Looks the tree up on each call, so a test that sends a second tree reply sees the state
    // after it. A tree reply must have come first: treeModel() and beehive() use the result
    // without a null check.
    BeehiveTreeObject* record() { return honey->getBeehiveTree(kTree); }
    BeehiveTreeModel* treeModel() { return record()->getBeehiveModel(); }
    BeehiveObject* beehive(int i) { return record()->getBeehiveObject(i); }
    int ruby() { return dataMgr->getMyInfo()->getXu(); }
    // A reply the server refused, as the dispatcher offers it.
    bool refused(int command) {
        // The 4 is the reply's error value, where an accepted reply carries 0. No body is passed,
        // so what is given back must come from what the client remembered when it acted.
        const std::vector<char> payload = testsupport::replyPayload(command, 4);
        return honey->onListenerNetwork(command, payload.data(), static_cast<int>(payload.size()));
    }
    // A missing label gives a text that fails the comparison readably instead of crashing the
    // test.
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }
    // A point of the tree model's space over the beehive's picture, near its bone.
    eng::Point overBeehive(int index) {
        // The pictures are laid out when they are drawn, on the screen.
        world->getMapLayer()->moveViewPointToCenter(treeModel()->getPosition());
        // 100 steps of 0.025 make 2.5 seconds of game time, enough for the map to settle on the
        // tree before the bone's position is read.
        for (int i = 0; i < 100; ++i) step(0.025f);
        const eng::Point bone = treeModel()->getPosBoneBeehive(index);
        // Tries points in steps of 4 around the bone, starting at the bone itself, and takes the
        // first one that the model's own hit test assigns to this beehive. It does not depend on
        // the exact shape of the picture that way.
        for (int dy = 0; dy <= 60; dy += 4)
            for (int dx = 0; dx <= 40; dx += 4)
                for (const eng::Point& d : {eng::Point(dx, -dy), eng::Point(-dx, -dy), eng::Point(dx, dy)})
                    if (treeModel()->checkOnTouchBeehive(bone + d) == index) return bone + d;
        // ADD_FAILURE marks the test as failed but lets it run on; the fatal ASSERT macros cannot
        // be used in a function that returns a value.
        ADD_FAILURE() << "no point over beehive " << index;
        return bone;
    }
    // A finger over the beehive's place on the screen.
    eng::Touch* fingerOnBeehive(int index) {
        // overBeehive() scrolls the map before it returns, so the conversion to screen space uses
        // the tree's final place.
        const eng::Point at = treeModel()->convertToWorldSpace(overBeehive(index));
        auto* touch = new eng::Touch(7);
        // The autorelease pool owns the touch, so callers pass it on and do not release it.
        touch->autorelease();
        touch->setTouchInfo(at, at);
        return touch;
    }

    std::vector<BaseGUI*> windows;
};

TEST_F(HoneyScreens, TheBeehivePopupFollowsTheNectarAndClosesWhenTheBeehiveIsFull) {
    // Four short of full: the three additions in the loop keep the popup open and the fourth fills
    // the beehive.
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{hive->nectarStore - 4, {}}}));
    ProgressbarBeehive* popup = guiMgr->progressbarBeehive;
    popup->initWithModelAction(treeModel(), 0);
    ASSERT_TRUE(popup->isVisible());
    const int store = hive->nectarStore;
    EXPECT_EQ(text(popup->getNectarLabel()), std::to_string(store - 4) + "/" + std::to_string(store));
    // The bar shows the filled share in percent; with a store of 10, a nectar of 6 would give 60.
    EXPECT_FLOAT_EQ(popup->getBar()->getCurrentPercent(), 100.0f * (store - 4) / store);
    EXPECT_EQ(text(popup->getNameLabel()), CCLocalizedString("beehive_tree_name", "beehive_tree_name"));
    EXPECT_EQ(text(popup->getPriceLabel()), std::to_string(beehive(0)->getRubiQuickFull()));
    // Bees bring nectar while it is open: it follows, and closes on the last one.
    for (int i = 3; i >= 1; --i) {
        honey->doAddNectarInBehive(0, kTree);
        EXPECT_EQ(text(popup->getNectarLabel()), std::to_string(store - i) + "/" + std::to_string(store));
    }
    EXPECT_TRUE(popup->isVisible());
    // The nectar reaches the store here, and the popup hides by itself; the test makes no call on
    // it in between.
    honey->doAddNectarInBehive(0, kTree);
    EXPECT_FALSE(popup->isVisible());
    // A tree being moved opens nothing.
    treeModel()->setState(2);
    popup->initWithModelAction(treeModel(), 0);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(HoneyScreens, TheRubyFillTakesThePriceAndARefusalGivesItBack) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{2, {}}}));
    ProgressbarBeehive* popup = guiMgr->progressbarBeehive;
    const int price = beehive(0)->getRubiQuickFull();
    // With a price of 0 the balance below would be negative and the refund could not be seen.
    ASSERT_GT(price, 0);
    // One ruby short, the closest balance that must still be turned down.
    dataMgr->getMyInfo()->setXu(price - 1);
    popup->initWithModelAction(treeModel(), 0);
    popup->onButtonRelease(ProgressbarBeehive::kRubyButton, nullptr);
    EXPECT_TRUE(popup->isVisible()) << "too little ruby: it stays open";
    EXPECT_EQ(ruby(), price - 1);
    dataMgr->getMyInfo()->setXu(price);
    popup->onButtonRelease(ProgressbarBeehive::kRubyButton, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(ruby(), 0);
    // One request in all, so the first press, which lacked a ruby, sent nothing.
    EXPECT_EQ(sent(cmd::kQuickFullNectar).size(), 1u);
    EXPECT_TRUE(refused(cmd::kQuickFullNectar));
    // The price was taken when the request went out, so the refusal has to put it back. The nectar
    // stays at 2, because the client does not fill the beehive before an accepted answer.
    EXPECT_EQ(ruby(), price);
    EXPECT_EQ(beehive(0)->getCurNectar(), 2);
}

TEST_F(HoneyScreens, TheFlowerPopupCountsTheBeesOnItAndClosesWhenTheyLeave) {
    reply(cmd::kBushFlowerData, flowerReply({{55, 0, 13, 10}}));
    BushFlowerObject* flower = honey->getBushFlower(55);
    // One interaction stands for one bee on the flower and gives the 1 in the label below.
    flower->doInteract();
    ProgressBushFlower* popup = guiMgr->progressBushFlower;
    popup->initWithModelAction(flower->getBushFlowerModel());
    ASSERT_TRUE(popup->isVisible());
    const int max = HoneyConfig::shared()->getBushFlowerConfig()->nectarMax;
    EXPECT_EQ(text(popup->getNectarLabel()), "1/" + std::to_string(max));
    EXPECT_TRUE(popup->isModelControlling(flower->getBushFlowerModel()));
    flower->doUnInteract();
    // The test refreshes the popup by hand instead of waiting for frames; this refresh finds no
    // bee left and hides it.
    popup->setTimeOnProgress();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(HoneyScreens, TheTreeContextOffersTheBagOnlyForAFullBeehiveAndTheBagCollectsIt) {
    // The two tests that collect honey set both storage levels first, since the product has to go
    // into the storage.
    dataMgr->getInventory()->setLevelSilo(1);
    dataMgr->getInventory()->setLevelWare(1);
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{3, {}}}));
    ContextBeehiveTree* context = guiMgr->contextBeehiveTree;
    // Opened through the context manager, which picks the beehive tree's context from the model it
    // is given.
    guiMgr->contextMgr->initWithModel(treeModel());
    ASSERT_TRUE(context->isVisible());
    BaseButton* bag = context->getBtnItemById("fruit_bag_nectar");
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(bag->isEnable());
    EXPECT_TRUE(context->getUpgradeButton()->getVisible());
    // The upgrade button opens the tree's upgrade screen.
    context->onButtonRelease(ContextBeehiveTree::kUpgradeButton, nullptr);
    EXPECT_TRUE(guiMgr->upgradeBeehive->isVisible());
    EXPECT_EQ(guiMgr->upgradeBeehive->getTree(), record());
    guiMgr->upgradeBeehive->hide();

    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{hive->nectarStore, {}}}));
    guiMgr->contextMgr->initWithModel(treeModel());
    // Looked up again because the context has just been set up anew, and the earlier pointer need
    // not be its current button.
    bag = context->getBtnItemById("fruit_bag_nectar");
    ASSERT_TRUE(bag->isEnable());
    const int honeyBefore = dataMgr->getNumItemInventory(hive->product);
    context->onButtonDrag(bag->id, fingerOnBeehive(0));
    // The beehive is emptied as soon as the bag passes over it, ahead of the server's answer.
    EXPECT_EQ(beehive(0)->getCurNectar(), 0);
    ASSERT_EQ(sent(cmd::kCollectHoney).size(), 1u);
    EXPECT_TRUE(reply(cmd::kCollectHoney, ints({0, kTree})));
    // A full beehive gives one product, whatever number of nectar it took to fill. The count is
    // compared with the one before, so the inventory need not start empty.
    EXPECT_EQ(dataMgr->getNumItemInventory(hive->product), honeyBefore + 1);
}

TEST_F(HoneyScreens, ARubyFillAnsweredWhileTheTreesWindowIsOpenLetsItsBagCollect) {
    dataMgr->getInventory()->setLevelSilo(1);
    dataMgr->getInventory()->setLevelWare(1);
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{3, {}}}));
    // Must cover the fill price, or the press below would send no request.
    dataMgr->getMyInfo()->setXu(50);
    // A tap on the tree opens its window and the beehive's popup together.
    ContextBeehiveTree* context = guiMgr->contextBeehiveTree;
    guiMgr->contextMgr->initWithModel(treeModel());
    guiMgr->progressbarBeehive->initWithModelAction(treeModel(), 0);
    BaseButton* bag = context->getBtnItemById(ContextBeehiveTree::kHoneyBag);
    ASSERT_NE(bag, nullptr);
    ASSERT_FALSE(bag->isEnable());
    guiMgr->progressbarBeehive->onButtonRelease(ProgressbarBeehive::kRubyButton, nullptr);
    ASSERT_EQ(sent(cmd::kQuickFullNectar).size(), 1u);
    EXPECT_TRUE(context->isVisible());
    EXPECT_FALSE(bag->isEnable()) << "the beehive is full only once the server says so";
    EXPECT_TRUE(reply(cmd::kQuickFullNectar, ints({0, kTree})));
    // The same button pointer as before, with no new initWithModel(): the reply has to refresh the
    // context that is already open.
    ASSERT_TRUE(bag->isEnable());
    context->onButtonDrag(bag->id, fingerOnBeehive(0));
    EXPECT_EQ(sent(cmd::kCollectHoney).size(), 1u);
    EXPECT_EQ(beehive(0)->getCurNectar(), 0);
    EXPECT_FALSE(bag->isEnable()) << "no full beehive is left to collect";
}

TEST_F(HoneyScreens, TheUpgradeScreenShowsTheLevelAndTheWayToTheNext) {
    GuiUpgradeBeehive* screen = guiMgr->upgradeBeehive;
    // The nectar total that opens level 1. The 12 in the reply below must stay under it, or the
    // screen would offer the plain upgrade in place of the ruby one.
    const int unlock = tree->getInfoLevel(1)->nectarUnlock;
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 12, {{0, {}}}));
    screen->showGui(record());
    ASSERT_TRUE(screen->isVisible());
    for (int i = 0; i < GuiUpgradeBeehive::kStars; ++i) {
        EXPECT_FALSE(screen->isStarLit(i)) << i;
        EXPECT_FALSE(screen->getSlot(i)->isEnable()) << i;
    }
    EXPECT_EQ(text(screen->getNectarLabel()),
              "12/" + std::to_string(unlock) + " " + CCLocalizedString("nectar_name", "nectar_name"));
    // 100 * 12 / unlock; an unlock of 48 would give 25 percent.
    EXPECT_FLOAT_EQ(screen->getBar()->getCurrentPercent(), 1200.0f / unlock);
    EXPECT_TRUE(screen->getRubyButton()->getVisible());
    EXPECT_FALSE(screen->getUpgradeButton()->getVisible());
    EXPECT_EQ(text(screen->getPriceLabel()), std::to_string(record()->getRubyUpgrade()));
    // Too little ruby: the payment screen's business; this screen stays.
    dataMgr->getMyInfo()->setXu(0);
    screen->onButtonRelease(GuiUpgradeBeehive::BTN_UPGRADE_RUBY, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(sent(cmd::kUpgradeBeehiveTree).empty());

    // Level 1 with exactly the nectar that level 2 asks for: reaching the amount is enough, and
    // the ruby button gives way to the plain one. The second beehive comes with the level.
    reply(cmd::kBeehiveTreeData,
          treeReply(kTree, 1, tree->getInfoLevel(2)->nectarUnlock, {{0, {}}, {0, {}}}));
    screen->showGui(record());
    // Star i is lit once the level is above i, so level 1 lights star 0 and leaves star 1 dark.
    EXPECT_TRUE(screen->isStarLit(0));
    EXPECT_FALSE(screen->isStarLit(1));
    EXPECT_TRUE(screen->getSlot(0)->isEnable());
    EXPECT_TRUE(screen->getUpgradeButton()->getVisible());
    EXPECT_FALSE(screen->getRubyButton()->getVisible());
    screen->onButtonRelease(GuiUpgradeBeehive::BTN_UPGRADE, nullptr);
    EXPECT_FALSE(screen->isVisible()) << "hidden once the upgrade is sent";

    // The top level, with four beehives. There is no next level to pay for or count towards, so
    // both buttons, the bar and the nectar label are gone and the intro says so.
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 3, 0, {{0, {}}, {0, {}}, {0, {}}, {0, {}}}));
    screen->showGui(record());
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(text(screen->getIntroLabel()),
              CCLocalizedString("text_full_level_machine", "text_full_level_machine"));
    EXPECT_FALSE(screen->getUpgradeButton()->getVisible());
    EXPECT_FALSE(screen->getRubyButton()->getVisible());
    EXPECT_FALSE(screen->getBar()->isVisible());
    EXPECT_FALSE(screen->getNectarLabel()->isVisible());
    for (int i = 0; i < GuiUpgradeBeehive::kStars; ++i) EXPECT_TRUE(screen->isStarLit(i));
}

TEST_F(HoneyScreens, ARefusedRubyUpgradeGivesTheRubyBackAndKeepsTheLevel) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, {}}}));
    const int price = record()->getRubyUpgrade();
    // Exactly the price, so the balance drops to 0 when the upgrade is sent and a refund of any
    // other size would show.
    dataMgr->getMyInfo()->setXu(price);
    honey->doUpgradeBeehiveTree(record());
    EXPECT_EQ(ruby(), 0);
    EXPECT_TRUE(refused(cmd::kUpgradeBeehiveTree));
    EXPECT_EQ(ruby(), price);
    EXPECT_EQ(record()->getLevel(), 0);
}

TEST_F(HoneyScreens, ARefusedBeeLeavesItsTreeAndItsPriceComesBack) {
    reply(cmd::kBeehiveTreeData, treeReply(kTree, 0, 0, {{0, {}}}));
    auto* bee = dynamic_cast<BeeModel*>(world->createModel(ModelKind::Bee, "bee"));
    ASSERT_NE(bee, nullptr);
    bee->onCreatWhenBuy();
    bee->setPosLogic(treeModel()->getPosLogic());
    // overBeehive() answers in the tree's space, while the bee's position is in its parent's, so
    // the point goes through world space. The bee must already have a parent here.
    bee->setPosition(bee->getParent()->convertToNodeSpace(treeModel()->convertToWorldSpace(overBeehive(0))));
    ASSERT_TRUE(world->canPlaceBee(bee));
    ASSERT_TRUE(world->addBee(bee));
    dataMgr->getMyInfo()->setGold(0);
    // Records what the bee cost, so the refusal knows what to return. With the gold at 0
    // beforehand, the 300 can come from nowhere else.
    honey->holdBeePrice({{"gold", 300}});
    bee->retain();  // to look at it once the map has let it go
    EXPECT_TRUE(refused(cmd::kPutBee));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), 300);
    EXPECT_TRUE(treeModel()->getBees().empty());
    // No parent means the bee has left the map as well as the tree's list of bees.
    EXPECT_EQ(bee->getParent(), nullptr);
    bee->release();
}

TEST_F(HoneyScreens, ABeeDroppedWhereNoTreeTakesItShowsTheRefusal) {
    auto* bee = dynamic_cast<BeeModel*>(world->createModel(ModelKind::Bee, "bee"));
    ASSERT_NE(bee, nullptr);
    bee->onCreatWhenBuy();
    bee->setPosLogic(eng::Point(3, 3));
    // canPlaceBee() is more than a query: when it says no, it also puts the refusal text on the
    // screen. No tree reply was sent in this test, so no tree can take the bee.
    EXPECT_FALSE(world->canPlaceBee(bee));
    std::vector<std::string> texts;
    for (eng::Node* child : layerMgr->getLayerByIndex(0)->getChildren())
        if (auto* label = dynamic_cast<LabelBM*>(child)) texts.push_back(label->getString());
    // Compares the whole list, so a second label on this layer would fail the test as much as a
    // missing one.
    EXPECT_EQ(texts, std::vector<std::string>{CCLocalizedString("Text_can_not_place", "Text_can_not_place")});
    // The bee was never added to a tree, so the test takes it off the map itself.
    bee->removeFromParent();
}

TEST_F(HoneyScreens, ARefusedCutGivesTheToolBack) {
    const std::string tool = HoneyConfig::shared()->getBushFlowerConfig()->toolCut;
    reply(cmd::kBushFlowerData, flowerReply({{55, 0, 12, 10}}));
    dataMgr->addItemInventory(tool, 1, false);
    honey->cutBussFlower(honey->getBushFlower(55)->getBushFlowerModel());
    // The tool is spent when the cut is sent, not when it is answered. The checks use absolute
    // counts, 0 and then 1, so the inventory must hold none of this tool at the start.
    EXPECT_EQ(dataMgr->getNumItemInventory(tool), 0);
    EXPECT_TRUE(refused(cmd::kCutBushFlower));
    EXPECT_EQ(dataMgr->getNumItemInventory(tool), 1);
}

}  // namespace
