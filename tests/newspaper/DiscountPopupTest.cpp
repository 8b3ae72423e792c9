// The discount popup: a tap on the newspaper's offer opens it in the newspaper's place, and its buy
// button buys the offer through the newspaper manager.
#include <gtest/gtest.h>

#include "Game/Newspaper/ItemGuiAdsNewspaper.h"
#include "Gui/BaseButton.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "NewspaperFixture.h"
#include "Utility/CCLocalizedString.h"

namespace newspapertest {
namespace {

// Each test delivers an offer first and then opens the popup, either by a tap on the newspaper
// cell or directly with show(0), where 0 is the offer's place in the manager's list.
class DiscountPopup : public NewspaperTest {
  protected:
    // The base SetUp calls this before it builds the screens.
    void pictures() override {
        guitest::addFrame("guiNewspaper/bg_paper.png", 400, 600);
        guitest::addFrame("guiNewspaper/bg_first_page.png", 400, 600);
        guitest::addFrame("guiNewspaper/bg_item_paper.png", 360, 140);
        guitest::addFrame("guiNewspaper/bg_ads_paper.png", 360, 140);
        guitest::addFrame("guiInventory/btnCloseInventory.png", 40, 40);
        guitest::addFrame("guiSetting/btn_close.png", 40, 40);
    }
    GuiBuyDiscount* popup() { return guiMgr->buyDiscount; }
    // Taps the offer as the player does: on its cell in the open newspaper.
    void tapOffer() {
        // An offer must have been delivered before this call, since at(0) below throws when there
        // is no offer cell. A failed ASSERT in this helper leaves only the helper, so callers
        // check for themselves that the popup is visible.
        deliverPaper(60, {listing("crop_wheat", 3, 900011)});
        step(1.5f);  // the book has opened
        ASSERT_TRUE(paper()->isVisible());
        ItemGuiAdsNewspaper* cell = paper()->getOfferCells().at(0);
        const eng::Size s = cell->getContentSize();
        tap(cell->convertToWorldSpace(eng::Point(s.width / 2, s.height / 2)));
    }
    // The image's position is relative to its parent, so the parent converts it to world space.
    // Half a second passes before the tap.
    void press(BaseButton* button) {
        step(0.5f);
        tap(button->image->getParent()->convertToWorldSpace(button->image->getPosition()));
    }
};

TEST_F(DiscountPopup, TheOfferCellOpensThePopupInTheNewspapersPlaceAndBuyingIt) {
    deliverOffer({"crop_carrot", 15, 70, false});
    tapOffer();
    ASSERT_TRUE(popup()->isVisible());
    EXPECT_FALSE(paper()->isVisible());
    NewspaperAdsItem* offer = mng()->getOffers()[0];
    EXPECT_EQ(popup()->getOffer(), offer);
    EXPECT_EQ(popup()->getTitle()->getString(), offer->getHeader());
    // The price of 31 drives the balances in these tests: 40 rubies leave 9 after buying, while 30
    // are one too few.
    EXPECT_EQ(popup()->getPriceLabel()->getNumItem(), 31);
    ASSERT_NE(popup()->getItemLabel(), nullptr);
    EXPECT_EQ(popup()->getItemLabel()->getNumItem(), 15);

    me()->setXu(40);
    press(popup()->getButton(GuiBuyDiscount::BTN_BUY));
    EXPECT_FALSE(popup()->isVisible());
    // The offer object is still in the manager's list after the purchase; it is marked as bought,
    // not removed.
    EXPECT_TRUE(offer->getBought());
    EXPECT_EQ(me()->getXu(), 9);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 15);
    EXPECT_FALSE(paper()->isVisible()) << "the newspaper does not come back by itself";
}

TEST_F(DiscountPopup, TooFewRubiesKeepThePopupAndTheOfferAndClosingLeavesItUnbought) {
    deliverOffer({"crop_carrot", 15, 70, false});
    tapOffer();
    // One ruby below the price, so this checks the exact edge: the popup stays open and nothing is
    // deducted.
    me()->setXu(30);
    press(popup()->getButton(GuiBuyDiscount::BTN_BUY));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(me()->getXu(), 30);
    EXPECT_FALSE(mng()->getOffers()[0]->getBought());

    press(popup()->getButton(GuiBuyDiscount::BTN_CLOSE));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(mng()->getOffers()[0]->getBought());
    EXPECT_FALSE(paper()->isVisible());
}

TEST_F(DiscountPopup, ALaterOfferReusesTheItemLabel) {
    deliverOffer({"crop_carrot", 15, 70, false});
    popup()->show(0);
    CItemLabel* first = popup()->getItemLabel();
    ASSERT_NE(first, nullptr);
    popup()->hide();
    deliverOffer({"crop_corn", 4, 50, false});
    popup()->show(0);
    // The same label object must be kept across offers, with only its contents renewed; its count
    // goes from 15 to 4.
    EXPECT_EQ(popup()->getItemLabel(), first);
    EXPECT_EQ(first->getNumItem(), 4);
}

TEST_F(DiscountPopup, AnOffersReplyClosesTheOpenPopupAndItsBuyPlaceThenBuysNothing) {
    deliverOffer({"crop_carrot", 15, 70, false});
    tapOffer();
    ASSERT_TRUE(popup()->isVisible());
    BaseButton* buy = popup()->getButton(GuiBuyDiscount::BTN_BUY);
    step(0.5f);
    // The spot is taken while the popup is still open, so that the later tap lands where the
    // button was.
    const eng::Point buyAt = buy->image->getParent()->convertToWorldSpace(buy->image->getPosition());

    // The own farm loads again (a return from the background): its offers reply replaces the list.
    deliverOffer({"crop_corn", 4, 50, false});
    // The popup lets go of its offer as soon as the reply is handled, before any tick, because
    // that offer has left the list. Hiding is checked only after half a second.
    EXPECT_EQ(popup()->getOffer(), nullptr);
    step(0.5f);
    EXPECT_FALSE(popup()->isVisible());

    // The balance would cover the old price of 31, so an unchanged 40 means that no purchase was
    // tried, not that it failed for lack of rubies.
    me()->setXu(40);
    tap(buyAt);
    EXPECT_EQ(me()->getXu(), 40);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_carrot"), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 0);
    EXPECT_FALSE(mng()->getOffers()[0]->getBought());
}

}  // namespace
}  // namespace newspapertest
