// The miss-item dialog: what it lists and prices in each mode, and what each button tells the
// action that opened it, buys and charges.
#include <algorithm>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "HudFixture.h"

using namespace eng;

namespace {

using ItemMap = std::map<std::string, int>;

// Opens the dialog in its different modes, presses its buttons with real taps and records which
// listener method was called, with which items and whether the dialog was still visible. These
// records are then compared with the stock and the ruby left, because in some modes the dialog
// buys and charges itself while in others it leaves that to the listener. The listener is set by
// each test that needs one and stays registered when the dialog is opened again. Listings come
// from sorted maps, so icons and counts follow the order of the item names.
struct Call {
    std::string name;
    ItemMap items;
    bool dialogVisible;
};

// Gives each of the four answers a short name, so a test can check with one list which one came
// and that no other did.
class Recorder final : public EventMissItemListener {
  public:
    explicit Recorder(GUIInfoItemMiss* shown) : dialog(shown) {}
    void onDoMissItemListener(ItemMap items) override { record("miss", items); }
    void onDoCorfirmItemListener(ItemMap items) override { record("confirm", items); }
    void onDoLassItemListener(ItemMap items) override { record("last", items); }
    void cancelDoMissItemListener(ItemMap items) override { record("cancel", items); }

    std::vector<Call> calls;

  private:
    void record(const char* name, const ItemMap& items) {
        // Visibility is read at the moment of the call, since afterwards the dialog is normally
        // closed and the order of telling and hiding would be lost.
        calls.push_back({name, items, dialog->isVisible()});
    }
    GUIInfoItemMiss* dialog;
};

// Builds the dialog alone, without the screen manager, and gives the storages level 3 before any
// test adds stock.
class InfoItemMissTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        dialog = make<GUIInfoItemMiss>(3, true);
        // The recorder reads the dialog during calls, so the dialog is built first. It is not
        // registered here.
        listener = std::make_unique<Recorder>(dialog.get());
        Inventory* store = dataMgr->getInventory();
        store->setLevelSilo(3);
        store->setLevelWare(3);
        // The layout is given in fractions of the background, so expected positions are worked out
        // from its real size.
        W = dialog->getBackground()->getWidth();
        H = dialog->getBackground()->getHeight();
    }
    void TearDown() override {
        listener.reset();
        dialog.reset();
        HudTest::TearDown();
    }
    std::string price() { return dialog->getPriceLabel()->getString(); }
    Point textPos() { return dialog->getLabelBM(GUIInfoItemMiss::LABEL_TEXT)->getPosition(); }
    std::string text() { return dialog->getLabelBM(GUIInfoItemMiss::LABEL_TEXT)->getString(); }
    BaseButton* button(int id) { return dialog->getButton(id); }
    // Returns the texts in listing order, which makes a whole listing comparable in one check.
    std::vector<std::string> counts() {
        std::vector<std::string> shown;
        for (LabelBM* label : dialog->getCountLabels()) shown.push_back(label->getString());
        return shown;
    }

    std::unique_ptr<GUIInfoItemMiss> dialog;
    std::unique_ptr<Recorder> listener;
    float W = 0;
    float H = 0;
};

TEST_F(InfoItemMissTest, IsBuiltHiddenAtTheCentreWithItsButtonsInPlace) {
    EXPECT_FALSE(dialog->isVisible());
    Size visible = Director::getInstance()->getVisibleSize();
    // The dialog's origin is the screen's centre, so the button places below are offsets from it.
    // With a background 600 wide, check is at x -90 and cancel at 90.
    EXPECT_EQ(dialog->getPos(), Point(visible.width / 2, visible.height / 2));
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_MISS);
    EXPECT_EQ(button(GUIInfoItemMiss::BTN_RUBY)->image->getPosition(), Point(0, -0.35f * H));
    EXPECT_EQ(button(GUIInfoItemMiss::BTN_CHECK)->image->getPosition(), Point(-0.15f * W, -0.32f * H));
    EXPECT_EQ(button(GUIInfoItemMiss::BTN_CANCEL)->image->getPosition(), Point(0.15f * W, -0.32f * H));
    EXPECT_EQ(button(GUIInfoItemMiss::BTN_UFO)->image->getPosition(), Point(0.37f * W, -0.32f * H));
    EXPECT_EQ(textPos(), Point(0, 0.18f * H));
}

TEST_F(InfoItemMissTest, ListsOnlyTheShortfallCentredAndBuysExactlyIt) {
    // With 1 corn of 3 in stock, 2 are missing. Bread needs 2 and has 4, so it must drop out of
    // the listing.
    ASSERT_TRUE(dataMgr->getInventory()->addItem("crop_corn", 1, true));
    ASSERT_TRUE(dataMgr->getInventory()->addItem("product_bread", 4, true));
    me()->setXu(20);
    dialog->setEventMissItemListener(listener.get());
    dialog->initWithDataMiss({{"crop_corn", 3}, {"good_egg", 5}, {"product_bread", 2}});

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text(), localized("TEXT_NOT_ENOUGH_RESOURCE"));
    ASSERT_EQ(dialog->getItemIcons().size(), 2u);
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "5"}));
    // Neighbouring icons stand 0.15 of the background's width apart.
    EXPECT_FLOAT_EQ(
        dialog->getItemIcons()[1]->image->getPositionX() - dialog->getItemIcons()[0]->image->getPositionX(),
        0.15f * W);
    // Two icons span one gap, so the container moves left by half a gap to centre them. A single
    // icon leaves it at x 0.
    EXPECT_EQ(dialog->getItemContainer()->getPosition(), Point(-0.15f * W / 2, -0.11f * H));
    EXPECT_EQ(price(), "14");  // 2 corn at 2 ruby, 5 eggs at 2 ruby; the bread is in stock
    EXPECT_TRUE(button(GUIInfoItemMiss::BTN_RUBY)->getVisible());
    EXPECT_FALSE(button(GUIInfoItemMiss::BTN_CHECK)->getVisible());
    EXPECT_FALSE(button(GUIInfoItemMiss::BTN_UFO)->getVisible());

    press(button(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].name, "miss");
    // The listener is told what was bought, not the full requirement.
    EXPECT_EQ(listener->calls[0].items, (ItemMap{{"crop_corn", 2}, {"good_egg", 5}}));
    // 1 in stock and 2 bought make the 3 required; buying the full requirement would have left 4.
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 3);
    EXPECT_EQ(dataMgr->getNumItemInventory("good_egg"), 5);
    EXPECT_EQ(dataMgr->getNumItemInventory("product_bread"), 4);
    // 20 less the price of 14.
    EXPECT_EQ(me()->getXu(), 6);
    EXPECT_FALSE(dialog->isVisible());
    // The dialog keeps the full requirement it was opened with.
    EXPECT_EQ(dialog->getItems().at("crop_corn"), 3);
}

TEST_F(InfoItemMissTest, RubyForMissingGoldIsAtLeastOne) {
    me()->setGold(10);
    // The player holds 10 gold, so the cases miss 30, 1, 15, 16 and 0. Missing 15 still costs one
    // ruby and 16 already costs two; with nothing missing the minimum does not apply.
    const std::pair<int, const char*> cases[] = {{40, "2"}, {11, "1"}, {25, "1"}, {26, "2"}, {10, "0"}};
    for (const auto& [needed, ruby] : cases) {
        dialog->initWithItem("gold", needed);
        EXPECT_EQ(price(), ruby) << needed;
        // With 10 needed and 10 in hand there is nothing to list.
        EXPECT_EQ(dialog->getItemIcons().size(), needed > 10 ? 1u : 0u) << needed;
    }
}

TEST_F(InfoItemMissTest, EverythingInStockPaysNothingAndAnEmptyMapCentresTheText) {
    ASSERT_TRUE(dataMgr->getInventory()->addItem("crop_corn", 5, true));
    me()->setXu(3);
    dialog->setEventMissItemListener(listener.get());
    dialog->initWithDataMiss({{"crop_corn", 5}});
    EXPECT_TRUE(dialog->getItemIcons().empty());
    EXPECT_EQ(price(), "0");
    // The text keeps its upper place here although no icon is shown. It moves to the centre when
    // the map passed in is empty, as below, not when the listing is.
    EXPECT_EQ(textPos(), Point(0, 0.18f * H));
    EXPECT_EQ(dialog->getItemContainer()->getPosition(), Point(0, -0.11f * H));
    // Paying nothing still counts as an answer: the listener is called with an empty map, so the
    // waiting action can go on.
    press(button(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_TRUE(listener->calls[0].items.empty());
    EXPECT_EQ(me()->getXu(), 3);

    dialog->initWithDataMiss({});
    EXPECT_EQ(textPos(), Point(0, 0));
}

TEST_F(InfoItemMissTest, TooLittleRubyOrNoListenerBuysNothing) {
    // Five eggs cost 10 ruby, so 1 is too little. The dialog closes without a purchase and without
    // telling the listener.
    me()->setXu(1);
    dialog->setEventMissItemListener(listener.get());
    dialog->initWithItem("good_egg", 5);
    press(button(GUIInfoItemMiss::BTN_RUBY));
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dataMgr->getNumItemInventory("good_egg"), 0);
    EXPECT_EQ(me()->getXu(), 1);

    me()->setXu(50);
    // The listener stays set between openings, so it has to be removed explicitly.
    dialog->setEventMissItemListener(nullptr);
    dialog->initWithItem("good_egg", 5);
    press(button(GUIInfoItemMiss::BTN_RUBY));
    // 50 ruby would cover the price, so it is the absent listener that stops the purchase, and the
    // dialog stays open.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dataMgr->getNumItemInventory("good_egg"), 0);
    EXPECT_EQ(me()->getXu(), 50);
    // Without a listener the other buttons only close it.
    press(button(GUIInfoItemMiss::BTN_CLOSE));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(InfoItemMissTest, AQuestionAnswersThroughCheckCancelAndCloseWithoutTouchingRuby) {
    me()->setXu(7);
    // Check and cancel tell the listener first and hide afterwards, while close hides first. The
    // last field fixes that order for each button.
    struct Case {
        int button;
        const char* answer;
        bool visibleWhenTold;
    } cases[] = {
        {GUIInfoItemMiss::BTN_CHECK, "last", true},
        {GUIInfoItemMiss::BTN_CANCEL, "cancel", true},
        {GUIInfoItemMiss::BTN_CLOSE, "cancel", false},
    };
    for (const Case& c : cases) {
        // One recorder serves the three rounds, so the earlier answer is removed before counting.
        listener->calls.clear();
        // The question is put together from single setters instead of an initWith call, starting
        // from a cleaned dialog, and setVisible opens it at the end.
        dialog->clean();
        dialog->setTextDetail("Leave the guild?");
        dialog->setEventMissItemListener(listener.get());
        dialog->setInfoGuiWithType(true);
        dialog->setPosTextDetailOnbg(0, 0);
        dialog->setVisible(true);
        EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_YES_NO);
        EXPECT_FALSE(button(GUIInfoItemMiss::BTN_RUBY)->getVisible());
        EXPECT_EQ(textPos(), Point(0, 0));
        EXPECT_EQ(text(), "Leave the guild?");

        press(button(c.button));
        ASSERT_EQ(listener->calls.size(), 1u) << c.button;
        EXPECT_EQ(listener->calls[0].name, c.answer) << c.button;
        EXPECT_EQ(listener->calls[0].dialogVisible, c.visibleWhenTold) << c.button;
        EXPECT_FALSE(dialog->isVisible()) << c.button;
    }
    EXPECT_EQ(me()->getXu(), 7);
}

TEST_F(InfoItemMissTest, TheLastCropWarningListsCropsWhoseLastUnitsWouldBeUsed) {
    Inventory* store = dataMgr->getInventory();
    ASSERT_TRUE(store->addItem("crop_corn", 3, true));
    ASSERT_TRUE(store->addItem("crop_wheat", 5, true));
    ASSERT_TRUE(store->addItem("product_bread", 2, true));
    me()->setGold(4);
    dialog->setEventMissItemListener(listener.get());
    // Corn would fall from 3 to 0, while wheat would keep 3 of 5. Gold and bread would run out
    // too, which shows that reaching zero alone does not list an item.
    ItemMap used{{"crop_corn", 3}, {"crop_wheat", 2}, {"gold", 4}, {"product_bread", 2}};
    dialog->initWithDataLast(used);

    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    EXPECT_EQ(text(), localized("Text_info_crop_last"));
    ASSERT_EQ(dialog->getItemIcons().size(),
              1u);  // only the corn: wheat remains, gold and bread are no crops
    // The warning names the crops by icon and shows no amounts.
    EXPECT_TRUE(dialog->getCountLabels().empty());
    // The listing sits higher than the shortfall listing, at -0.04 of the height instead of -0.11.
    EXPECT_EQ(dialog->getItemContainer()->getPosition(), Point(0, -0.04f * H));
    EXPECT_TRUE(button(GUIInfoItemMiss::BTN_CHECK)->getVisible());

    press(button(GUIInfoItemMiss::BTN_CHECK));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].name, "last");
    // The answer carries the whole map given at opening, not just the corn that was listed, so the
    // action can go on with everything it uses.
    EXPECT_EQ(listener->calls[0].items, used);
}

TEST_F(InfoItemMissTest, ABuyConfirmationChecksThePriceAndLeavesThePurchaseToTheListener) {
    dialog->setEventMissItemListener(listener.get());
    // Three keys cost 10 ruby, so 9 is one short: the press closes the dialog and nobody is told.
    me()->setXu(9);
    dialog->initWithDataConfirm2({{"key", 3}});
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_BUY_CONFIRM);
    EXPECT_EQ(text(), localized("text_confirm_buy_item"));
    EXPECT_EQ(price(), "10");
    EXPECT_EQ(counts(), (std::vector<std::string>{"3"}));
    press(button(GUIInfoItemMiss::BTN_RUBY));
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_FALSE(dialog->isVisible());

    // Exactly the price is enough.
    me()->setXu(10);
    dialog->initWithDataConfirm2({{"key", 3}});
    press(button(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].name, "confirm");
    // The map is empty, so the listener has to know for itself what was confirmed.
    EXPECT_TRUE(listener->calls[0].items.empty());
    // Neither ruby nor keys have changed. Charging and adding the items are left to the listener.
    EXPECT_EQ(me()->getXu(), 10);
    EXPECT_EQ(dataMgr->getNumItemInventory("key"), 0);
}

TEST_F(InfoItemMissTest, AFixedPriceAboveTheRubyInHandNeverReachesTheListener) {
    dialog->setEventMissItemListener(listener.get());
    me()->setXu(4);
    // The caller passes the price and a text key; no items are listed, and the price is compared
    // with the ruby in hand when the button is pressed.
    dialog->confirmDoAction(5, "text_speed_up");
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_FIXED_PRICE);
    EXPECT_EQ(price(), "5");
    EXPECT_EQ(text(), localized("text_speed_up"));
    EXPECT_TRUE(dialog->getItemIcons().empty());
    press(button(GUIInfoItemMiss::BTN_RUBY));
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_FALSE(dialog->isVisible());

    me()->setXu(1200);
    dialog->confirmDoAction(1100, "text_speed_up");
    // Prices of a thousand and more get the same dot separators as the counters on the bars.
    EXPECT_EQ(price(), "1.100");
    press(button(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].name, "confirm");
    // As with a buy confirmation, the dialog checks the ruby but does not take it.
    EXPECT_EQ(me()->getXu(), 1200);
}

// The pay button's price, gem and question stand side by side across its middle, a price of any
// length.
TEST_F(InfoItemMissTest, ThePayButtonsPriceGemAndQuestionStandApartInsideIt) {
    Image* face = button(GUIInfoItemMiss::BTN_RUBY)->image;
    // One, three and five digits give the row clearly different widths, so positions fixed for one
    // length would fail.
    for (int price : {1, 100, 12345}) {
        dialog->confirmDoAction(price, "text_speed_up");
        std::vector<Rect> boxes;
        // Other kinds of children are skipped, so the three boxes expected below are the price,
        // the gem and the question.
        for (Node* child : face->getChildren())
            if (dynamic_cast<LabelBM*>(child) || dynamic_cast<Image*>(child)) {
                // A label's own box can be used directly. For an image it is rebuilt from its
                // centre and width; just the horizontal extent matters, so y and height are
                // placeholders.
                Rect box = child->getBoundingBox();
                if (auto* gem = dynamic_cast<Image*>(child))  // an image's node has no size of its own
                    box = Rect(gem->getPositionX() - gem->getWidth() / 2, 0, gem->getWidth(), 1);
                boxes.push_back(box);
            }
        // Stops before boxes[0] is read if nothing was found.
        ASSERT_EQ(boxes.size(), 3u) << "price, gem and question";
        float left = boxes[0].getMinX(), right = boxes[0].getMaxX();
        for (size_t i = 0; i < boxes.size(); ++i) {
            left = std::min(left, boxes[i].getMinX());
            right = std::max(right, boxes[i].getMaxX());
            // Starting at i + 1 compares each pair once. Boxes that merely touch pass.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(boxes[i].getMaxX() <= boxes[j].getMinX() ||
                            boxes[j].getMaxX() <= boxes[i].getMinX())
                    << "price " << price << ": items " << i << " and " << j << " overlap";
        }
        // The button's middle is x 0, so a centred row runs from, say, -40 to 40. One unit of
        // difference is allowed.
        EXPECT_NEAR(left, -right, 1) << "price " << price << ": the row is not centred";
        dialog->hide();
    }
}

TEST_F(InfoItemMissTest, AConfirmListingShowsEveryEntryWithTheCallersText) {
    // The player has far more than 300 gold, yet 300 is listed: a confirm listing does not
    // subtract what is in stock.
    me()->setGold(1000);
    dialog->initWithDataItemConfirm("gold", 300);
    // Set after opening, so the caller's words are the ones that remain.
    dialog->setTextDetail("Spend 300 gold?");
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    EXPECT_EQ(counts(), (std::vector<std::string>{"300"}));
    EXPECT_EQ(text(), "Spend 300 gold?");
    EXPECT_TRUE(button(GUIInfoItemMiss::BTN_CANCEL)->getVisible());
    EXPECT_FALSE(button(GUIInfoItemMiss::BTN_RUBY)->getVisible());

    // Opening again replaces the listing.
    dialog->initWithDataConfirm({{"crop_corn", 1}, {"key", 2}, {"ruby", 3}});
    // Three counts and no 300: the earlier listing is gone.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "2", "3"}));
    dialog->clean();
    EXPECT_TRUE(dialog->getItemIcons().empty());
    EXPECT_EQ(dialog->getItemContainer()->getChildrenCount(), 0u);
    // Cleaning hides the four action buttons as well, so the next mode has to show the ones it
    // needs.
    for (int id : {GUIInfoItemMiss::BTN_RUBY, GUIInfoItemMiss::BTN_CHECK, GUIInfoItemMiss::BTN_CANCEL,
                   GUIInfoItemMiss::BTN_UFO}) {
        EXPECT_FALSE(button(id)->getVisible()) << id;
    }
}

// An action whose repeat finds the next item short opens the dialog again while answering.
class Reopener final : public EventMissItemListener {
  public:
    explicit Reopener(GUIInfoItemMiss* shown) : dialog(shown) {}
    // Opens a new shortfall of two eggs from inside the answer, while the dialog is still handling
    // the button press.
    void onDoMissItemListener(ItemMap items) override { dialog->initWithItem("good_egg", 2); }
    void onDoLassItemListener(ItemMap items) override { dialog->initWithItem("good_egg", 2); }

  private:
    GUIInfoItemMiss* dialog;
};

TEST_F(InfoItemMissTest, ADialogOpenedAgainWhileAnsweringStaysOpen) {
    Reopener reopener(dialog.get());
    // One corn costs 2 ruby, which leaves 18 of 20.
    me()->setXu(20);
    dialog->setEventMissItemListener(&reopener);
    dialog->initWithItem("crop_corn", 1);
    press(button(GUIInfoItemMiss::BTN_RUBY));
    // If the dialog closed itself after the listener returned, the newly opened request would
    // vanish here.
    EXPECT_TRUE(dialog->isVisible());
    // The new requirement must also survive the rest of the first press, which dealt with corn.
    EXPECT_EQ(dialog->getItems(), (ItemMap{{"good_egg", 2}}));
    EXPECT_EQ(me()->getXu(), 18);  // the corn was still charged

    // The same through the check button, which hides the dialog after telling the listener. The
    // mode below shows that the new shortfall is what stays open.
    dialog->initWithDataConfirm({{"crop_corn", 1}});
    press(button(GUIInfoItemMiss::BTN_CHECK));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getMode(), GUIInfoItemMiss::MODE_MISS);
}

TEST_F(InfoItemMissTest, ANegativeRequirementNeverPaysThePlayer) {
    me()->setXu(5);
    dialog->setEventMissItemListener(listener.get());
    // A need of -50 lies below the stock of 0, so nothing is missing. Priced as it stands, it
    // would give a negative sum, and charging that would add ruby.
    dialog->initWithDataMiss({{"tool_pickaxe", -50}});
    EXPECT_EQ(price(), "0");
    EXPECT_TRUE(dialog->getItemIcons().empty());
    press(button(GUIInfoItemMiss::BTN_RUBY));
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_TRUE(listener->calls[0].items.empty());
    EXPECT_EQ(me()->getXu(), 5);
}

}  // namespace
