/*
 * Keeps the pages in two lists, fronts on the right and backs on the left, and moves them from its
 * own update. Pages are added in reading order and alternate sides, which pairs the two faces of a
 * sheet. The first page to accept a touch gets the rest of it. An automatic opening resets the
 * book, then starts the sheets in turn through a delayed callback and two static counters.
 */
#include "Game/Newspaper/CFlipLayer.h"

#include <algorithm>

#include "Game/Newspaper/CFlipNode.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

using namespace eng;

int CFlipLayer::pagesToOpen = 0;
int CFlipLayer::pagesOpened = 0;

CFlipLayer* CFlipLayer::create() {
    auto* layer = new CFlipLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CFlipLayer::~CFlipLayer() {
    releasePages();
}

void CFlipLayer::releasePages() {
    leftPages.clear();
    rightPages.clear();
}

bool CFlipLayer::init() {
    if (!Node::init()) return false;
    touchedPage = nullptr;
    setAnchorPoint(Point(0.5f, 0.5f));
    pageCount = 0;
    scheduleUpdate();
    return true;
}

void CFlipLayer::onExit() {
    touchedPage = nullptr;
    releasePages();
    Node::onExit();
}

CFlipNode* CFlipLayer::createAndAddNode() {
    CFlipNode* page = CFlipNode::create();
    if (!page) return nullptr;
    const Size size = getContentSize();
    // A page has half the layer's width and also half its height. The size must be set before
    // addFlipNode, because a left page's updateDisplay needs a width.
    page->setContentSize(Size(size.width / 2, size.height / 2));
    page->setAnchorPoint(Point(0, 0));
    page->setPosition(size.width / 2, 0);
    addFlipNode(page);
    return page;
}

void CFlipLayer::addFlipNode(CFlipNode* page) {
    if (!page) return;
    // Pages 0, 2, 4 are fronts and 1, 3, 5 their backs. Falling z values, 1000 then 998, keep
    // earlier sheets above later ones.
    if (pageCount % 2 == 0) {
        addChild(page, 1000 - pageCount);
        rightPages.push_back(page);
        page->setRightNode(true);
    } else {
        addChild(page, 0);
        leftPages.insert(leftPages.begin(), page);
        page->setRightNode(false);
        if (!rightPages.empty()) {
            page->setOtherNode(rightPages.back());
            rightPages.back()->setOtherNode(page);
        }
    }
    ++pageCount;
}

void CFlipLayer::removeFlipNode(CFlipNode* page) {
    if (!page) return;
    if (touchedPage == page) touchedPage = nullptr;
    removeChild(page, true);
    for (auto* pages : {&leftPages, &rightPages}) {
        auto it = std::find(pages->begin(), pages->end(), page);
        if (it == pages->end()) continue;
        pages->erase(it);
        return;
    }
}

void CFlipLayer::update(float dt) {
    for (size_t i = 0; i < leftPages.size(); ++i) {
        // A later sheet's left page comes first in the list, and an earlier one may not lag behind
        // it: with bounds -300 and -200, the second becomes -300.
        if (i > 0 && leftPages[i - 1]->isVisible() && leftPages[i - 1]->getBound() < leftPages[i]->getBound())
            leftPages[i]->setBound(leftPages[i - 1]->getBound());
        leftPages[i]->update(dt);
    }
    for (size_t i = 0; i < rightPages.size(); ++i) {
        // A later sheet can't turn ahead of the one above it: with bounds 250 and 100, the second
        // goes back to 250. A hidden predecessor has already turned and sets no limit.
        if (i > 0 && rightPages[i - 1]->isVisible() &&
            rightPages[i - 1]->getBound() > rightPages[i]->getBound())
            rightPages[i]->setBound(rightPages[i - 1]->getBound());
        rightPages[i]->update(dt);
    }
}

bool CFlipLayer::ccTouchBegan(Touch* touch, Event* event) {
    for (auto* pages : {&leftPages, &rightPages}) {
        for (CFlipNode* page : *pages) {
            if (page->ccTouchBegan(touch, event)) {
                touchedPage = page;
                return true;
            }
        }
    }
    return false;
}

void CFlipLayer::ccTouchMoved(Touch* touch, Event* event) {
    if (touchedPage) touchedPage->ccTouchMoved(touch, event);
}

void CFlipLayer::ccTouchEnded(Touch* touch, Event* event) {
    if (touchedPage) touchedPage->ccTouchEnded(touch, event);
    touchedPage = nullptr;
}

void CFlipLayer::ccTouchCancelled(Touch* touch, Event* event) {
    if (touchedPage) touchedPage->ccTouchCancelled(touch, event);
    touchedPage = nullptr;
}

void CFlipLayer::reset() {
    for (CFlipNode* page : leftPages) {
        page->setVisible(false);
        page->reset();
    }
    for (CFlipNode* page : rightPages) {
        page->setVisible(true);
        page->reset();
        page->updateDisplay();
    }
}

void CFlipLayer::startShow(int sheets) {
    // A callback still waiting from an earlier show would advance the counters set below and turn
    // an extra sheet.
    stopAllActions();
    reset();
    pagesToOpen = sheets;
    pagesOpened = 0;
    openNextPage();
}

void CFlipLayer::openNextPage() {
    if (pagesOpened >= pagesToOpen) return;
    ++pagesOpened;
    // The first sheet starts at once, later ones after the delay: three sheets start at 0, 0.2 and
    // 0.4 seconds. The count is raised before the sheet moves, so its index is pagesOpened - 1.
    if (pagesOpened < 2) {
        openPageNum(pagesOpened - 1);
        openNextPage();
        return;
    }
    runAction(Sequence::create(DelayTime::create(kOpenDelay),
                               CallFunc::create(this, &CFlipLayer::callBackDelayOpen)));
}

void CFlipLayer::callBackDelayOpen(Node*) {
    openPageNum(pagesOpened - 1);
    openNextPage();
}

void CFlipLayer::openPageNum(int index) {
    if (index < 0 || index >= static_cast<int>(rightPages.size())) return;
    rightPages[index]->open();
}
