// The received-gifts popup: table placement by list size, one answer per list, the icon rule.
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ListenerGiftReceive.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/TableViewGiftReceivePayRubi.h"
#include "HudFixture.h"

namespace {

// The two answers are counted apart, so a test sees both which one came and how often.
struct Recorder final : ListenerGiftReceive {
    int received = 0;
    int closed = 0;
    void onReceive() override { ++received; }
    void onClose() override { ++closed; }
};

class ReceiveGiftTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        popup = make<GUIReiceiveGift>(2, true);
    }
    void TearDown() override {
        popup.reset();
        HudTest::TearDown();
    }
    // A list of n rewards, owned by the test.
    void give(size_t n, ListenerGiftReceive* listener) {
        // The items die when give() returns, so the popup must hold copies; the tests read
        // getItemList() after that point.
        std::vector<ObjectItemGift> items;
        // Item i is named by its index and counts i + 1: give(2) makes item_0 with 1 and item_1
        // with 2.
        for (size_t i = 0; i < n; ++i)
            items.emplace_back("item_" + std::to_string(i), static_cast<int>(i) + 1);
        // The pointers are taken in a second loop, once items has stopped growing. A push that
        // reallocates the vector would leave earlier pointers dangling.
        std::vector<ObjectItemGift*> list;
        for (auto& item : items) list.push_back(&item);
        popup->addItemList(list, listener);
    }
    std::unique_ptr<GUIReiceiveGift> popup;
};

TEST_F(ReceiveGiftTest, TheTableIsPlacedByTheNumberOfItems) {
    struct Case {
        size_t n;
        float x, y;
        bool scrolls;
    };
    // x and y are fractions of the background's size. The sizes sit at the edges of the rule: 1
    // and 2 have places of their own, 3 and 6 share one, and 7 is the first that scrolls. An empty
    // list takes the place of the long one but does not scroll.
    const Case cases[] = {{0, -0.35f, -0.45f, false}, {1, -0.1f, -0.55f, false}, {2, -0.2f, -0.55f, false},
                          {3, -0.35f, -0.5f, false},  {6, -0.35f, -0.5f, false}, {7, -0.35f, -0.45f, true}};
    float w = popup->getBackground()->getWidth();
    float h = popup->getBackground()->getHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // One popup serves all the cases, so a list must replace the one before it: after 0 and 1
        // items, the third case expects 2 and not 3.
        give(c.n, nullptr);
        EXPECT_EQ(popup->getItemList().size(), c.n);
        EXPECT_EQ(popup->isScrollable(), c.scrolls);
        EXPECT_NEAR(popup->getGiftTable()->getPosition().x, c.x * w, 0.01f);
        EXPECT_NEAR(popup->getGiftTable()->getPosition().y, c.y * h, 0.01f);
    }
}

TEST_F(ReceiveGiftTest, ReceiveModeAnswersOnceAndTheListIsCopied) {
    Recorder recorder;
    give(2, &recorder);
    EXPECT_EQ(popup->getItemList()[1]->getItemId(), "item_1");
    EXPECT_EQ(popup->getItemList()[1]->getCount(), 2);
    // Set after the list and before showing, so neither the list nor showGui(true) may overwrite
    // it.
    popup->setTextDetail("From the code");
    popup->showGui(true);
    EXPECT_TRUE(popup->getButton(GUIReiceiveGift::BTN_RECEIVE)->getVisible());
    EXPECT_FALSE(popup->getButton(GUIReiceiveGift::BTN_CLOSE)->getVisible());
    EXPECT_TRUE(popup->getRightStar()->getVisible());
    EXPECT_EQ(popup->getDetailLabel()->getString(), "From the code");

    press(popup->getButton(GUIReiceiveGift::BTN_RECEIVE));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(recorder.received, 1);

    // Shown again without a new list: nobody is told.
    popup->showGui(true);
    press(popup->getButton(GUIReiceiveGift::BTN_RECEIVE));
    EXPECT_EQ(recorder.received, 1);
    EXPECT_EQ(recorder.closed, 0);
}

TEST_F(ReceiveGiftTest, PlainModeAndTheWaysOfHiding) {
    Recorder recorder;
    give(1, &recorder);
    popup->showGui(false);
    EXPECT_TRUE(popup->getButton(GUIReiceiveGift::BTN_CLOSE)->getVisible());
    EXPECT_FALSE(popup->getButton(GUIReiceiveGift::BTN_RECEIVE)->getVisible());
    EXPECT_FALSE(popup->getLeftStar()->getVisible());
    // hide() does not answer the listener and does not drop it either: the same recorder is told
    // by setVisible(false) below, with no new list given.
    popup->hide();
    EXPECT_EQ(recorder.closed, 0);

    popup->showGui(false);
    popup->setVisible(false);
    EXPECT_EQ(recorder.closed, 1);
    // The listener was used up by the first call, so a repeated one adds nothing.
    popup->setVisible(false);
    EXPECT_EQ(recorder.closed, 1);

    // A new list drops the old listener without telling it.
    Recorder other;
    // The recorder has to be handed over again because its earlier list is already answered. Its
    // count then stays at 1, as the next list replaces it before the popup closes.
    give(1, &recorder);
    give(3, &other);
    popup->showGui(false);
    press(popup->getButton(GUIReiceiveGift::BTN_CLOSE));
    EXPECT_EQ(recorder.closed, 1);
    EXPECT_EQ(other.closed, 1);
    EXPECT_EQ(popup->getDetailLabel()->getString(), localized("text_detail_receive_gift"));
}

TEST_F(ReceiveGiftTest, TheFlightEmptiesTheList) {
    give(3, nullptr);
    // The ids run from BTN_ITEM_BASE to BTN_ITEM_BASE + 2, matching the list indexes 0 to 2.
    for (int i = 0; i < 3; ++i) popup->addButton(GUIReiceiveGift::BTN_ITEM_BASE + i, "icon_none.png");
    popup->doEffFlyItem();
    EXPECT_TRUE(popup->getItemList().empty());
}

TEST(GiftIcons, EachKindOfRewardHasItsIcon) {
    // The ticket's path is its id under product/; the other three have file names that cannot be
    // built from the id.
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "guiInfo/iconGold.png"},
        {"ruby", "payment_gem/icon_gem.png"},
        {"exp", "guiInfo/iconExp.png"},
        {"ticket_green", "product/ticket_green.png"},
    };
    for (const auto& [id, icon] : cases) EXPECT_EQ(GUIReiceiveGift::getIconName(id), icon) << id;
}

}  // namespace
