// The machine upgrade screen: what it shows for the owned count, the two ways to pay, the upgrade it
// applies and sends, the smelters rising together, the star flight that blocks a second press, and
// the top level.
#include <memory>
#include <string>
#include <vector>

#include "Game/Production/GuiUpgradeMachine.h"
#include "Game/Production/UpgradeMachineBellowButton.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "LayerMgr.h"
#include "MachineFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

using standin::WireWriter;

// The screen under test is driven directly: a test gives items or rubies, refreshes the screen
// with a machine, presses a button by its number and then calls the listener method that the
// dialog would call. Button 1 pays with items, button 2 with rubies.
class UpgradeScreen : public machinetest::MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        screen = std::make_unique<GuiUpgradeMachine>();
        screen->initWithParent(2, true);
        step();
        mill = load("feed_mill");  // level 1 needs 3 tool_screw; 10 rubies for all of them
    }
    void TearDown() override {
        // The screen is destroyed first, while the world and the managers of the base fixture
        // still stand.
        screen.reset();
        MachineTest::TearDown();
    }
    GUIInfoItemMiss* dialog() { return guiMgr->infoItemMiss; }
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }

    std::unique_ptr<GuiUpgradeMachine> screen;
    Machine* mill = nullptr;
};

TEST_F(UpgradeScreen, TheButtonAndPriceFollowTheOwnedCount) {
    struct Case {
        int owned;
        bool rubyButton;
        int price;
        const char* count;
        float percent;
    };
    // The ruby price covers only the missing share and is rounded up: with 1 of 3 owned, 10 * 2 /
    // 3 = 6.67 becomes 7, and with 2 owned 3.33 becomes 4. The percent is rounded down (66) and
    // stops at 100, while the count text shows the full stock, as in 15/3.
    const Case cases[] = {
        {0, true, 10, "0/3", 0},   {1, true, 7, "1/3", 33},     {2, true, 4, "2/3", 66},
        {3, false, 0, "3/3", 100}, {15, false, 0, "15/3", 100},
    };
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // Only the difference to the previous case is given, so the cases must stand in rising
        // order of owned items: 0, 1, 1, 1 and 12 are added.
        give("tool_screw", c.owned - held);
        held = c.owned;
        screen->refreshWithMachine(mill);
        EXPECT_EQ(screen->getRubyButton()->getVisible(), c.rubyButton);
        EXPECT_EQ(screen->getItemButton()->getVisible(), !c.rubyButton);
        EXPECT_EQ(screen->getRubyPrice(), c.price);
        if (c.rubyButton) {
            EXPECT_EQ(text(screen->getPriceLabel()), std::to_string(c.price));
        }
        EXPECT_EQ(text(screen->getCountLabel()), c.count);
        EXPECT_FLOAT_EQ(screen->getProgressBar()->getCurrentPercent(), c.percent);
        EXPECT_FALSE(screen->getMaxLevelLabel()->isVisible());
    }
    EXPECT_EQ(screen->getRequiredItem(), "tool_screw");
    EXPECT_EQ(screen->getRequiredCount(), 3);
}

TEST_F(UpgradeScreen, WithEnoughItemsTheUpgradeTakesExactlyTheRequirement) {
    give("tool_screw", 15);
    screen->refreshWithMachine(mill);
    // The press only opens the yes/no dialog with the screen as its listener; the upgrade is
    // applied by the confirmation that follows.
    screen->onButtonRelease(1, nullptr);
    EXPECT_EQ(dialog()->getListener(), screen.get());
    EXPECT_EQ(dialog()->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    screen->onDoLassItemListener({});
    EXPECT_EQ(stock("tool_screw"), 12);
    // The level rises on the machine and on the screen at once, without waiting for an answer from
    // the server.
    EXPECT_EQ(mill->getUpgradeLevel(), 1);
    EXPECT_EQ(screen->getLevel(), 1);
    EXPECT_TRUE(screen->isBusy());

    // The flight ends on the new star after 1.6 s, and the screen shows the next level. (The request
    // is looked at afterwards: waiting for it steps frames, as many as the machine's load takes.)
    frames(60);
    EXPECT_TRUE(screen->isBusy());
    // Sixty frames end before the flight does and ten more pass its end, so the two checks enclose
    // the moment when the screen becomes free.
    frames(10);
    EXPECT_FALSE(screen->isBusy());
    // The body is the way of paying, 0 for items, followed by the machine's id; 77 is the id load
    // gives when none is passed.
    EXPECT_EQ(sent(cmd::kUpgradeMachine), std::vector<standin::Bytes>{WireWriter().u8(0).i32(77).bytes()});
    EXPECT_TRUE(screen->getEarnedStar(0)->getVisible());
    EXPECT_FALSE(screen->getEarnedStar(1)->getVisible());
    EXPECT_EQ(screen->getRequiredCount(), 4);
    // Once the flight is over the star slots must be null, so that no pointer to a removed star is
    // kept.
    for (int k = 0; k < GuiUpgradeMachine::kFlyingStars; ++k) EXPECT_EQ(screen->getFlyingStar(k), nullptr);
}

TEST_F(UpgradeScreen, PayingTheShortfallUsesEveryOwnedUnitAndTheRubies) {
    give("tool_screw", 1);
    dataMgr->getMyInfo()->setXu(20);
    screen->refreshWithMachine(mill);
    screen->onButtonRelease(2, nullptr);
    EXPECT_EQ(dialog()->getMode(), GUIInfoItemMiss::MODE_FIXED_PRICE);
    EXPECT_EQ(dialog()->getListener(), screen.get());
    screen->onDoCorfirmItemListener({});
    EXPECT_EQ(stock("tool_screw"), 0);
    // One of three screws is owned, so the shortfall costs 7 rubies: 20 - 7 = 13. The owned screw
    // is spent as well, and the request starts with 1 for rubies.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 13);
    EXPECT_EQ(mill->getUpgradeLevel(), 1);
    EXPECT_EQ(sent(cmd::kUpgradeMachine), std::vector<standin::Bytes>{WireWriter().u8(1).i32(77).bytes()});
}

TEST_F(UpgradeScreen, ItemsShortWithoutARubyPriceAreRefused) {
    // The bakery's first level needs 2 tool_nail and gives no ruby price.
    Machine* bakery = load("bakery", 0, 20, 20, 2);
    give("tool_nail", 1);
    screen->refreshWithMachine(bakery);
    screen->show();
    step(0.5f);
    ASSERT_TRUE(screen->getRubyButton()->getVisible());
    Image* image = screen->getRubyButton()->image;
    // The image's position is relative to its parent, so the parent has to convert it to the world
    // point that the touch uses.
    const eng::Point at = image->getParent()->convertToWorldSpace(image->getPosition());
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    // A real touch goes through the dispatcher here, so the refusal is checked on the player's own
    // path. Both calls carry touch id 1, which makes them one press.
    touches->touchesBegan({{1, at}});
    touches->touchesEnded({{1, at}});
    EXPECT_FALSE(dialog()->isVisible());
    // The message is a label added to layer 3. The results are combined with |= so that a label
    // met later cannot undo a match.
    bool told = false;
    for (eng::Node* child : layerMgr->getLayerByIndex(3)->getChildren())
        if (auto* label = dynamic_cast<LabelBM*>(child))
            told |= label->getString() ==
                    CCLocalizedString("TEXT_NOT_ENOUGH_RESOURCE", "TEXT_NOT_ENOUGH_RESOURCE");
    EXPECT_TRUE(told);
    // Nor does a confirmation that comes anyway grant it.
    screen->onDoLassItemListener({});
    EXPECT_EQ(bakery->getUpgradeLevel(), 0);
    EXPECT_EQ(stock("tool_nail"), 1);
    EXPECT_FALSE(screen->isBusy());
    // The frames give a wrongly sent request time to arrive; checking for an empty list at once
    // would prove little.
    frames(20);
    EXPECT_TRUE(server.requestsFor(cmd::kUpgradeMachine).empty());
}

TEST_F(UpgradeScreen, TooFewRubiesChangeNothing) {
    give("tool_screw", 1);
    // With one screw owned the price is 7, so 6 rubies miss it by one. The confirmation must then
    // leave items, rubies and level alone, with no part payment.
    dataMgr->getMyInfo()->setXu(6);
    screen->refreshWithMachine(mill);
    screen->onUpgrade();
    screen->onDoCorfirmItemListener({});
    EXPECT_EQ(stock("tool_screw"), 1);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 6);
    EXPECT_EQ(mill->getUpgradeLevel(), 0);
    EXPECT_FALSE(screen->isBusy());
    frames(20);
    EXPECT_TRUE(server.requestsFor(cmd::kUpgradeMachine).empty());
}

TEST_F(UpgradeScreen, EverySmelterOfTheFarmRisesTogether) {
    Machine* first = load("smelter", 0, 0, 0, 1);
    Machine* second = load("smelter", 0, 20, 20, 2);
    give("tool_nail", 1);
    // The screen is opened for the second smelter only, yet the first one rises too, and a single
    // nail pays for both. The feed mill shows that other kinds of machine are not touched.
    screen->refreshWithMachine(second);
    screen->onUpgrade();
    screen->onDoLassItemListener({});
    EXPECT_EQ(first->getUpgradeLevel(), 1);
    EXPECT_EQ(second->getUpgradeLevel(), 1);
    EXPECT_EQ(mill->getUpgradeLevel(), 0);
    EXPECT_EQ(stock("tool_nail"), 0);
}

TEST_F(UpgradeScreen, ASecondPressDuringTheStarFlightDoesNothing) {
    // Ten screws leave 7 after the first upgrade, enough for the 4 of the next level. The second
    // press can therefore fail only because of the flight, not for lack of items.
    give("tool_screw", 10);
    screen->refreshWithMachine(mill);
    screen->onUpgrade();
    screen->onDoLassItemListener({});
    // The listener is cleared so that a press which opens the dialog can be told from one that is
    // ignored: opening it sets the listener again.
    dialog()->setEventMissItemListener(nullptr);
    screen->onButtonRelease(1, nullptr);
    EXPECT_EQ(dialog()->getListener(), nullptr);
    frames(70);
    // The same press works once the flight is over, which shows that the block is lifted.
    screen->onButtonRelease(1, nullptr);
    EXPECT_EQ(dialog()->getListener(), screen.get());
}

TEST_F(UpgradeScreen, AtTheTopLevelOnlyTheStarsAndTheMaxLevelTextRemain) {
    mill->setUpgradeLevel(GuiUpgradeMachine::MAX_LEVEL);
    screen->refreshWithMachine(mill);
    EXPECT_FALSE(screen->getItemButton()->getVisible());
    EXPECT_FALSE(screen->getRubyButton()->getVisible());
    EXPECT_FALSE(screen->getProgressBar()->isVisible());
    EXPECT_FALSE(screen->getProductIcon()->isVisible());
    EXPECT_TRUE(screen->getMaxLevelLabel()->isVisible());
    for (int i = 0; i < GuiUpgradeMachine::MAX_LEVEL; ++i)
        EXPECT_TRUE(screen->getEarnedStar(i)->getVisible());
    // With the listener cleared, a null afterwards proves that onUpgrade returns without opening
    // the dialog.
    dialog()->setEventMissItemListener(nullptr);
    screen->onUpgrade();
    EXPECT_EQ(dialog()->getListener(), nullptr);
}

TEST_F(UpgradeScreen, BonusSlotsShowTheirTypeAndUnlockWithTheLevel) {
    // The bakery's bonuses: time, gold, time, exp, (missing), time.
    Machine* bakery = load("bakery", 0, 20, 20, 2);
    bakery->setUpgradeLevel(2);
    screen->refreshWithMachine(bakery);
    // The empty entry stands for the level without a bonus: its slot shows none of the three icons
    // but still has a tooltip.
    const char* types[] = {"time", "gold", "time", "exp", "", "time"};
    for (int i = 0; i < GuiUpgradeMachine::MAX_LEVEL; ++i) {
        SCOPED_TRACE(i);
        UpgradeMachineBellowButton* slot = screen->getBonusSlot(i);
        const std::string type = types[i];
        EXPECT_EQ(slot->getTimeIcon()->isVisible(), type == "time");
        EXPECT_EQ(slot->getGoldIcon()->isVisible(), type == "gold");
        EXPECT_EQ(slot->getExpIcon()->isVisible(), type == "exp");
        EXPECT_NE(slot->getToolTip(), nullptr);
    }
    // An unknown type yields an empty text, not a text with an unfilled placeholder.
    EXPECT_EQ(GuiUpgradeMachine::getTextFromType("wood", 5), "");
    // The percent takes the text's "@@".
    const std::string gold = GuiUpgradeMachine::getTextFromType("gold", 5);
    // Only the number and the absence of the placeholder are checked, so the wording of the text
    // can change freely.
    EXPECT_NE(gold.find('5'), std::string::npos) << gold;
    EXPECT_EQ(gold.find("@@"), std::string::npos) << gold;
}

}  // namespace
