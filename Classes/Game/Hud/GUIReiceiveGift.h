#pragma once
// The received-gifts popup: a scrolling list of reward items with a title and a detail text, with a
// receive button (and two stars) or a close button; it tells its listener which one closed it. It
// adds nothing to the player: the listener does.
#include <string>
#include <vector>

#include "Game/Hud/ObjectItemGift.h"
#include "Gui/BaseGUI.h"

class ListenerGiftReceive;
class TableViewGiftReceivePayRubi;

class GUIReiceiveGift : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_RECEIVE = 2;
    static constexpr int BTN_ITEM_BASE = 1000;
    // More items than this scroll.
    static constexpr size_t MAX_UNSCROLLED = 6;

    ~GUIReiceiveGift() override;
    void initGUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onListenerHide() override;

    void addItemList(const std::vector<ObjectItemGift*>& list, ListenerGiftReceive* listener);
    void showGui(bool receiveMode);
    void setTextTitle(const std::string& text);
    void setScaleTitle(float scale);
    void setTextDetail(const std::string& text);
    void clean();
    void doEffFlyItem();
    void clearList();

    // The icon file of a reward item, the game-wide rule of every screen that shows rewards.
    static std::string getIconName(const std::string& itemId);

    bool isScrollable() const { return scrollable; }
    const std::vector<ObjectItemGift*>& getItemList() const { return itemList; }
    TableViewGiftReceivePayRubi* getGiftTable() const { return giftTable; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    LabelBM* getDetailLabel() const { return detailLabel; }
    Image* getRightStar() const { return rightStar; }
    Image* getLeftStar() const { return leftStar; }

  private:
    void createScroll();
    // Tells the listener, once, and forgets it.
    void notify(bool received);

    TableViewGiftReceivePayRubi* giftTable = nullptr;
    bool scrollable = false;
    Image* rightStar = nullptr;
    Image* leftStar = nullptr;
    LabelBM* detailLabel = nullptr;
    LabelBM* titleLabel = nullptr;
    std::vector<ObjectItemGift> items;
    // Points into items: the list the gift table reads.
    std::vector<ObjectItemGift*> itemList;
    ListenerGiftReceive* giftListener = nullptr;
};
