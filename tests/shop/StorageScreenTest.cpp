// The storage screen: the silo and warehouse lists three to a row, the title and fill arrow, the
// upgrade pane with its requirement and ruby buttons, buying a missing item, and the upgrade itself.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Effect/EffChangeTextNum.h"
#include "Game/Shop/CellItemInventory.h"
#include "Game/Shop/TableViewStore.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "ShopFixture.h"
#include "engine/ui/TableViewCell.h"

namespace {

using namespace shoptest;

// Each test gets a fresh screen on top of the base fixture and drives it as a player would,
// through button releases and delivered replies. Results are read back from the screen's widgets,
// the player's data and the commands that were sent. The helpers turn widgets into plain strings,
// so that a failed comparison prints what was shown.
class StorageScreen : public ShopTest {
  protected:
    // The base runs first because the screen is built on the guiMgr it leaves ready. The final
    // step() lets the game advance once before a test touches the screen.
    void SetUp() override {
        ShopTest::SetUp();
        guiMgr->inventory = new TestGUIInventory();
        guiMgr->inventory->initWithParent(3, true);
        step();
    }
    // Reverse order of SetUp: the screen goes while the game around it still exists, and the
    // pointer is cleared so that the base teardown finds no dangling screen.
    void TearDown() override {
        delete guiMgr->inventory;
        guiMgr->inventory = nullptr;
        ShopTest::TearDown();
    }
    TestGUIInventory* screen() { return guiMgr->inventory; }
    Inventory* stores() { return dataMgr->getInventory(); }

    // What each list row shows: item id and count per filled slot.
    std::vector<std::vector<std::string>> rows() {
        std::vector<std::vector<std::string>> out;
        eng::TableView* table = screen()->getList()->getTableView();
        for (unsigned i = 0; i < screen()->getList()->getSizeList(); ++i) {
            eng::TableViewCell* cell = table->cellAtIndex(i);
            // A row the table has no cell for comes out as an empty list instead of crashing, so
            // the comparison in the test reports it.
            auto* row = cell ? static_cast<CellItemInventory*>(cell->getChildByTag(TableViewStore::kRowTag))
                             : nullptr;
            std::vector<std::string> slots;
            // Only the used slots are read, so a last row holding one item yields one entry, not
            // three. The count is the label's text, hence "crop_wheat:1.200" for 1200.
            for (int s = 0; row && s < row->getUsed(); ++s)
                slots.push_back(row->getButtons()[s]->itemId + ":" + row->getLabels()[s]->getString());
            out.push_back(slots);
        }
        return out;
    }
    std::string label(int id) {
        LabelBM* l = screen()->getLabelBM(id);
        return l ? l->getString() : "<none>";
    }
    // Sets the balance to exactly n by adding the difference, which is negative when the player
    // holds more: from 14, rubies(18) adds 4.
    void rubies(int n) { dataMgr->addXu(n - dataMgr->getMyInfo()->getXu()); }
};

TEST_F(StorageScreen, TheListShowsExactlyTheStoredKindsInItemIdOrderThreeToARow) {
    screen()->showSilo();
    EXPECT_TRUE(rows().empty());
    // Given out of order on purpose: wheat comes first here but last in the list, so the order
    // shown can't be the order of arrival.
    give("crop_wheat", 1200);
    give("crop_corn", 3);
    give("crop_carrot", 1);
    give("crop_soybean", 7);
    give("tool_nail", 5);  // kept in the warehouse
    screen()->updateInv();
    const std::vector<std::vector<std::string>> silo = {{"crop_carrot:1", "crop_corn:3", "crop_soybean:7"},
                                                        {"crop_wheat:1.200"}};
    EXPECT_EQ(rows(), silo);
    // Each shown item is a button of the screen, filed by its place in the store.
    EXPECT_EQ(screen()->getButton(TableViewStore::kIdBase + 3)->itemId, "crop_wheat");
    screen()->hide();
    screen()->showWareHouse();
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"tool_nail:5"}}));
    EXPECT_TRUE(screen()->getButton(1)->getVisible());
    EXPECT_FALSE(screen()->getButton(3)->getVisible());
    EXPECT_FALSE(screen()->getButton(4)->getVisible());
}

TEST_F(StorageScreen, TheTitleAndArrowFollowTheFillLevel) {
    const float w = screen()->getBackground()->getWidth();
    const float h = screen()->getBackground()->getHeight();
    struct Case {
        int stored;
        float fill;
    };
    // The fill is stored / 50, capped at 1: 25 gives 0.5 and puts the arrow at -0.22w + 0.215w =
    // -0.005w. Both 50 and 2000 leave it at 0.21w, while the title still shows the true 2.000.
    const Case cases[] = {{0, 0}, {25, 0.5f}, {50, 1}, {2000, 1}};
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // give() adds to the stock, so only the difference from the previous case is passed: 0,
        // 25, 25, then 1950.
        give("crop_wheat", c.stored - held);
        held = c.stored;
        screen()->hide();
        screen()->showSilo();
        // Only the 2000 case reaches the thousands separator, so it alone is spelled out.
        const std::string total = c.stored == 2000 ? "2.000" : std::to_string(c.stored);
        EXPECT_EQ(label(TestGUIInventory::LABEL_TITLE), localized("NAME_SILO") + total + "/50");
        Image* arrow = screen()->getImage(TestGUIInventory::IMAGE_ARROW);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), -0.22f * w + c.fill * 0.43f * w);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), 0.393f * h);
    }
}

TEST_F(StorageScreen, TheUpgradePaneListsTheNeedsAndPricesWhatIsMissing) {
    // The first silo upgrade needs two of each tool, so this stock covers one requirement fully,
    // one by half and one not at all.
    give("tool_nail", 2);
    give("tool_screw", 1);
    screen()->showSilo();
    screen()->onButtonRelease(TestGUIInventory::BTN_UPGRADE, nullptr);
    EXPECT_FALSE(screen()->getList()->isVisible());
    EXPECT_TRUE(screen()->getUpgradePane()->isVisible());
    EXPECT_TRUE(screen()->getButton(TestGUIInventory::BTN_BACK)->getVisible());
    EXPECT_FALSE(screen()->getButton(TestGUIInventory::BTN_UPGRADE)->getVisible());
    const std::map<std::string, int> ids = {{"tool_nail", 101}, {"tool_screw", 102}, {"tool_woodPanel", 103}};
    // Comparing the whole map also rules out extra requirements. Each button shares its id with
    // the label that shows held/needed, which is why 101 to 103 are read as labels next.
    EXPECT_EQ(screen()->getRequirementButtons(), ids);
    EXPECT_EQ(label(101), "2/2");
    EXPECT_EQ(label(102), "1/2");
    EXPECT_EQ(label(103), "0/2");
    // An assertion rather than an expectation, since the lines below index into the vector.
    ASSERT_EQ(screen()->getBuyButtons().size(), 3u);
    EXPECT_FALSE(screen()->getBuyButtons()[0]->getVisible());
    EXPECT_TRUE(screen()->getBuyButtons()[1]->getVisible());
    // The price covers the missing pieces only, at 2 rubies each: one screw costs 2, two panels
    // cost 4.
    EXPECT_EQ(screen()->getBuyPrices()[1]->getString(), "2");
    EXPECT_EQ(screen()->getBuyPrices()[2]->getString(), "4");
    EXPECT_FALSE(screen()->getButton(TestGUIInventory::BTN_CONFIRM)->isEnable());
    EXPECT_EQ(label(TestGUIInventory::LABEL_DETAIL), localized("Text_Detail_Upgrade_Inv") + " 75");

    // Opening it again reuses the same buttons.
    screen()->onButtonRelease(TestGUIInventory::BTN_BACK, nullptr);
    EXPECT_TRUE(screen()->getList()->isVisible());
    give("tool_screw", 1);
    give("tool_woodPanel", 2);
    screen()->onButtonRelease(TestGUIInventory::BTN_UPGRADE, nullptr);
    EXPECT_EQ(screen()->getRequirementButtons(), ids);
    // Id 104 is the next one a second opening would take if it appended new buttons instead of
    // reusing 101 to 103.
    EXPECT_EQ(screen()->getButton(104), nullptr);
    EXPECT_EQ(screen()->getBuyButtons().size(), 3u);
    EXPECT_EQ(screen()->getButton(1003), nullptr);
    EXPECT_TRUE(screen()->getButton(TestGUIInventory::BTN_CONFIRM)->isEnable());
    for (BaseButton* buy : screen()->getBuyButtons()) EXPECT_FALSE(buy->getVisible());
}

TEST_F(StorageScreen, AStoreAtItsLastLevelShowsOnlyTheTopLevelNote) {
    stores()->setLevelSilo(3);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    EXPECT_TRUE(screen()->getLabelBM(TestGUIInventory::LABEL_TOP_LEVEL)->isVisible());
    EXPECT_FALSE(screen()->getButton(TestGUIInventory::BTN_CONFIRM)->getVisible());
    EXPECT_TRUE(screen()->getRequirementButtons().empty());
    // The warehouse, still below it, lists its needs.
    screen()->hide();
    screen()->showWareHouse();
    screen()->visibleUpgradeInv();
    // Both stores share the one pane, so the note left by the silo has to be hidden again for the
    // warehouse.
    EXPECT_FALSE(screen()->getLabelBM(TestGUIInventory::LABEL_TOP_LEVEL)->isVisible());
    EXPECT_EQ(screen()->getRequirementButtons().size(), 3u);
}

TEST_F(StorageScreen, BuyingAMissingItemTakesTheRubyNowAndAddsTheItemsOnTheReply) {
    give("tool_screw", 1);
    rubies(10);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 1, nullptr);  // tool_screw, one short
    EXPECT_EQ(sent(cmd::kBuyMissItem), std::vector<Bytes>{WireWriter().text("tool_screw").i32(1).bytes()});
    // The price leaves the balance when the request is sent (10 - 2 = 8), but the stock waits for
    // the reply.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 8);
    EXPECT_EQ(stock("tool_screw"), 1);
    // A second confirmed tap before the reply buys nothing more.
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 1, nullptr);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 8);

    deliver(cmd::kBuyMissItem, 0, WireWriter().text("tool_screw").i32(1).bytes());
    EXPECT_EQ(stock("tool_screw"), 2);
    // The test makes no refresh call here: handling the reply alone must update the open pane.
    EXPECT_EQ(label(102), "2/2");
    EXPECT_FALSE(screen()->getBuyButtons()[1]->getVisible());
    // Counts the requests over the whole test, so the second tap is shown to have sent nothing,
    // beyond leaving the balance alone.
    std::vector<int> seen = commandsSeen();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), cmd::kBuyMissItem), 1);
}

TEST_F(StorageScreen, ARefusedPurchaseGivesItsRubyBackAndMayBeTriedAgain) {
    give("tool_screw", 1);
    rubies(10);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 1, nullptr);
    // A nonzero status is a refusal. It carries no item id, so the refund must come from what was
    // remembered when the request went out.
    deliver(cmd::kBuyMissItem, 9);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 10);
    EXPECT_EQ(stock("tool_screw"), 1);
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 1, nullptr);
    EXPECT_EQ(sent(cmd::kBuyMissItem, 2).size(), 2u);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 8);
}

TEST_F(StorageScreen, EveryAnswerSettlesItsOwnPurchaseAndALostConnectionForgetsThem) {
    give("tool_screw", 1);
    rubies(20);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 1, nullptr);  // one screw: 2 rubies
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 2, nullptr);  // two panels: 4 rubies
    EXPECT_EQ(sent(cmd::kBuyMissItem, 2).size(), 2u);
    ASSERT_EQ(dataMgr->getMyInfo()->getXu(), 14);
    // The screws' answer cannot be read: it settles the screws all the same, and the panels' refusal
    // gives back the panels' price.
    deliver(cmd::kBuyMissItem, 0, WireWriter().text("tool_screw").bytes());
    EXPECT_EQ(stock("tool_screw"), 1);
    deliver(cmd::kBuyMissItem, 9);
    // 14 + 4 = 18. Had the refusal been matched to the screws, still first in line, the balance
    // would be 16.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 18);

    // An answer naming an unusable item id settles its purchase and adds nothing.
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 2, nullptr);
    ASSERT_EQ(dataMgr->getMyInfo()->getXu(), 14);
    deliver(cmd::kBuyMissItem, 0, WireWriter().text("../tool").i32(2).bytes());
    EXPECT_FALSE(dataMgr->isBuyingItemMiss("tool_woodPanel"));
    EXPECT_EQ(stock("../tool"), 0);
    rubies(18);

    // No answer comes over a lost connection: a refusal on the next one settles nothing of before.
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 2, nullptr);
    ASSERT_EQ(dataMgr->getMyInfo()->getXu(), 14);
    game->processDisconnected();
    EXPECT_FALSE(dataMgr->isBuyingItemMiss("tool_woodPanel"));
    deliver(cmd::kBuyMissItem, 9);
    // The balance stays at 14: the disconnect drops the pending purchase without a refund, and the
    // late refusal finds nothing to give back.
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 14);
}

TEST_F(StorageScreen, TooFewRubiesOrNothingMissingBuysNothing) {
    give("tool_nail", 2);
    rubies(3);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    // Three rubies would pay for one panel, but a purchase covers the whole shortage or doesn't
    // happen.
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 2, nullptr);  // 4 rubies for two panels
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 0, nullptr);  // nails are all there
    screen()->onButtonRelease(TestGUIInventory::kBuyBase + 7, nullptr);  // no such slot
    EXPECT_TRUE(commandsSeen().empty());
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), 3);
}

TEST_F(StorageScreen, ConfirmingTheUpgradeRaisesTheLevelAndRollsTheCapacity) {
    stores()->setLevelSilo(1);
    for (const char* tool : {"tool_nail", "tool_screw", "tool_woodPanel"}) give(tool, 5);
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    screen()->onButtonRelease(TestGUIInventory::BTN_CONFIRM, nullptr);
    EXPECT_EQ(stores()->getCurLevelSilo(), 2);
    // This level takes four nails, so one of the five is left.
    EXPECT_EQ(stock("tool_nail"), 1);
    EXPECT_EQ(sent(cmd::kUpgradeStorage), std::vector<Bytes>{WireWriter().u8(1).bytes()});
    EXPECT_FALSE(screen()->isVisible());
    EffChangeTextNum* roll = screen()->getRollEffect();
    EXPECT_TRUE(roll->isPlaying());
    // The roll starts at the old capacity of 75 and climbs to 100, the capacity of the new level.
    EXPECT_EQ(roll->getCurrent(), 75);
    // Ticked by the screen manager whether the screen is shown or not.
    for (int i = 0; i < 40; ++i) screen()->updateTime(0.025f);
    EXPECT_EQ(roll->getNumberLabel()->getString(), "100");
    for (int i = 0; i < 40; ++i) screen()->updateTime(0.025f);
    EXPECT_FALSE(roll->isPlaying());
    // The tools are kept in the warehouse, so the silo still counts 0 against its new capacity.
    EXPECT_EQ(label(TestGUIInventory::LABEL_TITLE), localized("NAME_SILO") + "0/100");
}

TEST_F(StorageScreen, AnUnmetUpgradeOnlyClosesTheScreen) {
    screen()->showWareHouse();
    screen()->visibleUpgradeInv();
    // Called directly because the confirm button is disabled while something is missing, so
    // doUpgrade() has to check the requirements itself.
    screen()->doUpgrade();
    EXPECT_EQ(stores()->getCurLevelWare(), 0);
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_FALSE(screen()->getRollEffect()->isPlaying());
    EXPECT_TRUE(commandsSeen().empty());
}

TEST_F(StorageScreen, AStorageChangeWhileShownBringsBackTheList) {
    screen()->showSilo();
    screen()->visibleUpgradeInv();
    give("crop_corn", 2);
    // The change goes through the data manager, not the screen's own updateInv(), to prove that
    // the notification reaches an open screen.
    dataMgr->updateObjRelateInv();
    EXPECT_TRUE(screen()->getList()->isVisible());
    EXPECT_FALSE(screen()->getUpgradePane()->isVisible());
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"crop_corn:2"}}));
    // Hidden, the screen ignores changes.
    screen()->hide();
    give("crop_wheat", 2);
    screen()->updateInv();
    // The list still holds the corn alone, although wheat is now in the store as well.
    EXPECT_EQ(screen()->getList()->getItemIds(), std::vector<std::string>{"crop_corn"});
}

}  // namespace
