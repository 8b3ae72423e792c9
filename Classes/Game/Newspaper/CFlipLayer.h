#pragma once
// The page-flip widget: a spread of two facing pages over a stack of sheets, each a right page with
// a left page on its back. Pages are turned by dragging them across the spine or, to open the book
// at a spread, by the widget itself one sheet after another.
#include <vector>

#include "Game/Newspaper/CFlipNode.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

class CFlipLayer : public eng::Node {
  public:
    // Seconds between the starts of two sheets of an automatic opening.
    static constexpr float kOpenDelay = 0.2f;

    static CFlipLayer* create();
    ~CFlipLayer() override;
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool ccTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void ccTouchCancelled(eng::Touch* touch, eng::Event* event);

    CFlipNode* createAndAddNode();
    void addFlipNode(CFlipNode* page);
    void removeFlipNode(CFlipNode* page);
    // Opens the book at spread n by turning the first n sheets.
    void startShow(int sheets);
    void reset();
    void openNextPage();
    void callBackDelayOpen(eng::Node* node);
    void openPageNum(int index);

    const std::vector<eng::RefPtr<CFlipNode>>& getLeftPages() const { return leftPages; }
    const std::vector<eng::RefPtr<CFlipNode>>& getRightPages() const { return rightPages; }
    int getPageCount() const { return pageCount; }
    CFlipNode* getTouchedPage() const { return touchedPage; }

  private:
    void releasePages();

    CFlipNode* touchedPage = nullptr;
    std::vector<eng::RefPtr<CFlipNode>> leftPages;   // the latest first
    std::vector<eng::RefPtr<CFlipNode>> rightPages;  // the first sheet first
    int pageCount = 0;

    // There is one book at a time.
    static int pagesToOpen;
    static int pagesOpened;
};
