#pragma once
// The newspaper screen: the newspaper as a book, a cover and then pages of two entries each (the
// discount offer first, then the listings), page numbers, and a close button in the upper right
// corner of the view. Not a BaseGUI: an engine layer on layer 2, opened and closed through its
// visibility. While shown it takes every touch; a tap outside the book closes it.
#include <vector>

#include "Game/Newspaper/ItemGuiAdsNewspaper.h"
#include "Game/Newspaper/ItemGuiNewspaper.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Layer.h"

class ButtonNewspaper;
class CFlipLayer;
class NewspaperAdsItem;
class NewspaperItem;

class GUINewspaper : public eng::Layer {
  public:
    static constexpr int kTouchPriority = 1;
    static constexpr int kEntriesPerPage = 2;

    static GUINewspaper* create();
    ~GUINewspaper() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void updateTime(float dt);
    // Puts the close button at the upper right corner of the pages on show.
    void placeCloseButton();
    // Fills the pages from the manager's lists; the pages are laid out again when the number of
    // offers or listings changed.
    void update(const std::vector<NewspaperAdsItem*>* offers, const std::vector<NewspaperItem*>* listings);
    using eng::Layer::update;
    void show();
    // Logs the opening and closing as the screens do, for the log's readers and the touch scripts.
    void setVisible(bool visible) override;
    int getIndexPageLastIdVisited() const;

    CFlipLayer* getBook() const { return book; }
    ButtonNewspaper* getCloseButton() const { return closeButton; }
    const std::vector<eng::RefPtr<ItemGuiNewspaper>>& getListingCells() const { return listingCells; }
    const std::vector<eng::RefPtr<ItemGuiAdsNewspaper>>& getOfferCells() const { return offerCells; }
    // Page numbers shown, in page order.
    std::vector<int> getPageNumbers() const;

  private:
    void createBook();
    void layout(const std::vector<NewspaperAdsItem*>& offers, const std::vector<NewspaperItem*>& listings);
    void releaseCells();
    // The end of a touch: closes the newspaper after a tap outside the book.
    void closeOnOutsideTap(eng::Touch* touch);

    bool outsideTouch = false;
    std::vector<eng::RefPtr<ItemGuiNewspaper>> listingCells;
    std::vector<eng::RefPtr<ItemGuiAdsNewspaper>> offerCells;
    CFlipLayer* book = nullptr;
    bool needsLayout = true;
    eng::Point touchStart;
    ButtonNewspaper* closeButton = nullptr;
    eng::Size pageSize;
};
