// The truck order board: its notes for the board's slots, the selected slot's panel, and what its
// deliver, delete and speed-up buttons do.
#include <climits>
#include <memory>
#include <string>

#include "Gui/CScaleSprite.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "OrderFixture.h"
#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"

namespace ordertest {
namespace {

// Loads order lists into the board screen, taps its buttons by id and checks what is drawn, what
// is sent and what is taken from stock. The list here gives three different slots: 0 is a full
// order with four items and bonus percents, 1 waits until 100 seconds after kNow, and 4 wants a
// single wheat. Slots it doesn't name stay empty. A tap goes through the screen to the order
// manager, whose requests reach the test server; replies travel back the same way and redraw the
// notes and the selected panel. The game clock moves only when a test sets it.
const char* kList =
    R"({"0":{"require":{"crop_wheat":3,"crop_corn":1,"good_egg":1,"good_milk":2},"reward":{"gold":100,"exp":20,)"
    R"("ticket":1},"avaiable":1,"timeRenew":0,"isGreen":1,"goldLevelBonus":0,"expLevelBonus":0,)"
    R"("curGoldPercent":10,"curExpPercent":50},)"
    R"("1":{"require":{},"reward":{},"avaiable":0,"timeRenew":1700000100,"isGreen":0,"goldLevelBonus":0,)"
    R"("expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0},)"
    R"("4":{"require":{"crop_wheat":1},"reward":{"gold":30,"exp":3},"avaiable":1,"timeRenew":0,"isGreen":0,)"
    R"("goldLevelBonus":0,"expLevelBonus":0,"curGoldPercent":0,"curExpPercent":0}})";

class BoardScreenTest : public OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        board = guiMgr->orderTable;
        truck();  // the truck stands at its stop
    }
    // Twenty frames of 0.025 give the opening half a second to run before anything is checked.
    void open() {
        board->show();
        frames(20);
    }
    // Button ids are a base plus the slot number, so BTN_NOTE + 4 is the note of slot 4 and
    // BTN_WAIT + 1 the wait marker of slot 1. The id is handed straight to the release handler,
    // with no touch behind it.
    void select(int id) { board->onButtonRelease(id, nullptr); }
    // A label that doesn't exist counts as not shown, so tests may ask before the panel has been
    // built.
    bool shown(LabelBM* label) { return label && label->isVisible(); }
    LabelBM* label(int id) { return board->getLabelBM(id); }
    // The pulse is read from the actions running on the button's sprite; any running action counts
    // as pulsing.
    bool pulsing(BaseButton* b) { return b->image->getSprite()->getNumberOfRunningActions() > 0; }
    BaseButton* button(int id) { return board->getButton(id); }

    // Borrowed from guiMgr: the fixture's TearDown deletes the screen, so it must not be deleted
    // here.
    GUIOrderTable* board = nullptr;
};

TEST_F(BoardScreenTest, TheFirstOpeningShowsTheGuideWithNothingToActOn) {
    open();
    EXPECT_TRUE(board->isVisible());
    // No list has been loaded, and -1 means that no slot is selected.
    EXPECT_EQ(board->getSelectedSlot(), -1);
    EXPECT_TRUE(shown(label(GUIOrderTable::LABEL_GUIDE)));
    EXPECT_FALSE(board->getRewardPanel()->isVisible());
    EXPECT_TRUE(board->getRequireButtons().empty());
    EXPECT_FALSE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    EXPECT_FALSE(button(GUIOrderTable::BTN_DELETE)->isEnable());
    select(GUIOrderTable::BTN_CLOSE);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(BoardScreenTest, NotesFollowTheSlots) {
    // Kind 2 is the board's list; kind 1 belongs to the visitors.
    loadList(kList, 2);
    open();
    for (int i = 0; i < GUIOrderTable::kSlots; ++i) {
        SCOPED_TRACE(i);
        // A slot the list doesn't name shows neither a note nor a wait marker, so both checks
        // expect false for slots such as 2 and 3.
        EXPECT_EQ(board->getNote(i)->getVisible(), i == 0 || i == 4);
        EXPECT_EQ(board->getWaitMarker(i)->getVisible(), i == 1);
    }
    ItemOderTable* note = board->getNote(0);
    // Gold is 100 + 100 x 10 / 100 = 110 and experience 20 + 20 x 50 / 100 = 30.
    EXPECT_EQ(note->getRowLabel("gold")->getString(), "110");  // with the current bonus percent
    EXPECT_EQ(note->getRowLabel("exp")->getString(), "30");
    EXPECT_TRUE(note->getRowLabel("voucher")->isVisible());
    EXPECT_TRUE(note->getNote2()->isVisible());
    EXPECT_FALSE(board->getNote(4)->getNote2()->isVisible());
    EXPECT_FALSE(note->getOrderOkMark()->isVisible());
}

TEST_F(BoardScreenTest, SelectingAnOrderListsItsItemsThreeToARow) {
    loadList(kList, 2);
    // Only corn is in stock, and its id sorts first, so item 0 is covered while items 1 to 3 are
    // short.
    give("crop_corn", 4);
    open();
    select(GUIOrderTable::BTN_NOTE);
    EXPECT_EQ(board->getSelectedSlot(), 0);
    EXPECT_TRUE(board->getRewardPanel()->isVisible());
    EXPECT_FALSE(shown(label(GUIOrderTable::LABEL_GUIDE)));
    EXPECT_EQ(board->getRewardLabel("gold")->getString(), "100");  // the panel shows the reward's own counts
    EXPECT_EQ(board->getRewardLabel("exp")->getString(), "20");
    EXPECT_TRUE(board->getRewardLabel("voucher")->isVisible());
    const auto& items = board->getRequireButtons();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->itemId, "crop_corn");  // ascending item ids
    EXPECT_EQ(items[3]->itemId, "good_milk");
    // Items 0 to 2 share a row. Item 3 begins the next one, under item 0; y grows upward, so the
    // lower row has the smaller y.
    EXPECT_EQ(items[0]->image->getPositionY(), items[2]->image->getPositionY());
    EXPECT_LT(items[3]->image->getPositionY(), items[0]->image->getPositionY());
    EXPECT_EQ(items[3]->image->getPositionX(), items[0]->image->getPositionX());
    EXPECT_EQ(board->getHaveLabels()[0]->getString(), "4");
    EXPECT_EQ(board->getNeedLabels()[0]->getString(), "/1");
    EXPECT_EQ(board->getHaveLabels()[1]->getString(), "0");
    // This red marks a count that is below what the order needs.
    EXPECT_EQ(board->getHaveLabels()[1]->getColor(), eng::Color3B(185, 0, 0));
    EXPECT_NE(board->getHaveLabels()[0]->getColor(), eng::Color3B(185, 0, 0));
    // Deliver stays enabled although goods are short, because tapping it then leads to the miss
    // dialog. Only the missing pulse tells that the order can't go yet.
    EXPECT_TRUE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    EXPECT_FALSE(pulsing(button(GUIOrderTable::BTN_DELIVER)));
    // Selecting another order replaces the items.
    select(GUIOrderTable::BTN_NOTE + 4);
    EXPECT_EQ(board->getRequireButtons().size(), 1u);
    // The first order had four item buttons. Looking up the third by its id must find nothing now,
    // or a tap could reach an item of the order shown before.
    EXPECT_EQ(board->getButton(GUIOrderTable::BTN_REQUIRE + 2), nullptr);
}

TEST_F(BoardScreenTest, AFingerOnTheRewardsGoldOrExperienceShowsItsBonusUntilLifted) {
    // The test owns the tooltip and guiMgr only borrows it, so the pointer is cleared at the end
    // before the tooltip is destroyed.
    auto bonus = std::make_unique<GUITooltipBonusOrder>();
    bonus->initWithParent(3, false);
    guiMgr->tooltipBonusOrder = bonus.get();
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_NOTE);
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    struct Case {
        int button;
        const char *base, *percent, *total;
        float x;  // of the visible width
    };
    // Slot 0: 100 gold with 10 % on top, 20 experience with 50 %; experience's tooltip stands further right.
    for (const Case& c : {Case{GUIOrderTable::BTN_BONUS_GOLD, "100", "+10%", "110", 0.8f},
                          Case{GUIOrderTable::BTN_BONUS_EXP, "20", "+50%", "30", 0.95f}}) {
        SCOPED_TRACE(c.base);
        BaseButton* reward = button(c.button);
        ASSERT_NE(reward, nullptr);
        // The tooltip lives from finger down to finger up, so the touch is sent through the
        // dispatcher at the button's anchor point in world coordinates instead of through select.
        const eng::Point at = reward->image->convertToWorldSpaceAR(eng::Point());
        touches->touchesBegan({{1, at}});
        EXPECT_TRUE(bonus->isVisible());
        EXPECT_EQ(bonus->getTitleLabel()->getString(), c.base);
        EXPECT_EQ(bonus->getDescriptionLabel()->getString(), c.percent);
        EXPECT_EQ(bonus->getTimeLabel()->getString(), c.total);
        // With a visible width of 1000 the gold tooltip would stand at x 800 and the experience
        // tooltip at 950.
        EXPECT_FLOAT_EQ(bonus->getPos().x, visible.width * c.x);
        touches->touchesEnded({{1, at}});
        EXPECT_FALSE(bonus->isVisible());
        EXPECT_EQ(board->getSelectedSlot(), 0);
    }
    guiMgr->tooltipBonusOrder = nullptr;
}

// The board's gold and percent at the ends of the int range: the finger on the bonus shows the total
// the order's note shows, at the int's end where the sum leaves it (it was computed in int).
TEST_F(BoardScreenTest, ABonusAtTheEndsOfTheIntRangeShowsTheTotalOfTheOrdersNote) {
    auto bonus = std::make_unique<GUITooltipBonusOrder>();
    bonus->initWithParent(3, false);
    guiMgr->tooltipBonusOrder = bonus.get();
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    struct Case {
        int gold, percent;
        const char* total;
    };
    // The total is gold + gold x percent / 100, held to the int range. 1000 with INT_MAX percent
    // comes to 21474837470 and stops at 2147483647. 100 with INT_MIN percent gives 100 -
    // 2147483648 = -2147483548, which fits and must come out exact.
    const Case cases[] = {{INT_MAX, INT_MAX, "2147483647"},
                          {INT_MAX, INT_MIN, "-2147483648"},
                          {INT_MAX, 100, "2147483647"},
                          {1000, INT_MAX, "2147483647"},
                          {100, INT_MIN, "-2147483548"}};
    // A list that comes again keeps the slots it filled: each case has a slot of its own.
    for (int slot = 0; slot < 5; ++slot) {
        const Case& c = cases[slot];
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.percent));
        loadList(
            R"({")" + std::to_string(slot) + R"(":{"require":{"crop_wheat":1},"reward":{"gold":)" +
                std::to_string(c.gold) +
                R"(,"exp":1},"avaiable":1,"timeRenew":0,"isGreen":0,"goldLevelBonus":0,"expLevelBonus":0,)"
                R"("curGoldPercent":)" +
                std::to_string(c.percent) + R"(,"curExpPercent":0}})",
            2);
        open();
        select(GUIOrderTable::BTN_NOTE + slot);
        const eng::Point at =
            button(GUIOrderTable::BTN_BONUS_GOLD)->image->convertToWorldSpaceAR(eng::Point());
        touches->touchesBegan({{1, at}});
        ASSERT_TRUE(bonus->isVisible());
        EXPECT_EQ(bonus->getTitleLabel()->getString(), std::to_string(c.gold));
        // The plus sign is put in front whatever the percent's own sign is, so INT_MIN reads
        // "+-2147483648%".
        EXPECT_EQ(bonus->getDescriptionLabel()->getString(), "+" + std::to_string(c.percent) + "%");
        EXPECT_EQ(bonus->getTimeLabel()->getString(), c.total);
        // The tooltip and the slot work out the same sum, and this keeps the two from drifting
        // apart.
        EXPECT_EQ(std::to_string(npcOrderMgr->getOrder(NpcOrderMgr::kBoard, slot)->getGoldNumber()), c.total);
        // Ten digits and a sign stay inside the box.
        const float box = bonus->getBackground()->getWidth() * bonus->getBackground()->getScale();
        for (LabelBM* line : {bonus->getTitleLabel(), bonus->getDescriptionLabel(), bonus->getTimeLabel()})
            EXPECT_LE(line->getContentSize().width * line->getScale(), box) << line->getString();
        touches->touchesEnded({{1, at}});
        select(GUIOrderTable::BTN_CLOSE);
        // Half a second lets the board finish closing before the next case opens it again.
        frames(20);
    }
    guiMgr->tooltipBonusOrder = nullptr;
}

TEST_F(BoardScreenTest, ADeliverableOrderIsMarkedAndPulsesUnlessTheTruckIsLoaded) {
    loadList(kList, 2);
    give("crop_wheat", 5);
    open();
    select(GUIOrderTable::BTN_NOTE + 4);
    EXPECT_TRUE(board->getNote(4)->getOrderOkMark()->isVisible());
    EXPECT_TRUE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    EXPECT_TRUE(pulsing(button(GUIOrderTable::BTN_DELIVER)));
    // The truck now carries a reward of 10 gold, so it can't take another order until that is
    // collected.
    reply(cmd::kGetTruckData, 0, WireWriter().i32(10).i32(1).i32(0).i32(0).i32(0).i32(0).i32(0).bytes());
    board->refresh();
    EXPECT_FALSE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    EXPECT_FALSE(pulsing(button(GUIOrderTable::BTN_DELIVER)));
    // The mark speaks only for the goods in stock, while the button also depends on the truck. A
    // loaded truck therefore disables the button and leaves the mark.
    EXPECT_TRUE(board->getNote(4)->getOrderOkMark()->isVisible());
}

TEST_F(BoardScreenTest, AWaitingSlotShowsItsCountdownAndSpeedUp) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_WAIT + 1);
    EXPECT_EQ(board->getSelectedSlot(), 1);
    EXPECT_FALSE(board->getRewardPanel()->isVisible());
    EXPECT_TRUE(shown(label(GUIOrderTable::LABEL_WAIT)));
    EXPECT_TRUE(shown(label(GUIOrderTable::LABEL_WAIT_TIME)));
    EXPECT_TRUE(button(GUIOrderTable::BTN_SPEED_UP)->getVisible());
    EXPECT_FALSE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    frames();
    // Slot 1 renews at kNow + 100 and the clock stands at kNow, so 100 seconds remain. Running
    // frames doesn't use them up.
    EXPECT_EQ(label(GUIOrderTable::LABEL_WAIT_TIME)->getString(), utility->convertToStringTime(100));
    // Exactly at the renew time the wait is 0, which already hides both the countdown and the
    // speed-up.
    game->currentTime = kNow + 100;
    frames();
    EXPECT_FALSE(shown(label(GUIOrderTable::LABEL_WAIT_TIME)));
    EXPECT_FALSE(button(GUIOrderTable::BTN_SPEED_UP)->getVisible());
}

TEST_F(BoardScreenTest, TheSpeedUpCostsThreeRubyAndAsksForThePaidOrder) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_WAIT + 1);
    // Brings the stock to exactly 2 rubies, one less than the price, whatever the player started
    // with.
    dataMgr->addXu(2 - stock("ruby"));
    board->onTouchSpeedUp(nullptr);
    EXPECT_EQ(stock("ruby"), 2);
    EXPECT_EQ(countSent(cmd::kGetNewOrder), 0u);
    dataMgr->addXu(8);
    board->onTouchSpeedUp(nullptr);
    // 2 + 8 rubies less the price of 3 leaves 7.
    EXPECT_EQ(stock("ruby"), 7);
    // The bytes are the kind, the slot and the paid flag.
    EXPECT_EQ(sent(cmd::kGetNewOrder).at(0), (Bytes{2, 1, 1}));
    // The new order arrives for the selected slot and shows at once.
    reply(
        cmd::kGetNewOrder, 0,
        WireWriter()
            .text(
                R"({"require":{"crop_corn":2},"reward":{"gold":40,"exp":4},"avaiable":1,"timeRenew":0,"isGreen":0})")
            .u8(2)
            .u8(1)
            .bytes());
    EXPECT_TRUE(board->getRewardPanel()->isVisible());
    EXPECT_EQ(board->getRequireButtons().size(), 1u);
}

TEST_F(BoardScreenTest, ASpeedUpWaitingForItsOrderIsNotPaidTwice) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_WAIT + 1);
    dataMgr->addXu(10 - stock("ruby"));
    // The first tap pays 3 of the 10 rubies and sends the request. While that is unanswered the
    // slot still looks as if it waits, so the later taps must neither pay nor send.
    for (int tap = 0; tap < 3; ++tap) select(GUIOrderTable::BTN_SPEED_UP);
    EXPECT_EQ(stock("ruby"), 7);
    EXPECT_EQ(countSent(cmd::kGetNewOrder), 1u);
}

TEST_F(BoardScreenTest, DeletingAsksFirstAndOnlyYesDeletes) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_NOTE + 4);
    select(GUIOrderTable::BTN_DELETE);
    EXPECT_TRUE(guiMgr->confirm->isVisible());
    // The dialog's answer is handed to the board directly; No must leave both the order and the
    // server alone.
    board->onEventListenerConfirm(GUI_CONFIRM_NO);
    EXPECT_TRUE(npcOrderMgr->getOrder(2, 4)->getAvaiable());
    EXPECT_EQ(countSent(cmd::kDeleteOrder), 0u);
    board->onEventListenerConfirm(GUI_CONFIRM_YES);
    EXPECT_EQ(sent(cmd::kDeleteOrder).at(0), (Bytes{2, 4}));
    // The slot turns to waiting as soon as Yes is given, before the server has answered.
    EXPECT_FALSE(board->getNote(4)->getVisible());
    EXPECT_TRUE(board->getWaitMarker(4)->getVisible());
    EXPECT_FALSE(button(GUIOrderTable::BTN_DELIVER)->isEnable());
    // The reply starts the countdown.
    reply(cmd::kDeleteOrder, 0, WireWriter().u8(2).u8(4).i64(kNow + 30).u8(0).bytes());
    frames();
    EXPECT_EQ(label(GUIOrderTable::LABEL_WAIT_TIME)->getString(), utility->convertToStringTime(30));
}

TEST_F(BoardScreenTest, DeliveringSendsTheTruckAndRefusesWhileItDrives) {
    loadList(kList, 2);
    give("crop_wheat", 5);
    open();
    select(GUIOrderTable::BTN_NOTE + 4);
    select(GUIOrderTable::BTN_DELIVER);
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(sent(cmd::kDeliverOrder).at(0), (Bytes{2, 4, 0}));
    // The goods leave the stock with the request: 5 wheat less the 1 the order needs.
    EXPECT_EQ(stock("crop_wheat"), 4);
    EXPECT_TRUE(truck()->isDeparting());
    EXPECT_TRUE(board->getWaitMarker(4)->getVisible());
    EXPECT_FALSE(board->getNote(4)->getVisible());
    // Sixty frames of 0.05 are three seconds, enough for the truck to pass from departing to
    // driving.
    frames(60, 0.05f);
    ASSERT_TRUE(truck()->isMoving());
    // Another order cannot go while the truck drives.
    board->show();
    select(GUIOrderTable::BTN_NOTE);
    // Covers all that slot 0 requires, so only the driving truck is left as a reason to refuse.
    give("crop_corn", 2);
    give("good_egg", 2);
    give("good_milk", 3);
    give("crop_wheat", 5);
    // Calls the delivery directly, so the refusal is tested beyond the state of the button.
    board->doDeleiveOrder(0, true);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 1u);
}

TEST_F(BoardScreenTest, ShortItemsHideTheBoardAndOpenTheMissDialog) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_NOTE + 4);
    select(GUIOrderTable::BTN_DELIVER);
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(countSent(cmd::kDeliverOrder), 0u);
    // A delivery stopped for missing goods must leave the order in place, so that it can be
    // delivered once they are there.
    EXPECT_TRUE(npcOrderMgr->getOrder(2, 4)->getAvaiable());
}

TEST_F(BoardScreenTest, ANewOrderForAnotherSlotKeepsTheSelectedPanel) {
    loadList(kList, 2);
    open();
    select(GUIOrderTable::BTN_NOTE + 4);
    // The new order goes to slot 1 while slot 4 is selected. The note of slot 1 must change, and
    // the open panel must keep listing the wheat of slot 4.
    reply(
        cmd::kGetNewOrder, 0,
        WireWriter()
            .text(
                R"({"require":{"crop_corn":2,"good_egg":1},"reward":{"gold":40},"avaiable":1,"timeRenew":0,"isGreen":0})")
            .u8(2)
            .u8(1)
            .bytes());
    EXPECT_EQ(board->getRequireButtons().size(), 1u);
    EXPECT_EQ(board->getRequireButtons()[0]->itemId, "crop_wheat");
    EXPECT_TRUE(board->getNote(1)->getVisible());
    EXPECT_FALSE(board->getWaitMarker(1)->getVisible());
}

}  // namespace
}  // namespace ordertest
