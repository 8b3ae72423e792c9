/*
 * Builds the newspaper as a flip book and connects it to the offer and listing data, the close
 * button and the touch dispatcher. Data comes in through update, which lays out the pages when
 * needed and then fills the cells; show belongs after it, since it picks the opening spread from
 * the filled cells. Visibility opens and closes the screen and decides whether it handles touches.
 * A new touch is offered to the close button first, then to the book.
 */
#include "Game/Newspaper/GUINewspaper.h"

#include <algorithm>
#include <cmath>

#include "Game/Newspaper/ButtonNewspaper.h"
#include "Game/Newspaper/CFlipLayer.h"
#include "Game/Newspaper/CFlipNode.h"
#include "Game/Newspaper/ItemGuiAdsNewspaper.h"
#include "Game/Newspaper/ItemGuiNewspaper.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Gui/CScaleSprite.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;

namespace {
constexpr int kPageNumberTag = 77;
const char* const kPagePicture = "guiNewspaper/bg_paper.png";

// A page's background picture, mirrored on left pages.
void addPagePicture(CFlipNode* page, const char* frame) {
    CScaleSprite* picture = CScaleSprite::create(frame);
    if (!picture) return;
    picture->setAnchorPoint(Point(0, 0));
    // The side is already known here, because createAndAddNode assigns it while adding the page.
    picture->setFlipX(!page->isRightNode());
    page->addChild(picture);
}
}  // namespace

GUINewspaper* GUINewspaper::create() {
    auto* screen = new GUINewspaper();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

GUINewspaper::~GUINewspaper() {
    releaseCells();
}

void GUINewspaper::releaseCells() {
    listingCells.clear();
    offerCells.clear();
}

bool GUINewspaper::init() {
    if (!Layer::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    // This picture is not added to the screen; it only supplies the page size that createBook
    // needs next.
    if (CScaleSprite* measure = CScaleSprite::create(kPagePicture))
        pageSize = Size(measure->getWidth(), measure->getHeight());
    createBook();
    closeButton = ButtonNewspaper::create();
    if (closeButton) {
        closeButton->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(closeButton);
        const Size size = closeButton->getContentSize();
        closeButton->setPosition(visible.width - size.width / 2, visible.height - size.height / 2);
    }
    needsLayout = true;
    setVisible(false);
    schedule(&GUINewspaper::updateTime);
    return true;
}

void GUINewspaper::createBook() {
    if (book) book->removeFromParent();
    book = CFlipLayer::create();
    if (!book) return;
    const Size visible = Director::getInstance()->getVisibleSize();
    book->setContentSize(Size(2 * pageSize.width, pageSize.height));
    book->setPosition(visible.width / 2, visible.height / 2);
    addChild(book);
}

void GUINewspaper::onEnter() {
    // Registration lasts from onEnter to onExit, so a hidden screen is still asked about touches
    // and ccTouchBegan has to refuse them.
    if (TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher())
        dispatcher->addTargetedDelegate(this, kTouchPriority, true);
    Layer::onEnter();
}

void GUINewspaper::onExit() {
    if (TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher())
        dispatcher->removeTargetedDelegate(this);
    Layer::onExit();
}

void GUINewspaper::updateTime(float dt) {
    // The manager's time runs on while the newspaper is closed.
    NewspaperMng::shared()->updateTime(dt);
    if (isVisible()) placeCloseButton();
}

void GUINewspaper::placeCloseButton() {
    if (!closeButton || !book) return;
    // The upper right corner of the pages on show, as they turn: at the view's corner the button stood
    // far from a one-page spread, over the HUD's buttons there.
    bool any = false;
    float right = 0, top = 0;
    for (const auto* pages : {&book->getLeftPages(), &book->getRightPages()})
        for (CFlipNode* page : *pages) {
            if (!page || !page->isVisible()) continue;
            for (Node* child : page->getChildren()) {
                auto* picture = dynamic_cast<CScaleSprite*>(child);
                if (!picture || !picture->isVisible()) continue;
                // The box goes through the page's transform, so a half-turned page counts with its
                // squeezed width. Boxes thinner than one unit, as near the spine, are skipped.
                const Rect box = page->getNodeToWorldTransform().apply(picture->getBoundingBox());
                if (box.size.width < 1 || box.size.height < 1) continue;
                right = any ? std::max(right, box.getMaxX()) : box.getMaxX();
                top = any ? std::max(top, box.getMaxY()) : box.getMaxY();
                any = true;
            }
        }
    // With no picture on show the button stays where it was.
    if (!any) return;
    const Point corner = convertToNodeSpace(Point(right, top));
    const Size size = closeButton->getContentSize();
    // The button is anchored at its centre, so half its size keeps it inside the corner: a corner
    // at 900, 700 and a 60 by 60 button give 870, 670.
    closeButton->setPosition(corner.x - size.width / 2, corner.y - size.height / 2);
}

void GUINewspaper::layout(const std::vector<NewspaperAdsItem*>& offers,
                          const std::vector<NewspaperItem*>& listings) {
    if (!book) return;
    // The cover is the front of the first sheet, so numbered page 1 is its back. One offer and
    // five listings make six entries: the cover and three pages, two sheets in all.
    if (CFlipNode* cover = book->createAndAddNode()) addPagePicture(cover, "guiNewspaper/bg_first_page.png");
    const size_t entries = offers.size() + listings.size();
    CFlipNode* page = nullptr;
    for (size_t i = 0; i < entries; ++i) {
        if (i % kEntriesPerPage == 0) {
            page = book->createAndAddNode();
            if (!page) return;
            addPagePicture(page, kPagePicture);
        }
        NewspaperTouchNode* cell = nullptr;
        if (i < offers.size()) {
            ItemGuiAdsNewspaper* offerCell = ItemGuiAdsNewspaper::create();
            // The cell lists follow the order of the data, so update can pair cells and items by
            // index.
            if (offerCell) offerCells.emplace_back(offerCell);
            cell = offerCell;
        } else {
            ItemGuiNewspaper* listingCell = ItemGuiNewspaper::create();
            if (listingCell) listingCells.emplace_back(listingCell);
            cell = listingCell;
        }
        if (cell) {
            cell->setAnchorPoint(Point(0.5f, 0.5f));
            page->addTouchChild(cell);
            const Size pageNode = page->getContentSize();
            const float cellHeight = cell->getContentSize().height;
            // The page's content height is half that of the book, so the two cells meet at
            // mid-page. With 300 and a cell height of 250, the centres are 300 + 125 = 425 and 425
            // - 250 = 175.
            cell->setPosition(pageNode.width / 2,
                              pageNode.height + cellHeight / 2 - static_cast<float>(i % 2) * cellHeight);
        }
        if (i % kEntriesPerPage == 0) {
            const std::string number = std::to_string(i / kEntriesPerPage + 1);
            if (LabelBM* label = LabelBM::create(number.c_str(), FONT_SMALL, -1, TextHAlignment::Center)) {
                // An anchor of 1.5 leaves half a label height free below the top edge. The
                // picture's size is used here because the page's content height reaches only
                // halfway up.
                label->setAnchorPoint(Point(0.5f, 1.5f));
                label->setPosition(pageSize.width / 2, pageSize.height);
                page->addChild(label, 1, kPageNumberTag);
            }
        }
    }
}

void GUINewspaper::update(const std::vector<NewspaperAdsItem*>* offers,
                          const std::vector<NewspaperItem*>* listings) {
    static const std::vector<NewspaperAdsItem*> noOffers;
    static const std::vector<NewspaperItem*> noListings;
    // A null list counts as empty.
    const auto& offerList = offers ? *offers : noOffers;
    const auto& listingList = listings ? *listings : noListings;
    // A book laid out for other counts would hide the offer or listings for the rest of the process.
    if (!needsLayout &&
        (offerList.size() != offerCells.size() || listingList.size() != listingCells.size())) {
        // The cell lists must be emptied first, because layout appends to them. The new book lies
        // closed at its cover until show opens it.
        releaseCells();
        createBook();
        needsLayout = true;
    }
    if (needsLayout) {
        layout(offerList, listingList);
        needsLayout = false;
    }
    for (size_t k = 0; k < listingCells.size() && k < listingList.size(); ++k)
        listingCells[k]->update(static_cast<int>(k), listingList[k]);
    for (size_t m = 0; m < offerCells.size() && m < offerList.size(); ++m)
        offerCells[m]->update(static_cast<int>(m), offerList[m]);
}

void GUINewspaper::show() {
    // startShow puts the pages back to rest before the screen appears, and the button is then
    // placed at once instead of on the next tick.
    if (book) book->startShow(getIndexPageLastIdVisited());
    setVisible(true);
    placeCloseButton();
}

void GUINewspaper::setVisible(bool visible) {
    // Logs real changes only, and only while the screen is running, so the hide in init leaves no
    // line.
    if (visible != isVisible() && isRunning())
        eng::logLevel(eng::LogLevel::Info, "gui", "%s GUINewspaper", visible ? "show" : "hide");
    eng::Layer::setVisible(visible);
}

int GUINewspaper::getIndexPageLastIdVisited() const {
    // The result is the number of sheets for startShow to turn: listings 0 to 3 give 1, 4 to 7
    // give 2. Without a visited listing it is 1, the first spread behind the cover.
    for (size_t k = 0; k < listingCells.size(); ++k)
        if (listingCells[k]->isLastIdVisited()) return static_cast<int>(k / 4 + 1);
    return 1;
}

std::vector<int> GUINewspaper::getPageNumbers() const {
    std::vector<int> numbers;
    if (!book) return numbers;
    for (CFlipNode* front : book->getRightPages()) {
        // Front, then back, sheet by sheet, is reading order. The cover has no number label and
        // drops out, and a front without a back gives a null here.
        for (CFlipNode* page : {front, front->getOtherNode()}) {
            if (!page) continue;
            if (auto* label = dynamic_cast<LabelBM*>(page->getChildByTag(kPageNumberTag)))
                numbers.push_back(std::atoi(label->getString().c_str()));
        }
    }
    return numbers;
}

bool GUINewspaper::ccTouchBegan(Touch* touch, Event* event) {
    if (!isVisible() || !book || !touch) return false;
    if (closeButton && closeButton->onTouchBegan(touch)) return true;
    // Whatever no page accepts counts as outside, and its start is kept for closeOnOutsideTap. The
    // touch is taken all the same.
    if (book->ccTouchBegan(touch, event)) {
        outsideTouch = false;
    } else {
        outsideTouch = true;
        touchStart = touch->getLocation();
    }
    return true;
}

void GUINewspaper::ccTouchMoved(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (closeButton) closeButton->onTouchMoved(touch);
    if (book) book->ccTouchMoved(touch, event);
}

void GUINewspaper::closeOnOutsideTap(Touch* touch) {
    if (!outsideTouch || !touch) return;
    const Point at = touch->getLocation();
    const float limit = 40 * ScreenUtils::defaultScale();
    // Each axis is checked by itself: at scale 1 a shift of 30 by 30 still closes the newspaper,
    // 45 by 0 does not.
    if (std::fabs(at.x - touchStart.x) < limit && std::fabs(at.y - touchStart.y) < limit) setVisible(false);
}

void GUINewspaper::ccTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (closeButton) closeButton->onTouchEnded(touch);
    // The book lets go of its page before the screen may hide.
    if (book) book->ccTouchEnded(touch, event);
    closeOnOutsideTap(touch);
}

void GUINewspaper::ccTouchCancelled(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (closeButton) closeButton->onTouchCancelled(touch);
    if (book) book->ccTouchCancelled(touch, event);
    closeOnOutsideTap(touch);
}
