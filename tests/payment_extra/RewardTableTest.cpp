// The reward table: rows of three, reuse of rows, icon fit, count text and the owner's button ids.
#include <memory>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/ItemCellGift.h"
#include "Game/Payment/TableViewGiftReceivePayRubi.h"
#include "payment/PaymentFixture.h"

namespace {

// A popup 500 x 500: its table rows are 400 x 110, so a place is 133.3 x 110 and three rows show.
constexpr float kRowHeight = 110.0f;

class RewardTableTest : public PaymentTest {
  protected:
    void SetUp() override {
        PaymentTest::SetUp();
        guitest::addFrame("bg_common_popup.png", 500, 500);
        guitest::addFrame("product/tall.png", 60, 300);
        guitest::addFrame("product/short.png", 60, 40);
        // Icons told apart by their widths.
        guitest::addFrame("guiInfo/iconGold.png", 41, 40);
        guitest::addFrame("payment_gem/icon_gem.png", 42, 40);
        guitest::addFrame("guiInfo/iconExp.png", 43, 40);
        popup = make<GUIReiceiveGift>(2, true);
    }
    void TearDown() override {
        popup.reset();
        PaymentTest::TearDown();
    }
    TableViewGiftReceivePayRubi* table() { return popup->getGiftTable(); }
    // Shows rewards named by id, counts 1, 2, ... (the popup keeps its own copies).
    void show(const std::vector<std::string>& ids, int firstCount = 1) {
        std::vector<ObjectItemGift> owned;
        for (size_t i = 0; i < ids.size(); ++i) owned.emplace_back(ids[i], firstCount + static_cast<int>(i));
        std::vector<ObjectItemGift*> list;
        for (auto& item : owned) list.push_back(&item);
        popup->addItemList(list, nullptr);
    }
    static ItemCellGift* rowOf(BaseButton* button) {
        return static_cast<ItemCellGift*>(button->image->getParent());
    }
    static std::vector<bool> shown(const ItemCellGift* row) {
        std::vector<bool> out;
        for (size_t i = 0; i < row->getButtons().size(); ++i)
            out.push_back(row->getButtons()[i]->image->getVisible() && row->getLabels()[i]->isVisible());
        return out;
    }
    std::unique_ptr<GUIReiceiveGift> popup;
};

}  // namespace

TEST_F(RewardTableTest, RowsAreTheRewardsInThreesRoundedUp) {
    auto fresh = TableViewGiftReceivePayRubi::create();
    ASSERT_NE(fresh, nullptr);
    fresh->createWithSize(eng::Size(300, 300), eng::Size(300, 100), nullptr);
    EXPECT_EQ(fresh->getSizeList(), 0u) << "no list";

    const struct {
        size_t rewards;
        unsigned rows;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        show(std::vector<std::string>(c.rewards, "gold"));
        EXPECT_EQ(table()->getSizeList(), c.rows) << c.rewards << " rewards";
        EXPECT_EQ(table()->numberOfCellsInTableView(table()->getTableView()), c.rows);
    }
}

TEST_F(RewardTableTest, EachRewardIsFiledInTheOwnerWithItsPlaceAndCount) {
    show({"gold", "ruby", "exp", "short_icon"}, 12344);
    for (int k = 0; k < 4; ++k) {
        BaseButton* button = popup->getButton(1000 + k);
        ASSERT_NE(button, nullptr) << k;
        EXPECT_EQ(button->id, 1000 + k);
        ItemCellGift* row = rowOf(button);
        int place = k % 3;
        ASSERT_EQ(row->getButtons()[place], button);
        EXPECT_EQ(row->getLabels()[place]->getString(), utility->pointNumber(12344 + k));
    }
    EXPECT_EQ(rowOf(popup->getButton(1001))->getLabels()[1]->getString(), "12.345");
    EXPECT_FLOAT_EQ(popup->getButton(1000)->image->getWidth(), 41) << "gold icon";
    EXPECT_FLOAT_EQ(popup->getButton(1001)->image->getWidth(), 42) << "ruby icon";

    // The last row holds one reward; its other places are not made or stay hidden.
    ItemCellGift* last = rowOf(popup->getButton(1003));
    EXPECT_NE(last, rowOf(popup->getButton(1000)));
    EXPECT_EQ(last->getUsed(), 1);
    EXPECT_EQ(shown(last)[0], true);
    for (size_t i = 1; i < shown(last).size(); ++i) EXPECT_FALSE(shown(last)[i]) << i;
    // Places run left to right, a third of the row each.
    EXPECT_NEAR(popup->getButton(1001)->image->getPositionX() - popup->getButton(1000)->image->getPositionX(),
                400.0f / 3, 0.5f);
}

TEST_F(RewardTableTest, AReusedRowShowsOnlyItsNewRewardsAndRefilesTheIds) {
    show({"gold", "ruby", "exp", "gold", "ruby", "exp"});
    BaseButton* firstRowThird = popup->getButton(1002);
    ItemCellGift* firstRow = rowOf(firstRowThird);
    show({"exp"});
    EXPECT_EQ(table()->getSizeList(), 1u);
    BaseButton* only = popup->getButton(1000);
    ASSERT_NE(only, nullptr);
    ItemCellGift* row = rowOf(only);
    EXPECT_EQ(row->getUsed(), 1);
    EXPECT_FLOAT_EQ(only->image->getWidth(), 43) << "exp icon";
    std::vector<bool> places = shown(row);
    ASSERT_EQ(places.size(), 3u) << "the row keeps its three places for reuse";
    EXPECT_EQ(places, (std::vector<bool>{true, false, false}));
    if (row == firstRow) {
        EXPECT_FALSE(firstRowThird->image->getVisible());
    }

    // A row cleaned directly hides every place; the next reward takes the first place again.
    row->clean();
    EXPECT_EQ(shown(row), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(row->addBtn("gold", 5, table()->getTableView()), row->getButtons()[0]);
    EXPECT_NE(row->addBtn("gold", 5, table()->getTableView()), nullptr);
    EXPECT_NE(row->addBtn("gold", 5, table()->getTableView()), nullptr);
    EXPECT_TRUE(row->isFullItem());
    EXPECT_EQ(row->addBtn("gold", 5, table()->getTableView()), nullptr) << "a full row takes no more";
}

TEST_F(RewardTableTest, TallIconsAreFittedToNinetyPercentOfTheRowAndShortOnesKeepTheirSize) {
    // "tall_icon" and "short_icon" name frames through the item-icon rule ("product/" + id).
    guitest::addFrame("product/tall_icon.png", 60, 300);
    guitest::addFrame("product/short_icon.png", 60, 40);
    show({"tall_icon", "short_icon", "tall_icon"});
    Image* tall = popup->getButton(1000)->image;
    Image* small = popup->getButton(1001)->image;
    EXPECT_NEAR(tall->getScale(), 0.9f * kRowHeight / 300, 1e-4);
    EXPECT_NEAR(tall->getScaleRoot(), 0.9f * kRowHeight / 300, 1e-4);
    EXPECT_FLOAT_EQ(small->getScale(), 1.0f);
    // Reusing a fitted place for a short icon resets its scale.
    show({"short_icon"});
    EXPECT_FLOAT_EQ(popup->getButton(1000)->image->getScale(), 1.0f);
}

TEST_F(RewardTableTest, TheOwnerCanBeDestroyedWhileItsTableHoldsFiledRewards) {
    show({"gold", "ruby", "exp", "gold"});
    ASSERT_NE(popup->getButton(1003), nullptr);
    popup.reset();  // the rows own the buttons: under the sanitizers a second delete would fail here
    step(0.1f);
    SUCCEED();
}

TEST_F(RewardTableTest, WithoutAnOwnerNothingIsFiled) {
    auto* own = TableViewGiftReceivePayRubi::create();
    own->createWithSize(eng::Size(300, 300), eng::Size(300, 100), nullptr);
    auto* button = new BaseButton(7, nullptr);
    own->addBtnGui(button, 1000);
    EXPECT_EQ(button->id, 7);
    delete button;
}
