#pragma once
// The level-up screen: everything a level change brings (new objects and products, more objects of
// a kind, the new level's bonus items) in a scrolling list, with a firework; on closing the bonus
// items fly to the HUD. The bonus itself was added to the storage by the level-up.
#include <vector>

#include "Gui/BaseGUI.h"
#include "Utility/ItemUpLevel.h"

class QELAnimation;
class TableViewUpLevel;

class GUIUpLevel : public BaseGUI {
  public:
    static constexpr int IMAGE_BG = 1;
    static constexpr int BTN_CLOSE = 1;
    static constexpr int LABEL_LEVEL = 2;
    static constexpr int FIRST_ITEM_BUTTON = 1000;
    // More entries than this make the list draggable.
    static constexpr size_t kShownWithoutScroll = 6;

    GUIUpLevel() = default;
    ~GUIUpLevel() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    void hide() override;

    // Fills the screen for the change from the old to the new level; the caller shows it.
    void initData(int oldLevel, int newLevel);
    void addItemList(const std::vector<ItemUpLevel>& items);
    void createScroll();
    void clean();
    void doFlyItem();
    void playEffFirework();
    void hideEffFirework();

    const std::vector<ItemUpLevel>& getList() const { return list; }
    bool isScrollEnabled() const { return scrollEnabled; }
    TableViewUpLevel* getTableView() const { return tableView; }
    QELAnimation* getFirework() const { return firework; }

  private:
    // Forgets the item buttons filed by the list's rows; the rows own them.
    void unfileItemButtons();

    float bgWidth = 0;
    float bgHeight = 0;
    LabelBM* levelLabel = nullptr;
    TableViewUpLevel* tableView = nullptr;
    bool scrollEnabled = false;
    std::vector<ItemUpLevel> list;
    QELAnimation* firework = nullptr;
};
