// The gold and ruby pack windows: what each pack shows, the event's bonus and the purchase guard.
#include "Game/Payment/AddPackSlot.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "PaymentFixture.h"

using standin::WireWriter;

// Opens the gold and ruby pack windows, reads the labels of their slots and taps packs to see
// which purchases reach the host. Amounts come from the server's product lists where they name
// one, and otherwise from the built-in ruby figures or the gold worked out from the farm's level.
// The event's percent, held by the hub, adds a second amount and a badge. A window is shown again
// after such data changes, before its labels are read.
class PackWindowTest : public PaymentTest {
  protected:
    GUIExchangeRuby* ruby() { return guiMgr->exchangeRuby; }
    GUIExchangeGold* gold() { return guiMgr->exchangeGold; }
    static std::string amount(AddPackSlot* slot) { return slot->getAmountLabel()->getString(); }
    static std::string bonus(AddPackSlot* slot) { return slot->getBonusLabel()->getString(); }
    // Strike line, label and icon must agree. This is not the negation of bonusHidden: a slot
    // showing just some of the three fails both checks.
    static bool bonusShown(AddPackSlot* slot) {
        return slot->getStrikeLine()->isVisible() && slot->getBonusLabel()->isVisible() &&
               slot->getBonusIcon()->isVisible();
    }
    static bool bonusHidden(AddPackSlot* slot) {
        return !slot->getStrikeLine()->isVisible() && !slot->getBonusLabel()->isVisible() &&
               !slot->getBonusIcon()->isVisible();
    }
    // The body holds two texts in a fixed order, ruby first and gold second; "{}" names no amounts
    // for that window.
    void storeAmounts(const std::string& rubyJson, const std::string& goldJson) {
        deliver(cmd::kGetInfoIapPayment, WireWriter().text(rubyJson).text(goldJson).bytes());
    }
    // The host's record grows through the whole test, so callers compare running totals, not calls
    // since the last look.
    std::vector<host::DesktopHost::Call> purchases() {
        return host::DesktopHost::shared().callsTo("sendBuyItemGooglePlay");
    }
};

TEST_F(PackWindowTest, WithoutServerAmountsTheRubyPacksShowTheBuiltInOnes) {
    ruby()->show();
    const char* amounts[] = {"66", "180", "360", "780", "1.680", "4.500"};
    const char* prices[] = {"2 USD", "5 USD", "10 USD", "20 USD", "40 USD", "100 USD"};
    for (int i = 0; i < AddPackSlot::kPacks; ++i) {
        SCOPED_TRACE(i);
        AddPackSlot* slot = ruby()->getSlot(i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(amount(slot), amounts[i]);
        EXPECT_EQ(slot->getPriceLabel()->getString(), prices[i]);
        EXPECT_TRUE(bonusHidden(slot));
    }
    EXPECT_FALSE(ruby()->getBadge()->isVisible());
}

TEST_F(PackWindowTest, TheGoldPacksFollowTheShownFarmsLevelUntilTheServerNamesAnAmount) {
    setLevel(12);
    gold()->show();
    // A pack's gold is the level's gold per dollar times its price times one plus its bonus, cut
    // to a whole number. At 1000 per dollar the second pack would give 1000 * 3 * 1.25 = 3750.
    const int prices[] = {1, 3, 5, 10, 15, 40};
    const double bonus[] = {0.0, 0.25, 0.4, 0.6, 0.65, 0.8};
    const long long perDollar = config->getOriginalGold(12);
    // With 0 per dollar every expected amount would be 0 and the loop would prove nothing.
    ASSERT_GT(perDollar, 0);
    for (int i = 0; i < AddPackSlot::kPacks; ++i) {
        EXPECT_EQ(gold()->getSlot(i)->getAmount(), static_cast<int>(perDollar * prices[i] * (1 + bonus[i])))
            << i;
    }
    // Product numbers start at 1 and slots at 0, so "sku_gold_2" changes slot 1 and leaves slot 0
    // on its computed amount.
    storeAmounts("{}", "{\"sku_gold_2\":75000}");
    gold()->show();
    EXPECT_EQ(amount(gold()->getSlot(1)), "75.000");
    EXPECT_EQ(gold()->getSlot(0)->getAmount(), static_cast<int>(perDollar));
}

TEST_F(PackWindowTest, TheEventShowsTheBonusAmountAboveTheStruckOutOne) {
    storeAmounts("{}", "{\"sku_gold_1\":1234567}");
    hub->setParamEventRubi(100);
    hub->setParamEventGold(50);
    hub->setEvent(true, 3600);  // opens the ruby window once
    ruby()->show();
    AddPackSlot* biggest = ruby()->getSlot(5);
    EXPECT_EQ(amount(biggest), "4.500");
    EXPECT_EQ(bonus(biggest), "9000");  // ruby bonus amounts carry no separator
    EXPECT_TRUE(bonusShown(biggest));
    EXPECT_TRUE(ruby()->getBadge()->isVisible());
    EXPECT_EQ(ruby()->getBadgeLabel()->getString(), "100%");

    gold()->show();
    EXPECT_EQ(amount(gold()->getSlot(0)), "1.234.567");
    // 1234567 plus 50% is 1851850.5, and the half is dropped. Unlike the ruby bonus, this one is
    // written with separators.
    EXPECT_EQ(bonus(gold()->getSlot(0)), "1.851.850");
    EXPECT_EQ(gold()->getBadgeLabel()->getString(), "50%");

    // An event whose percent is 0 shows nothing of it; neither does a percent with no event.
    hub->setParamEventRubi(0);
    ruby()->show();
    EXPECT_TRUE(bonusHidden(biggest));
    EXPECT_FALSE(ruby()->getBadge()->isVisible());
    hub->setParamEventGold(50);
    hub->setEvent(false, 0);
    gold()->show();
    EXPECT_TRUE(bonusHidden(gold()->getSlot(0)));
    EXPECT_FALSE(gold()->getBadge()->isVisible());
}

TEST_F(PackWindowTest, APackTapBuysItsProductUnlessAPurchaseRunsOrTheStoreIsMissing) {
    ruby()->show();
    // Slot 2 buys "sku_ruby_3" and, further down, slot 4 buys "sku_gold_5".
    press(ruby()->getSlot(2));
    ruby()->hide();
    gold()->show();
    press(gold()->getSlot(4));
    auto calls = purchases();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "sku_ruby_3");
    EXPECT_EQ(std::get<std::string>(calls[1].args.at(0)), "sku_gold_5");
    EXPECT_TRUE(hub->returningFromPayment);

    // The two taps above both went through, so asking for a purchase does not block the next one;
    // this report that the store has started does.
    hub->onStorePurchaseStarted();
    press(gold()->getSlot(0));
    EXPECT_EQ(purchases().size(), 2u);
    hub->clean();  // a farm switch ends it
    press(gold()->getSlot(0));
    EXPECT_EQ(purchases().size(), 3u);

    hub->setSetupNotSuccess(true);
    press(gold()->getSlot(1));
    EXPECT_EQ(purchases().size(), 3u);
    auto toasts = host::DesktopHost::shared().callsTo("showShortToast");
    // Just one toast: the tap stopped by the running purchase was dropped silently, and only the
    // missing store tells the player.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(toasts[0].args.at(0)), "Insert your Google account");
    press(gold()->getButton(GUIExchangePack::BTN_CLOSE));
    // Gives the window time to close before its visibility is checked.
    step(1.0f);
    EXPECT_FALSE(gold()->isVisible());
}
