// The expansion popup: its fixed layout and item slots, the counts, ticks and ruby prices it shows
// for the stock, what its ruby buttons buy and charge, and the expand button.
#include "ExpansionFixture.h"
#include "Gui/BaseButton.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Utility/CCLocalizedString.h"
#include "server/standin/Wire.h"
#include "support/ServerRequests.h"

namespace {

using eng::Point;
using standin::WireWriter;

// By string order these run deed, mallet, stake, which is the order of the popup's slots. The part
// table lists the stake before the mallet, so a slot index must not be taken from
// getRequiredItems().
const char* const kDeed = "tool_land_deed";
const char* const kMallet = "tool_mallet";
const char* const kStake = "tool_marker_stake";
// The popup writes a count or the gold in white when the stock is enough and in red when it is
// short.
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kRed(255, 0, 0);

class GuiExpansionTest : public ExpansionTest {
  protected:
    // The base SetUp() has to run first, since mgr and popup() are used right after it. Part "1"
    // is opened so that "2" is the one locked part the tests can buy. W and H are kept because the
    // layout is checked as fractions of the background.
    void SetUp() override {
        ExpansionTest::SetUp();
        mgr->processDataOpened({"1"});
        W = popup()->getBackground()->getWidth();
        H = popup()->getBackground()->getHeight();
    }
    // Part "2" asks for 3 of each item and 2000 gold.
    void stock(int deeds, int mallets, int stakes, int gold) {
        // Sets the stock to the given counts by adding the difference to what is held, so calls do
        // not pile up: stock(3, 1, 0, 500) followed by stock(3, 3, 3, 500) adds 0, 2 and 3.
        Inventory* store = dataMgr->getInventory();
        for (auto [item, count] : {std::pair{kDeed, deeds}, {kMallet, mallets}, {kStake, stakes}})
            store->addItem(item, count - store->getNumByType(item), false);
        me()->setGold(gold);
    }
    std::string count(const char* item) { return popup()->getCountLabel(item)->getString(); }
    eng::Color3B countColour(const char* item) { return popup()->getCountLabel(item)->getColor(); }
    bool rubyShown(const char* item) { return popup()->getRubyButton(item)->getVisible(); }
    bool tickShown(const char* item) { return popup()->getTick(item)->isVisible(); }
    std::string rubyPrice(const char* item) { return popup()->getRubyLabel(item)->getString(); }
    // The server's answer to a purchase of missing items.
    void bought(const std::string& item, int n) {
        const standin::Bytes body = WireWriter().text(item).i32(n).bytes();
        // The payload starts with controller id 1, the command id with its high byte first and
        // error byte 0; readData() then takes the name and the count. The reply is handed straight
        // to dataMgr, not through the dispatcher.
        std::vector<char> bytes = {1, static_cast<char>(cmd::kBuyMissItem >> 8),
                                   static_cast<char>(cmd::kBuyMissItem & 0xff), 0};
        bytes.insert(bytes.end(), body.begin(), body.end());
        ReceiveBuyMissItemSuccess reply(bytes.data(), static_cast<int>(bytes.size()));
        reply.readData();
        dataMgr->processBuyItemMissSuccess(&reply);
    }
    Point at(int id) { return popup()->getButton(id)->image->getPosition(); }

    float W = 0;
    float H = 0;
};

TEST_F(GuiExpansionTest, IsBuiltHiddenWithItsSlotsInItemIdOrder) {
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(popup()->hasFog());
    popup()->show("2");
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->getItemOrder(), (std::vector<std::string>{kDeed, kMallet, kStake}));
    const float slots[] = {-0.4f * W, -0.2f * W, 0};
    // Slot k ties together the item picture, the ruby button and entry k of the item order. The
    // handlers find the item by this offset from the base id, so the three must stay in step.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(at(GuiExpansion::BTN_ITEM + k).x, slots[k], 0.01f) << k;
        EXPECT_NEAR(at(GuiExpansion::BTN_ITEM + k).y, -0.05f * H, 0.01f) << k;
        EXPECT_EQ(popup()->getButton(GuiExpansion::BTN_ITEM + k)->itemId, popup()->getItemOrder()[k]);
        EXPECT_EQ(popup()->getButton(GuiExpansion::BTN_ITEM_RUBY + k),
                  popup()->getRubyButton(popup()->getItemOrder()[k]));
    }
    EXPECT_EQ(at(GuiExpansion::BTN_CLOSE), Point(0.4f * W, 0.4f * H));
    EXPECT_EQ(at(GuiExpansion::BTN_EXPAND), Point(0.35f * W, -0.35f * H));
    EXPECT_EQ(at(GuiExpansion::BTN_GOLD_RUBY), Point(0.26f * W, -0.19f * H));
    EXPECT_EQ(popup()->getGoldLabel()->getPosition(), Point(0.26f * W, 0.05f * H));
    EXPECT_EQ(popup()->getLabelBM(1)->getString(), CCLocalizedString("text_expand_title", ""));
    EXPECT_EQ(popup()->getGoldLabel()->getNumItem(), 2000);
    // The slots are made once; another part reuses them with its own counts.
    popup()->hide();
    // Part "1" is already open, and show() still fills in its costs: 2 of each item and 1000 gold.
    popup()->show("1");
    // Three item pictures, three ruby buttons for them, and the close, expand and gold ruby
    // buttons. Slots made anew on the second show() would raise the 9 to 15.
    EXPECT_EQ(popup()->getButtons().size(), 3u + 3u + 3u);
    EXPECT_EQ(count(kDeed), "0/2");
    EXPECT_EQ(popup()->getGoldLabel()->getNumItem(), 1000);
}

TEST_F(GuiExpansionTest, ShowsWhatIsShortAndPricesOnlyTheShortfall) {
    stock(3, 1, 0, 500);
    popup()->show("2");
    EXPECT_EQ(count(kDeed), "3/3");
    EXPECT_EQ(countColour(kDeed), kWhite);
    EXPECT_TRUE(tickShown(kDeed));
    EXPECT_FALSE(rubyShown(kDeed));
    EXPECT_EQ(count(kMallet), "1/3");
    EXPECT_EQ(countColour(kMallet), kRed);
    EXPECT_FALSE(tickShown(kMallet));
    EXPECT_TRUE(rubyShown(kMallet));
    // 3 rubies a tool for what is missing; 15 gold a ruby, rounded up.
    EXPECT_EQ(rubyPrice(kMallet), "6");
    EXPECT_EQ(rubyPrice(kStake), "9");
    EXPECT_TRUE(popup()->getGoldRubyButton()->getVisible());
    EXPECT_FALSE(popup()->getGoldTick()->isVisible());
    EXPECT_EQ(popup()->getGoldLabel()->getLabel()->getColor(), kRed);
    // 2000 - 500 = 1500 gold is missing, and 1500 / 15 = 100 rubies exactly.
    EXPECT_EQ(popup()->getGoldRubyLabel()->getString(), "100");
    EXPECT_FALSE(popup()->getExpandButton()->isEnable());

    // Gold alone still short keeps the button off; the refresh after it arrives turns it on.
    stock(3, 3, 3, 500);
    popup()->updateUpgradeItems();
    EXPECT_FALSE(popup()->getExpandButton()->isEnable());
    me()->setGold(2000);
    popup()->updateUpgradeItems();
    EXPECT_TRUE(popup()->getExpandButton()->isEnable());
    EXPECT_TRUE(popup()->getGoldTick()->isVisible());
    EXPECT_FALSE(popup()->getGoldRubyButton()->getVisible());
}

TEST_F(GuiExpansionTest, RubyButtonsBuyTheShortfallAndTheReplyRefreshes) {
    stock(3, 1, 3, 1200);
    me()->setXu(1000);
    popup()->show("2");
    testsupport::clearRequests(server);
    // Items are in string order, so offset 1 is the mallet, of which 3 - 1 = 2 are missing.
    popup()->onButtonRelease(GuiExpansion::BTN_ITEM_RUBY + 1, nullptr);  // the mallet's slot
    ASSERT_TRUE(server.waitForCommand(cmd::kBuyMissItem));
    EXPECT_EQ(server.requestsFor(cmd::kBuyMissItem)[0].body, WireWriter().text(kMallet).i32(2).bytes());
    // The rubies are already gone when the request has reached the server, while the tools come
    // only with its reply.
    EXPECT_EQ(me()->getXu(), 1000 - 6);
    popup()->onButtonRelease(GuiExpansion::BTN_GOLD_RUBY, nullptr);
    // The 2 waits for a second request of this command; the mallet's request is still in the list
    // and would end a plain wait at once.
    ASSERT_TRUE(server.waitForCommand(cmd::kBuyMissItem, 2));
    EXPECT_EQ(server.requestsFor(cmd::kBuyMissItem)[1].body, WireWriter().text("gold").i32(800).bytes());
    // Gold goes by the same command under the item name "gold". The shortfall is 2000 - 1200 =
    // 800, and 800 / 15 = 53.3 is rounded up to 54 rubies.
    EXPECT_EQ(me()->getXu(), 1000 - 6 - 54);
    // Slots in stock and the item pictures buy nothing.
    popup()->onButtonRelease(GuiExpansion::BTN_ITEM_RUBY, nullptr);
    popup()->onButtonRelease(GuiExpansion::BTN_ITEM, nullptr);
    // Offset 7 lies beyond the three slots and must be ignored. That none of these three presses
    // sent anything is checked by the request count at the end.
    popup()->onButtonRelease(GuiExpansion::BTN_ITEM_RUBY + 7, nullptr);
    EXPECT_FALSE(popup()->getExpandButton()->isEnable()) << "nothing is added before the server answers";

    // The reply refreshes the open popup by itself; unlike in the test above, updateUpgradeItems()
    // is not called here.
    bought(kMallet, 2);
    EXPECT_EQ(count(kMallet), "3/3");
    bought("gold", 800);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(popup()->getExpandButton()->isEnable());
    EXPECT_EQ(server.requestsFor(cmd::kBuyMissItem).size(), 2u);
}

TEST_F(GuiExpansionTest, WithoutEnoughRubyNothingIsSentOrTaken) {
    // One slot would cost 9 rubies and the gold 134, so with 0 rubies both presses must stop
    // before the charge and before the request.
    stock(0, 0, 0, 0);
    me()->setXu(0);
    popup()->show("2");
    testsupport::clearRequests(server);
    popup()->onButtonRelease(GuiExpansion::BTN_ITEM_RUBY, nullptr);
    popup()->onButtonRelease(GuiExpansion::BTN_GOLD_RUBY, nullptr);
    EXPECT_EQ(me()->getXu(), 0);
    EXPECT_TRUE(server.requestsFor(cmd::kBuyMissItem).empty());
}

TEST_F(GuiExpansionTest, ExpandOpensThePartAndCloseOnlyHides) {
    // One stake short is enough to keep the whole part closed, however much gold there is.
    stock(3, 3, 2, 5000);
    popup()->show("2");
    testsupport::clearRequests(server);
    // Pressed while something is short (the button is off), it opens nothing.
    popup()->onButtonRelease(GuiExpansion::BTN_EXPAND, nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(mgr->getLockedParts(), std::vector<std::string>{"2"});
    popup()->onButtonRelease(GuiExpansion::BTN_CLOSE, nullptr);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(mgr->getLockedParts(), std::vector<std::string>{"2"});

    stock(3, 3, 3, 5000);
    popup()->show("2");
    popup()->onButtonRelease(GuiExpansion::BTN_EXPAND, nullptr);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(mgr->getLockedParts().empty());
    // 5000 - 2000 = 3000 gold is left, and the 3 stakes are used up.
    EXPECT_EQ(me()->getGold(), 3000);
    EXPECT_EQ(dataMgr->getInventory()->getNumByType(kStake), 0);
    ASSERT_TRUE(server.waitForCommand(cmd::kExpandLand));
    EXPECT_EQ(server.requestsFor(cmd::kExpandLand)[0].body, WireWriter().text("2").bytes());
}

}  // namespace
