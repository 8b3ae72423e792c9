// The first-payment offer: its reply, the per-device show schedule, the grant and its popup.
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/FirstPayObject.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Payment/ItemCellFirstPay.h"
#include "Game/Payment/TableViewFirstPay.h"
#include "Game/Payment/net/ReceivePromoteFirstPay.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"

using standin::WireReader;
using standin::WireWriter;

namespace {

struct Offer {
    bool active = true;
    int goldBonus = 10000;
    int minLevel = 6;
    int rubyPercent = 50;
    std::vector<std::pair<std::string, int>> items;
    int rubyRequire = 40;
};

// Writes the reply in wire order: the active flag as one byte, gold, level, percent, item count,
// the id and count pairs, then the ruby requirement. That last int follows the items, so with no
// items it comes right after a count of 0.
standin::Bytes offerBody(const Offer& o) {
    WireWriter out;
    out.u8(o.active ? 1 : 0)
        .i32(o.goldBonus)
        .i32(o.minLevel)
        .i32(o.rubyPercent)
        .i32(static_cast<int>(o.items.size()));
    for (const auto& [id, count] : o.items) out.text(id).i32(count);
    return out.i32(o.rubyRequire).bytes();
}

// A key that was never written reads as 0, which the tests take to mean that nothing was stored.
int stored(const char* key) {
    return DataUtility::sharedUserDefault()->getIntegerForKey(key, 0);
}

// The game clock counts in seconds.
constexpr long long kHour = 3600;
constexpr long long kDay = 24 * kHour;

}  // namespace

class FirstPayTest : public PaymentServerTest {
  protected:
    void SetUp() override {
        PaymentServerTest::SetUp();
        // Level 10 clears the default offer's minimum of 6, so a test that wants the offer held
        // back must lower the level itself.
        setLevel(10);
    }
    GUIFirstPay* screen() { return guiMgr->firstPay; }
    FirstPayObject& offer() { return hub->getFirstPay(); }
    // One offer reply at the given game clock; true when it showed the screen.
    bool replyAt(long long time, const Offer& o = {}) {
        game->currentTime = time;
        // Hidden first, so that a visible screen afterwards can only come from this reply and not
        // from an earlier one.
        screen()->hide();
        deliver(cmd::kPromoteFirstPay, offerBody(o));
        return screen()->isVisible();
    }
    // The amount text of the grid's reward i, once its row is built.
    std::string amountOf(int i) {
        BaseButton* button = screen()->getButton(GUIFirstPay::FIRST_REWARD_BUTTON + i);
        if (!button) return "<none>";
        // A reward button is found by its id, but its amount label is not: the row cell is reached
        // as the parent of the button's image, and the label shares the button's slot index in
        // that row.
        auto* row = static_cast<ItemCellFirstPay*>(button->image->getParent());
        for (size_t slot = 0; slot < row->getButtons().size(); ++slot)
            if (row->getButtons()[slot] == button) return row->getLabels()[slot]->getString();
        return "<none>";
    }
};

TEST_F(FirstPayTest, TheOfferShowsOnTheFirstAndThirdCheckOfDayOneThenOnDays2And5AndEveryWeek) {
    // The rows must stay in time order, because each check builds on what the earlier ones stored.
    // Counting the first 24 hours as day 1, 30 hours falls on day 2, 4 days and 1 hour on day 5,
    // and the weekly shows on days 7, 14 and 21. A second check on a later day, such as 31 hours,
    // shows nothing.
    const struct {
        long long after;
        bool shows;
    } checks[] = {
        {0, true},
        {kHour, false},
        {2 * kHour, true},
        {3 * kHour, false},
        {23 * kHour, false},
        {30 * kHour, true},
        {31 * kHour, false},
        {2 * kDay + kHour, false},
        {3 * kDay + kHour, false},
        {4 * kDay + kHour, true},
        {5 * kDay + kHour, false},
        {6 * kDay + kHour, true},
        {7 * kDay + kHour, false},
        {13 * kDay + kHour, true},
        {13 * kDay + 9 * kHour, false},
        {20 * kDay + kHour, true},
    };
    int shows = 0;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.after / kHour);
        EXPECT_EQ(replyAt(kNow + c.after), c.shows);
        shows += c.shows ? 1 : 0;
        // The stored count must match the running total after every check, so a check that shows
        // nothing must leave it alone.
        EXPECT_EQ(stored(FirstPayObject::kShownKey), shows);
    }
    // The start of the schedule stays at the first check; later replies must not move it, or the
    // day numbers would shift.
    EXPECT_EQ(stored(FirstPayObject::kTimeLoginKey), kNow);
    EXPECT_EQ(stored(FirstPayObject::kTimesInDayKey), 5);  // the checks of the first 24 hours
    EXPECT_EQ(sent(cmd::kFirstPayShown).size(), 1u);       // only the first show ever is logged
    EXPECT_EQ(WireReader(sent(cmd::kFirstPayShown)[0]).i32(), 111);
}

TEST_F(FirstPayTest, NothingShowsOrIsStoredBelowTheLevelOrWhileTheOfferIsOff) {
    setLevel(5);
    EXPECT_FALSE(replyAt(kNow));
    Offer off;
    off.active = false;
    // The level is raised again so that only the inactive flag can hold the offer back this time.
    setLevel(10);
    EXPECT_FALSE(replyAt(kNow, off));
    // Neither refused reply may start the schedule, otherwise day 1 would be used up before the
    // player could see the offer.
    EXPECT_EQ(stored(FirstPayObject::kTimeLoginKey), 0);
    EXPECT_EQ(stored(FirstPayObject::kTimesInDayKey), 0);
    EXPECT_EQ(stored(FirstPayObject::kShownKey), 0);
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kFirstPayShown).empty());
}

TEST_F(FirstPayTest, TheLatestReplyNamesTheRewardsAndABrokenOneIsDropped) {
    Offer first;
    first.items = {
        {"food_chicken", 2}, {"food_chicken", 9}, {"crop_wheat", 1}};  // a repeat keeps its first count
    deliver(cmd::kPromoteFirstPay, offerBody(first));
    EXPECT_EQ(offer().getRewardItems(), (std::map<std::string, int>{{"crop_wheat", 1}, {"food_chicken", 2}}));
    Offer second;
    // An unusual gold amount marks this reply, so that its shortened copy below can be told apart
    // from the reply before it.
    second.goldBonus = 777;
    second.items = {{"food_chicken", 5}};
    deliver(cmd::kPromoteFirstPay, offerBody(second));
    // Each reply replaces the whole reward list: crop_wheat from the first one is gone, and the
    // count is 5, not 2 + 5.
    EXPECT_EQ(offer().getRewardItems(), (std::map<std::string, int>{{"food_chicken", 5}}));

    Offer none;
    none.items.clear();
    none.rubyRequire = 99;
    deliver(cmd::kPromoteFirstPay, offerBody(none));  // no items: the last int is still read
    EXPECT_EQ(offer().getRubyRequire(), 99);
    EXPECT_TRUE(offer().getRewardItems().empty());

    // A count the bytes cannot hold, or a reply cut short, changes nothing.
    deliver(cmd::kPromoteFirstPay,
            WireWriter().u8(1).i32(1).i32(1).i32(1).i32(1000000).text("x").i32(1).bytes());
    // Only the closing ruby requirement loses bytes; the gold of 777 and the item are still whole.
    // The reply must therefore be read to its end before any of it is applied.
    standin::Bytes cut = offerBody(second);
    cut.resize(cut.size() - 2);
    deliver(cmd::kPromoteFirstPay, cut);
    // These values come from the reply without items. Gold would be 1 had the oversized count been
    // accepted, or 777 had the shortened reply been applied in part.
    EXPECT_EQ(offer().getGoldBonus(), 10000);
    EXPECT_EQ(offer().getRubyRequire(), 99);
}

TEST_F(FirstPayTest, TheFirstPurchaseListsTheRewardsAndReceivingAddsTheGoldAndItemsButNotTheRubies) {
    Offer o;
    o.items = {{"food_chicken", 3}};
    deliver(cmd::kPromoteFirstPay, offerBody(o));
    me()->setGold(100);
    me()->setXu(40);
    // Taken before the grant, so the check below does not depend on what the inventory starts
    // with.
    const int chickenFood = dataMgr->getNumItemInventory("food_chicken");
    screen()->hide();

    // The ruby amount comes with this notice, while the gold and the items come from the offer
    // delivered earlier, so the offer has to arrive first.
    deliver(cmd::kNotifyFirstPay, WireWriter().i32(120).bytes());
    GUIReiceiveGift* popup = guiMgr->receiveGift;
    ASSERT_TRUE(popup->isVisible());
    const auto& list = popup->getItemList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getItemId(), "ruby");
    EXPECT_EQ(list[0]->getCount(), 120);
    EXPECT_EQ(list[1]->getItemId(), "gold");
    EXPECT_EQ(list[1]->getCount(), 10000);
    EXPECT_EQ(list[2]->getItemId(), "food_chicken");
    EXPECT_EQ(list[2]->getCount(), 3);
    EXPECT_EQ(WireReader(sent(cmd::kLogFirstPayPopup)[0]).i32(), 1);  // never shown: logged as 1

    popup->onButtonRelease(GUIReiceiveGift::BTN_RECEIVE, nullptr);
    // 100 held plus the offer's 10000.
    EXPECT_EQ(me()->getGold(), 10100);
    EXPECT_EQ(dataMgr->getNumItemInventory("food_chicken"), chickenFood + 3);
    EXPECT_EQ(me()->getXu(), 40);  // the rubies come with the server's balance

    // A stored count of 4 shows that the log carries the real number of shows and not a constant
    // 1.
    DataUtility::sharedUserDefault()->setIntegerForKey(FirstPayObject::kShownKey, 4);
    deliver(cmd::kNotifyFirstPay, WireWriter().i32(10).bytes());
    EXPECT_EQ(WireReader(sent(cmd::kLogFirstPayPopup, 2)[1]).i32(), 4);
}

TEST_F(FirstPayTest, TheDefaultOfferFillsOneRowWithoutScrolling) {
    // The default offer: +50% ruby, 10000 gold, no items.
    screen()->initPromo();
    EXPECT_EQ(screen()->getRewardTable()->getSizeList(), 1u);
    EXPECT_FALSE(screen()->isScrollEnabled());
    EXPECT_EQ(amountOf(0), "+50%");
    EXPECT_EQ(amountOf(1), "+10.000");
    EXPECT_EQ(amountOf(2), "<none>");

    // Three rewards fit in a row and two rows fit without scrolling: 6 entries fill 2 rows, and a
    // seventh opens a third and turns scrolling on. The empty list comes last, so it must also
    // clear the rows and the scrolling left by the 7.
    const struct {
        size_t entries;
        unsigned rows;
        bool scrolls;
    } sizes[] = {{6, 2, false}, {7, 3, true}, {0, 0, false}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.entries);
        std::vector<ItemUpLevel> list(c.entries, ItemUpLevel{"food_chicken", 0, "icon_none.png"});
        screen()->addItemList(list);
        EXPECT_EQ(screen()->getRewardTable()->getSizeList(), c.rows);
        EXPECT_EQ(screen()->isScrollEnabled(), c.scrolls);
    }
    EXPECT_EQ(amountOf(0), "<none>");  // the emptied list leaves no reward filed
    screen()->addItemList({ItemUpLevel{"food_chicken", 0, "icon_none.png"}});
    EXPECT_EQ(amountOf(0), "");  // a count below 1 shows no amount
}

TEST_F(FirstPayTest, TheDetailNamesTheRubyAmountOutsideTheEnglishMarket) {
    screen()->initPromo();
    EXPECT_EQ(screen()->getDetailLabel()->getString(), localized("txt_detail_first_pay"));

    // The market is switched before a new screen is built and filled, so the detail text is chosen
    // under the new setting.
    ConfigBuild::setLanguageVersion(0);
    GUIFirstPay home;
    home.initWithParent(3, true);
    home.initPromo();
    std::string expected = localized("txt_detail_first_pay_ruby_require");
    // The text must contain an '@' for the amount; without one, replace would throw. No reply is
    // delivered here, so 40 is the default offer's requirement.
    expected.replace(expected.find('@'), 1, "40");
    EXPECT_EQ(home.getDetailLabel()->getString(), expected);
}

TEST_F(FirstPayTest, BuyNowClosesTheOfferAndOpensTheRubyPacks) {
    // The offer has to be open before its button is pressed, so a failure here ends the test.
    ASSERT_TRUE(replyAt(kNow));
    press(screen()->getButton(GUIFirstPay::BTN_PAY));
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_TRUE(guiMgr->exchangeRuby->isVisible());
}
