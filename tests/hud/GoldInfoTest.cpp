// The gold and ruby bar: its counters, the rows of its column and its mine-map layout.
#include "Game/Hud/GUIGoldInfo.h"
#include "HudFixture.h"

using namespace eng;

namespace {

// Sets the player's gold and xu or switches the bar's layout, then reads labels, visibility and
// positions back. Rows are compared by the y position of their button images, measured in units of
// one button's height. The tests use the bar on its own, without the screen manager, with the zoo
// closed and no deal running, which decides whether the key and sell-off buttons appear.
class GoldInfoTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        bar = make<GUIGoldInfo>(2, false);
    }
    void TearDown() override {
        bar.reset();
        HudTest::TearDown();
    }
    // The position is relative to the bar, which is enough for comparing rows with one another.
    float rowOf(int button) { return bar->getButton(button)->image->getPositionY(); }
    bool shown(int button) { return bar->getButton(button)->getVisible(); }

    std::unique_ptr<GUIGoldInfo> bar;
};

TEST_F(GoldInfoTest, CountsShowWithThousandsSeparators) {
    EXPECT_TRUE(bar->isVisible());
    const std::pair<int, const char*> cases[] = {
        {1234567, "1.234.567"}, {1000, "1.000"}, {999, "999"}, {0, "0"}};
    // Both counters get the same number, so one expected text serves for gold and ruby. The ruby
    // label shows the player's xu, and one updateGold call refreshes both.
    for (const auto& [count, text] : cases) {
        me()->setGold(count);
        me()->setXu(count);
        bar->updateGold();
        EXPECT_EQ(bar->getLabelBM(GUIGoldInfo::LABEL_GOLD)->getString(), text);
        EXPECT_EQ(bar->getLabelBM(GUIGoldInfo::LABEL_RUBY)->getString(), text);
    }
}

TEST_F(GoldInfoTest, WithTheZooClosedTheColumnIsGoldRubyTicketSellOff) {
    Size visible = Director::getInstance()->getVisibleSize();
    // The bar's origin is the top right corner of the visible area, and its children are placed
    // relative to that.
    EXPECT_EQ(bar->getPos(), Point(visible.width, visible.height));
    float row = bar->getButton(GUIGoldInfo::BTN_ADD_RUBY)->image->getHeight();
    bar->updateTicketButtonPostion();
    // Rows go down by one button height. With a height of 50 and gold at -30, ruby is at -80, the
    // ticket at -130 and sell-off at -180.
    EXPECT_FLOAT_EQ(rowOf(GUIGoldInfo::BTN_ADD_RUBY), rowOf(GUIGoldInfo::BTN_ADD_GOLD) - row);
    EXPECT_FLOAT_EQ(rowOf(GUIGoldInfo::BTN_TICKET), rowOf(GUIGoldInfo::BTN_ADD_RUBY) - row);
    EXPECT_FLOAT_EQ(rowOf(GUIGoldInfo::BTN_SELL_OFF), rowOf(GUIGoldInfo::BTN_TICKET) - row);
    EXPECT_FLOAT_EQ(bar->getImage(GUIGoldInfo::IMAGE_TICKET)->getPositionY(), rowOf(GUIGoldInfo::BTN_TICKET));
    // The key takes no row while hidden: the ticket follows directly below ruby.
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_KEY));
    EXPECT_FALSE(bar->getImage(GUIGoldInfo::IMAGE_KEY)->getVisible());
    EXPECT_TRUE(shown(GUIGoldInfo::BTN_TICKET));
    // Sell-off has its place in the column although it is not shown.
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_SELL_OFF));

    // Flights land half an icon left of each icon.
    Image* gold = bar->getImage(GUIGoldInfo::IMAGE_GOLD);
    // An image's position is its centre, relative to the bar, so the bar's position is added and
    // half the width taken off.
    EXPECT_EQ(bar->getPosIconGold(), gold->getPosition() + bar->getPos() - Point(gold->getWidth() / 2, 0));
    Image* ruby = bar->getImage(GUIGoldInfo::IMAGE_RUBY);
    EXPECT_EQ(bar->getPosIconGem(), ruby->getPosition() + bar->getPos() - Point(ruby->getWidth() / 2, 0));
}

TEST_F(GoldInfoTest, OnTheMineMapTheLowerRowsAndTheDealStayHidden) {
    // This shows the button on request, without checking that a deal runs.
    bar->setVisibleBtnSellOff(true);
    EXPECT_TRUE(shown(GUIGoldInfo::BTN_SELL_OFF));
    bar->visibleSizeWhenMineMap(true);
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_TICKET));
    EXPECT_FALSE(bar->getImage(GUIGoldInfo::IMAGE_TICKET)->getVisible());
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_KEY));
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_SELL_OFF));
    // On the mine map the same request is refused, so a deal arriving there cannot bring the
    // button up.
    bar->setVisibleBtnSellOff(true);
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_SELL_OFF));

    // Back on the farm the deal returns only while one runs; none does here.
    bar->visibleSizeWhenMineMap(false);
    EXPECT_TRUE(shown(GUIGoldInfo::BTN_TICKET));
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_KEY));  // the zoo is closed
    EXPECT_FALSE(shown(GUIGoldInfo::BTN_SELL_OFF));
}

TEST_F(GoldInfoTest, TheKeyCountKeepsItsRightEdge) {
    LabelBM* key = bar->getKeyLabel();
    ASSERT_NE(key, nullptr);
    // The label is placed by its centre, so its right edge is x plus half the width. If the text
    // narrows from 40 to 20, x has to grow by 10 to keep that edge.
    float right = key->getPositionX() + key->getWidth() / 2;
    bar->updateKey();
    EXPECT_EQ(key->getString(), "0");
    EXPECT_NEAR(key->getPositionX() + key->getWidth() / 2, right, 0.01f);
}

}  // namespace
