// The ticket table: one column per ticket kind, counts from the player, one-ticket purchases.
#include "Game/Hud/GUITicketTable.h"
#include "Gui/GUIMgr.h"
#include "HudFixture.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/TicketConfig.h"
#include "Utility/Utility.h"

namespace {

class TicketTableTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // The global points at a member of this fixture. It is set before the table is made and
        // cleared after the table is gone, so it never dangles.
        utility = &helpers;
        table = make<GUITicketTable>(2, true);
    }
    void TearDown() override {
        table.reset();
        utility = nullptr;
        HudTest::TearDown();
    }
    size_t sent() { return SocketClientMgr::shared()->getQelClient()->outboundSize(); }

    Utility helpers;
    std::unique_ptr<GUITicketTable> table;
};

TEST_F(TicketTableTest, EachKindHasAColumnAndABuyButton) {
    float w = table->getBackground()->getWidth();
    std::vector<ItemTicket> kinds = TicketConfig::share()->getTicketList();
    ASSERT_GE(kinds.size(), 3u);
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Button ids count from 1 while the list counts from 0: the first kind has BTN_TICKET_BASE
        // + 1 and BTN_BUY_BASE + 1.
        int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(k);
        BaseButton* picture = table->getButton(GUITicketTable::BTN_TICKET_BASE + k);
        ASSERT_NE(picture, nullptr);
        // Columns stand 0.2 of the background's width apart, starting at -0.27; the third is at
        // 0.13.
        EXPECT_NEAR(picture->image->getPosition().x, (-0.27f + 0.2f * i) * w, 0.01f);
        EXPECT_NE(table->getButton(GUITicketTable::BTN_BUY_BASE + k), nullptr);
        // Count labels are looked up by the ticket's own id, not by its column.
        ASSERT_NE(table->getCountLabel(kinds[i].id), nullptr);
        EXPECT_EQ(table->getCountLabel(kinds[i].id)->getString(), "0");
    }
    // One id past the last kind must be free, so no column is built without a ticket.
    EXPECT_EQ(table->getButton(GUITicketTable::BTN_BUY_BASE + static_cast<int>(kinds.size()) + 1), nullptr);
}

TEST_F(TicketTableTest, CountsAreGroupedInThrees) {
    std::string green = TicketConfig::share()->getName(2);
    me()->addTicket(green, 1234);
    // The tickets went straight to the player, so the table is told to read the counts again.
    table->refresh();
    EXPECT_EQ(table->getCountLabel(2)->getString(), "1.234");
    EXPECT_EQ(table->getCountLabel(1)->getString(), "0");
}

TEST_F(TicketTableTest, TicketsAddedToThePlayerShowAtOnce) {
    // The table is entered in guiMgr, and the test makes no refresh() call of its own before
    // reading the labels.
    GUIMgr screens;
    screens.ticketTable = table.get();
    guiMgr = &screens;
    const std::string green = TicketConfig::share()->getName(2);
    dataMgr->addItemInventory(green, 3, false);  // a reward, a drop or a bought ticket
    EXPECT_EQ(table->getCountLabel(2)->getString(), "3");
    dataMgr->addTicket(green, -1);
    EXPECT_EQ(table->getCountLabel(2)->getString(), "2");
    // screens is a local, so the global must be cleared before it goes. The checks above are
    // EXPECTs, so a failed one still reaches these lines.
    screens.ticketTable = nullptr;
    guiMgr = nullptr;
}

TEST_F(TicketTableTest, BuyingTakesTheRubyAtOnceAndLeavesTheCountToTheReply) {
    int price = TicketConfig::share()->getRubiPrice(2);
    // One ruby more than the price: the first purchase leaves 1, which is too little for the
    // second. This relies on a price above 1.
    dataMgr->addXu(price + 1);
    table->show();
    size_t before = sent();

    // The picture buttons and the close button buy nothing.
    table->onButtonRelease(GUITicketTable::BTN_TICKET_BASE + 2, nullptr);
    table->onButtonRelease(GUITicketTable::BTN_CLOSE, nullptr);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(me()->getXu(), price + 1);

    table->onButtonRelease(GUITicketTable::BTN_BUY_BASE + 2, nullptr);
    EXPECT_EQ(sent(), before + 1);
    EXPECT_EQ(me()->getXu(), 1);
    // The test delivers no reply, so the ruby is already gone while the count still stands at 0.
    EXPECT_EQ(table->getCountLabel(2)->getString(), "0");

    // Short of ruby: nothing is sent and nothing is taken.
    table->onButtonRelease(GUITicketTable::BTN_BUY_BASE + 2, nullptr);
    EXPECT_EQ(sent(), before + 1);
    EXPECT_EQ(me()->getXu(), 1);
}

}  // namespace
