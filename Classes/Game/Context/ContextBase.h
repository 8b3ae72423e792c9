#pragma once
// The base of the context windows that offer items to drag onto the map: a speech bubble beside a map
// object with up to five draggable item buttons per tab, a next-tab button and tab marks. A drag of an
// item button becomes doDragItem / doReleaseItem, which the windows implement; while an item is dragged
// the window shrinks to that item, and lifting the finger closes it.
#include <map>
#include <string>
#include <vector>

#include "Game/Context/itemContext.h"
#include "Gui/BaseGUI.h"

class LabelBM;
class Model;

class ContextBase : public BaseGUI {
  public:
    static constexpr int kNextTabButton = 1;
    static constexpr int kFirstTabMark = 100;
    static constexpr int kTabMarks = 7;
    static constexpr int kCurrentTabMark = 200;

    void setPos(float x, float y) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonDrag(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    virtual void setPosByModel(Model* model);
    virtual void setPosByPosLogic(const eng::Point& tile);
    virtual void visibleItem();
    virtual void addBehaviorBtn(BaseButton* button, const itemContext& item);
    virtual void doDragItem(eng::Touch* touch, itemContext item) {}
    virtual void doReleaseItem(eng::Touch* touch, itemContext item) {}

    void showWithItemList(std::vector<itemContext> list, int perTab);
    void initWithList(std::vector<itemContext> list, int unused);
    void visibleOneItem(const std::string& itemId);
    void hideAllItem();
    void clean();
    void doNextTab();
    void showCurTab();
    void visibleTabWithList(int count, int perTab);
    void visibleBgContextCur(int count);
    void showItemOfAll(const std::vector<std::string>& ids);
    void updateLabelBtn();
    void updateLabelBtnByItem(const std::string& itemId);
    BaseButton* getBtnItemById(const std::string& itemId);
    std::string getItemByIdBtn(int buttonId) const;
    itemContext getItemContextControl(const std::string& itemId) const;

    int getTabCount() const { return tabCount; }
    int getCurrentTab() const { return currentTab; }
    bool isOneItemShown() const { return oneItemShown; }
    const std::vector<itemContext>& getItems() const { return items; }

  protected:
    void addItemToBtn(const itemContext& item, const eng::Point& at);
    void setTabMarksVisible(bool visible);
    // The background used for a count of items: 1 to 4, or 5 for five and more.
    static int backgroundFor(int count);

    int itemsPerTab = 0;
    std::map<int, std::string> buttonItems;
    std::map<std::string, int> itemButtons;
    std::map<std::string, LabelBM*> countLabels;
    int tabCount = 0;
    int lastButtonId = 100;
    bool oneItemShown = false;
    Image* backgrounds[5] = {};
    std::vector<itemContext> items;
    int currentTab = 0;
};
