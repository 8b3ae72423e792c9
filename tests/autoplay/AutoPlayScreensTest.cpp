// The auto-play screens: the UFO screen's product table and count editor, the order list sent once
// per opening with a change, the buy tab while the service has run out, the remaining time, the
// dog-care screen's description and packs.
#include "AutoPlayFixture.h"
#include "Game/AutoPlay/CellItem.h"
#include "Game/AutoPlay/TableViewItem.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/ui/TableViewCell.h"

namespace {

using autoplaytest::Bytes;

class AutoPlayScreensTest : public autoplaytest::AutoPlayFixture {
  protected:
    void SetUp() override {
        AutoPlayFixture::SetUp();
        // The base SetUp creates this screen, so the shortcut can only be taken after it.
        screen = guiMgr->ufosAuto;
    }
    // The UFO screen shown on its order tab with the product of that item picked.
    void editing(const std::string& item) {
        screen->show();
        // The tab is chosen explicitly because a screen opened after the service has run out
        // starts on its packs instead.
        screen->showTabOrder();
        BaseButton* button = screen->getProductTable()->getButtonOfItem(item);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(button, nullptr);
        screen->onButtonRelease(button->id, nullptr);
        ASSERT_EQ(screen->getEditItem(), item);
    }
    bool enabled(int id) { return screen->getButton(id)->isEnable(); }
    // Collects the texts of the labels lying directly in the layer, in child order, so back() is
    // the last one there.
    static std::vector<std::string> floating(int layer) {
        std::vector<std::string> out;
        for (eng::Node* child : layerMgr->getLayerByIndex(layer)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) out.push_back(label->getString());
        return out;
    }
    GUIUfosAuto* screen = nullptr;
};

TEST_F(AutoPlayScreensTest, TheProductTableHasTwoProductsARow) {
    setLevel(3);
    running(0, kNow + 3600);
    screen->show();
    screen->showTabOrder();
    TableViewItem* table = screen->getProductTable();
    const size_t products = service->getListItemAuto().size();
    // More than two products are needed for the table to have a second row.
    ASSERT_GT(products, 2u);
    // The division rounds up: five products need (5 + 1) / 2 = 3 rows, and six need 3 as well.
    EXPECT_EQ(table->getTableView()->numberOfCells(), (products + 1) / 2);
    // With an odd count the last row is half full. For five products its index is 5 / 2 = 2, the
    // third row, which keeps its second button but hides it.
    if (products % 2 == 1) {
        if (eng::TableViewCell* last =
                table->getTableView()->cellAtIndex(static_cast<unsigned>(products / 2))) {
            auto* row = static_cast<CellItem*>(last->getChildByTag(CellItem::kTag));
            EXPECT_EQ(row->getItemCount(), 1);
            EXPECT_FALSE(row->getButtons().at(1)->getVisible());
        }
    }
    for (const ItemAutoObject* record : service->getListItemAuto())
        EXPECT_NE(table->getButtonOfItem(record->getItemId()), nullptr) << record->getItemId();
}

TEST_F(AutoPlayScreensTest, TheEditorStaysWithinZeroAndTheCapAndRepeatsFasterWhenHeld) {
    running(0, kNow + 3600, {{"crop_corn", 50}});
    editing("crop_corn");
    // The editor opens with the stored count. Here that is already the cap of 50, so only
    // decreasing is possible.
    EXPECT_EQ(screen->getEditCount(), 50);
    EXPECT_FALSE(enabled(GUIUfosAuto::kIncrease));
    EXPECT_TRUE(enabled(GUIUfosAuto::kDecrease));
    EXPECT_FALSE(enabled(GUIUfosAuto::kOrder));  // unchanged

    editing("crop_wheat");
    std::vector<int> counts;
    for (int n = 0; n < 12; ++n) {
        // The second argument is the number of the repeat while the button is held, and the step
        // grows with it: 1, 2, 3, 4, 5 add up to 1, 3, 6, 10, 15. The ninth call reaches 45, and
        // the tenth would make 55 but stops at the cap.
        screen->onButtonAction(GUIUfosAuto::kIncrease, n);
        counts.push_back(screen->getEditCount());
    }
    EXPECT_EQ(std::vector<int>(counts.begin(), counts.begin() + 5), (std::vector<int>{1, 3, 6, 10, 15}));
    EXPECT_EQ(counts.back(), 50);
    EXPECT_FALSE(enabled(GUIUfosAuto::kIncrease));
    EXPECT_TRUE(enabled(GUIUfosAuto::kOrder));
    // The step is 9 + 1 = 10, so 50 falls to 40. Without the wrap at 50 the step would be 60 and
    // the count would end at 0.
    screen->onButtonAction(GUIUfosAuto::kDecrease, 59);  // step (59 % 50) + 1
    EXPECT_EQ(screen->getEditCount(), 40);
}

TEST_F(AutoPlayScreensTest, StoredOrdersAreSentOnceWhenTheScreenCloses) {
    running(0, kNow + 3600, {{"crop_corn", 12}});
    screen->show();
    screen->hide();
    // Opening and closing without storing an order sends nothing.
    EXPECT_TRUE(sent(cmd::kItemAutoMap).empty());

    // Storing 0 for a product that had 12 is an order too.
    editing("crop_corn");
    screen->decreaseItem(12);
    screen->onButtonRelease(GUIUfosAuto::kOrder, nullptr);
    EXPECT_EQ(service->getNumItem("crop_corn"), 0);
    EXPECT_EQ(floating(3).back(), CCLocalizedString("txt_success_order_ufos", ""));
    EXPECT_TRUE(screen->getEditItem().empty());  // the editor is empty again
    // Storing an order only marks the list as changed; the service already holds the new count,
    // but the server hears of it when the screen closes.
    EXPECT_TRUE(screen->isOrderChanged());
    BaseButton* wheat = screen->getProductTable()->getButtonOfItem("crop_wheat");
    screen->onButtonRelease(wheat->id, nullptr);
    screen->increaseItem(3);
    screen->onButtonRelease(GUIUfosAuto::kOrder, nullptr);
    // Two orders are stored by now and still nothing has gone out, so both travel in the single
    // message sent by hide.
    EXPECT_TRUE(sent(cmd::kItemAutoMap).empty());
    screen->hide();
    EXPECT_EQ(sent(cmd::kItemAutoMap).size(), 1u);
    // The mark is cleared on closing, otherwise the next opening would send the list again without
    // a change.
    EXPECT_FALSE(screen->isOrderChanged());
    // The product's label shows its new count.
    auto* label = dynamic_cast<LabelBM*>(wheat->image->getChildByTag(CellItem::kCountTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "3");
}

TEST_F(AutoPlayScreensTest, RunOutTheScreenShowsItsPulsingPacksAndTheOrderButtonGoesThere) {
    running(0, 0, {{"crop_wheat", 4}});
    // One update lets the service notice that the time is over before the screen opens.
    service->updateTime(0.025f);
    screen->show();
    EXPECT_FALSE(screen->isOrderTabShown());
    EXPECT_EQ(text(screen->getPanel().getTimeCaption()), CCLocalizedString("txt_expire_time_ufos", ""));
    EXPECT_FALSE(screen->getPanel().getTimeLabel()->isVisible());
    ASSERT_EQ(screen->getPanel().getPackButtons().size(), 3u);
    // A pulsing pack is recognised by an action running on its image.
    for (BaseButton* pack : screen->getPanel().getPackButtons())
        EXPECT_GT(pack->image->getNumberOfRunningActions(), 0u);
    // This switches to the order tab by hand, since the screen opened on its packs.
    editing("crop_wheat");
    screen->increaseItem(2);
    screen->onButtonRelease(GUIUfosAuto::kOrder, nullptr);
    EXPECT_FALSE(screen->isOrderTabShown());
    // The 0 covers two things: the 4 ordered before are gone, and the 2 just entered were not
    // stored.
    EXPECT_EQ(service->getNumItem("crop_wheat"), 0);
}

TEST_F(AutoPlayScreensTest, TheRemainingTimeGoesInTheFrameItDropsBelowASecond) {
    running(kNow + 2, kNow + 2);
    screen->show();
    EXPECT_EQ(text(screen->getPanel().getTimeCaption()), CCLocalizedString("time_remain_ranking", ""));
    screen->updateTime(0.025f);
    EXPECT_TRUE(screen->getPanel().getTimeLabel()->isVisible());
    // The clock is moved exactly to the end, so the remaining time is 0 at the next update.
    game->currentTime = kNow + 2;
    screen->updateTime(0.025f);
    EXPECT_FALSE(screen->getPanel().getTimeLabel()->isVisible());
    EXPECT_EQ(text(screen->getPanel().getTimeLabel()), "0s");
    // The caption still reads as running in this frame, while a screen opened with no time left
    // shows the expired caption.
    EXPECT_EQ(text(screen->getPanel().getTimeCaption()), CCLocalizedString("time_remain_ranking", ""));
}

TEST_F(AutoPlayScreensTest, TheDogCareScreenDescribesItsDiscountAndBuysAPack) {
    running(0, 0);
    GUIDogCareAuto* dogCare = guiMgr->dogCareAuto;
    dogCare->show();
    ASSERT_TRUE(dogCare->isContentBuilt());
    std::string expected = CCLocalizedString("txt_description_dog_care_auto", "");
    // The text must contain an @ for the discount: without it find returns npos and replace throws
    // out_of_range.
    expected.replace(expected.find('@'), 1, "50%");
    EXPECT_EQ(AutoPlayPackPanel::descriptionOf(TYPE_PACK_DOG_CARE), expected);
    EXPECT_EQ(AutoPlayPackPanel::descriptionOf(TYPE_PACK_UFOS),
              CCLocalizedString("txt_description_ufos_auto", ""));
    const int ruby = stock("ruby");
    // Giving the difference, which may be negative, brings the stock to exactly 20 whatever the
    // farm started with.
    give("ruby", 20 - ruby);
    dogCare->onButtonRelease(102, nullptr);
    // The rubies are taken when the request goes out, not when the answer comes.
    EXPECT_EQ(stock("ruby"), 0);
    EXPECT_EQ(sent(cmd::kBuyPackAutoPlay), (std::vector<Bytes>{{1, 3}}));
    // While the purchase waits for its answer, another does not go.
    give("ruby", 20);
    dogCare->onButtonRelease(102, nullptr);
    // The untouched 20 show that the second press was ignored while the first purchase was
    // pending.
    EXPECT_EQ(stock("ruby"), 20);
    // The answer holds the new end as 64 bits and then the kind, where 1 is the dog care. It ends
    // the waiting and moves the dog care's end.
    reply(service, cmd::kBuyPackAutoPlay, 0, helpertest::WireWriter().i64(kNow + 86400).u8(1).bytes());
    EXPECT_FALSE(service->isBuyPending());
    EXPECT_EQ(service->getTimeDogCare(), static_cast<int>(kNow + 86400));
    EXPECT_TRUE(dogCare->getPanel().getTimeLabel()->isVisible());
}

}  // namespace
