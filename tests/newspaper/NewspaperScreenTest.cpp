// The newspaper screen: the book laid out from the offer and the listings, what the cells show, which
// sheet the book opens at, and the taps that close it, open a seller's stand or do nothing.
#include <gtest/gtest.h>

#include "Game/Newspaper/ButtonNewspaper.h"
#include "Game/Newspaper/CFlipLayer.h"
#include "Game/Newspaper/CFlipNode.h"
#include "Game/Newspaper/ItemGuiAdsNewspaper.h"
#include "Game/Newspaper/ItemGuiNewspaper.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperData.h"
#include "Gui/CAvatar.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "NewspaperFixture.h"
#include "engine/director/Director.h"
#include "engine/ui/MessageBox.h"
#include "support/LogCapture.h"

namespace newspapertest {
namespace {

class NewspaperScreen : public NewspaperTest {
  protected:
    void pictures() override {
        // Picture sizes decide the layout: a 400 x 600 page, cells of 360 x 140.
        guitest::addFrame("guiNewspaper/bg_paper.png", 400, 600);
        guitest::addFrame("guiNewspaper/bg_first_page.png", 400, 600);
        guitest::addFrame("guiNewspaper/bg_item_paper.png", 360, 140);
        guitest::addFrame("guiNewspaper/bg_ads_paper.png", 360, 140);
        guitest::addFrame("guiInventory/btnCloseInventory.png", 40, 40);
    }
    void SetUp() override {
        NewspaperTest::SetUp();
        ItemGuiNewspaper::setLastVisitedSeller(0);
    }
    std::vector<standin::PaperListing> five() {
        return {listing("crop_wheat", 3, 900011), listing("crop_corn", 2, 900012, true, 9),
                listing("crop_carrot", 1, 900013), listing("crop_wheat", 4, 900014),
                listing("crop_corn", 5, 900015)};
    }
    // The world point of a cell's centre.
    static eng::Point centreOf(eng::Node* cell) {
        const eng::Size s = cell->getContentSize();
        return cell->convertToWorldSpace(eng::Point(s.width / 2, s.height / 2));
    }
    // Runs frames until the book has stopped turning.
    void settle() { step(1.5f); }
};

TEST_F(NewspaperScreen, OfferAndListingsFillTwoEntriesAPageAfterTheCover) {
    deliverOffer({"crop_carrot", 15, 70, false});
    deliverPaper(60, five());
    CFlipLayer* book = paper()->getBook();
    ASSERT_EQ(book->getPageCount(), 4);
    ASSERT_EQ(paper()->getOfferCells().size(), 1u);
    ASSERT_EQ(paper()->getListingCells().size(), 5u);
    EXPECT_EQ(paper()->getPageNumbers(), (std::vector<int>{1, 2, 3}));
    // The cover is the first right page; the offer and listing 1 on its back; 2 and 3 on the next
    // right page; 4 and 5 on the back of the second sheet.
    CFlipNode* coverBack = book->getRightPages()[0]->getOtherNode();
    EXPECT_EQ(paper()->getOfferCells()[0]->getParent(), coverBack);
    EXPECT_EQ(paper()->getListingCells()[0]->getParent(), coverBack);
    EXPECT_EQ(paper()->getListingCells()[1]->getParent(), book->getRightPages()[1]);
    EXPECT_EQ(paper()->getListingCells()[2]->getParent(), book->getRightPages()[1]);
    EXPECT_EQ(paper()->getListingCells()[4]->getParent(), book->getRightPages()[1]->getOtherNode());
    // First of a page half a cell above the page node's top, the second half a cell below it.
    EXPECT_FLOAT_EQ(paper()->getListingCells()[1]->getPositionY(), 300 + 70);
    EXPECT_FLOAT_EQ(paper()->getListingCells()[2]->getPositionY(), 300 - 70);
    EXPECT_FLOAT_EQ(paper()->getListingCells()[1]->getPositionX(), 200);
}

// A reply of a thousand listings (its count holds 32,767): the book lays out the first hundred; it
// used to make a cell and half a page for each.
TEST_F(NewspaperScreen, ABookOfAThousandListingsLaysOutTheFirstHundred) {
    testsupport::LogCapture log;
    std::vector<standin::PaperListing> many;
    for (int i = 0; i < 1000; ++i) many.push_back(listing("crop_wheat", 1, 900000 + i));
    deliverPaper(60, many);
    ASSERT_EQ(paper()->getListingCells().size(), ReceiveGetNewspaperData::kMaxListings);
    EXPECT_EQ(paper()->getListingCells().back()->getSellerId(), 900099);
    EXPECT_EQ(paper()->getBook()->getPageCount(), 1 + 50);
    EXPECT_TRUE(log.has("newspaper: 900 listings past its 100 left out"));
}

TEST_F(NewspaperScreen, CellsShowTheirListingAndTheOffer) {
    deliverOffer({"crop_carrot", 15, 70, false});
    deliverPaper(60, {listing("crop_corn", 2, 900012, true, 9), listing("crop_wheat", 0, 900013)});
    ItemGuiNewspaper* cell = paper()->getListingCells()[0];
    EXPECT_EQ(cell->getSellerId(), 900012);
    EXPECT_TRUE(cell->getHelpBadge()->isVisible());
    ASSERT_NE(cell->getPriceLabel(), nullptr);
    EXPECT_EQ(cell->getPriceLabel()->getNumItem(), 20);
    EXPECT_TRUE(cell->getLevelStar()->isVisible());
    // A batch that is gone shows only its background.
    ItemGuiNewspaper* gone = paper()->getListingCells()[1];
    EXPECT_FALSE(gone->getLevelStar()->isVisible());
    EXPECT_FALSE(gone->getHelpBadge()->isVisible());
    EXPECT_FALSE(gone->getPriceLabel()->isVisible());
    EXPECT_FALSE(gone->getSellerPicture()->isVisible());
    EXPECT_TRUE(gone->getBackground()->isVisible());

    ItemGuiAdsNewspaper* offer = paper()->getOfferCells()[0];
    EXPECT_EQ(offer->getSalePriceLabel()->getNumItem(), 31);
    EXPECT_EQ(offer->getFullPriceLabel()->getNumItem(), 45);
    EXPECT_TRUE(offer->getStrikeLine()->isVisible());
    me()->setXu(31);
    mng()->requestBuyDiscount(mng()->getOffers()[0]);
    deliverPaper(60, {listing("crop_corn", 2, 900012, true, 9), listing("crop_wheat", 0, 900013)});
    EXPECT_FALSE(offer->getStrikeLine()->isVisible());
    EXPECT_FALSE(offer->getSalePriceLabel()->isVisible());
}

TEST_F(NewspaperScreen, OpeningTurnsToTheSheetOfTheSellerVisitedLast) {
    std::vector<standin::PaperListing> listings = five();
    listings.push_back(listing("crop_corn", 1, 900016));
    deliverPaper(60, listings);
    EXPECT_EQ(paper()->getIndexPageLastIdVisited(), 1);
    struct Case {
        int cell, sheets;
    };
    for (const Case& c : {Case{3, 1}, Case{4, 2}, Case{0, 1}}) {
        const int seller = paper()->getListingCells()[c.cell]->getSellerId();
        ItemGuiNewspaper::setLastVisitedSeller(seller);
        EXPECT_EQ(paper()->getIndexPageLastIdVisited(), c.sheets) << c.cell;
    }
}

TEST_F(NewspaperScreen, TapOutsideClosesAndADragOutsideDoesNot) {
    deliverPaper(60, five());
    ASSERT_TRUE(paper()->isVisible());
    settle();
    begin(eng::Point(20, 20));
    move(eng::Point(70, 20));
    end(eng::Point(70, 20));
    EXPECT_TRUE(paper()->isVisible()) << "a 50-point drag is no tap";
    tap(eng::Point(20, 20));
    EXPECT_FALSE(paper()->isVisible());
    // The close button, at the upper right corner of the pages.
    paper()->show();
    settle();
    tap(centreOf(paper()->getCloseButton()));
    EXPECT_FALSE(paper()->isVisible());
}

TEST_F(NewspaperScreen, TheCloseButtonStandsInTheUpperRightCornerOfThePagesOnShow) {
    // A 400 x 600 page either side of the book's middle, which stands in the middle of the frame.
    const eng::Size frame = eng::Director::getInstance()->getVisibleSize();
    const float middle = frame.width / 2, top = frame.height / 2 + 300;
    struct Case {
        const char* what;
        size_t listings;
        float pagesRight;  // the right edge of the pages on show
    };
    const Case cases[] = {
        {"one page on show, left of the middle", 1, middle},
        {"two facing pages", 5, middle + 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<standin::PaperListing> listings = five();
        listings.resize(c.listings);
        deliverPaper(60, listings);
        paper()->show();
        settle();
        ButtonNewspaper* close = paper()->getCloseButton();
        const eng::Point at = centreOf(close);
        const eng::Size size = close->getContentSize();
        EXPECT_FLOAT_EQ(at.x, c.pagesRight - size.width / 2);
        EXPECT_FLOAT_EQ(at.y, top - size.height / 2);
        tap(at);
        EXPECT_FALSE(paper()->isVisible());
    }
}

TEST_F(NewspaperScreen, TappingAListingVisitsItsSellerAndADragAcrossItDoesNot) {
    deliverPaper(60, five());
    settle();
    // The book opened at its first spread: listings 2 and 3 are on the right page.
    ItemGuiNewspaper* second = paper()->getListingCells()[1];
    const eng::Point at = centreOf(second);
    begin(at);
    move(eng::Point(at.x - 60, at.y));
    move(at);
    end(at);
    EXPECT_EQ(ItemGuiNewspaper::getLastVisitedSeller(), 0) << "dragging the page is no tap";
    settle();
    ASSERT_TRUE(paper()->isVisible());
    tap(centreOf(second));
    EXPECT_EQ(ItemGuiNewspaper::getLastVisitedSeller(), 900012);
    EXPECT_FALSE(paper()->isVisible());
    EXPECT_TRUE(guiMgr->roadShop->isVisible());
}

TEST_F(NewspaperScreen, PagesAreLaidOutAgainWhenTheCountsChange) {
    deliverPaper(60, {listing("crop_wheat", 3, 900011)});  // before any offer
    EXPECT_TRUE(paper()->getOfferCells().empty());
    deliverOffer({"crop_carrot", 15, 70, false});
    eng::MessageBox::clearShown();
    deliverPaper(60, five());
    EXPECT_EQ(paper()->getOfferCells().size(), 1u) << "the offer is not lost for the rest of the run";
    EXPECT_EQ(paper()->getListingCells().size(), 5u);
    EXPECT_EQ(paper()->getBook()->getPageCount(), 4);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(paper()->getListingCells()[k]->getSellerId(), 900011 + static_cast<int>(k));
}

}  // namespace
}  // namespace newspapertest
