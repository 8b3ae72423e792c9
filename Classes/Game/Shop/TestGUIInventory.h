#pragma once
// The storage screen: the contents of the silo (mode 1) or the warehouse (mode 2) with the fill level
// against the capacity, and the upgrade pane listing what the next level needs, with ruby buttons for
// the missing counts and the confirm button. Widgets are made once and reused.
#include <map>
#include <string>
#include <vector>

#include "Effect/EffChangeTextNum.h"
#include "Gui/BaseGUI.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}
class TableViewStore;

class TestGUIInventory : public BaseGUI {
  public:
    enum { MODE_SILO = 1, MODE_WARE = 2 };
    enum { BTN_UPGRADE = 1, BTN_CLOSE = 2, BTN_BACK = 3, BTN_CONFIRM = 4 };
    enum { LABEL_TITLE = 1, LABEL_DETAIL = 2, LABEL_NOTE = 3, LABEL_TOP_LEVEL = 100000 };
    enum { IMAGE_BG = 1, IMAGE_ARROW = 200 };
    static constexpr int kRequirementBase = 100;
    static constexpr int kBuyBase = 1000;

    ~TestGUIInventory() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    void showSilo();
    void showWareHouse();
    void visibleStore();
    void visibleUpgradeInv();
    // Rebuilds the list after a storage change while the screen is shown.
    void updateInv();
    void updateUpgradeInv();
    void doUpgrade();
    void setTextName();
    void updatePosArrowInv();
    void addEffUpgrade();
    // The shown store's items; null for an unknown mode.
    const std::map<std::string, int>* getListItem();
    void updateTime(float dt);
    void clean();

    BaseButton* createItemInv(int id, const std::string& picture);
    LabelBM* createLabelNum(int id, const std::string& text);
    BaseButton* addItemToBtn(const std::string& item, const eng::Point& pos, int need, bool showHave);
    BaseButton* creatBtnAddGem(int slot);
    void onTouchBtnAddGem(int id, eng::Touch* touch);

    int getMode() const { return mode; }
    TableViewStore* getList() const { return list; }
    eng::Node* getUpgradePane() const { return upgradePane; }
    EffChangeTextNum* getRollEffect() const { return rollEffect.get(); }
    const std::vector<BaseButton*>& getBuyButtons() const { return buyButtons; }
    const std::vector<LabelBM*>& getBuyPrices() const { return buyPrices; }
    const std::map<std::string, int>& getRequirementButtons() const { return buttonByItem; }

  private:
    int storeLevel();
    int upgradeRows();

    std::map<int, std::string> itemByButton;
    std::map<std::string, int> buttonByItem;
    std::vector<BaseButton*> buyButtons;
    std::vector<LabelBM*> buyPrices;
    std::map<int, std::string> buySlotItem;
    int mode = MODE_SILO;
    LabelBM* titleLabel = nullptr;
    LabelBM* detailLabel = nullptr;
    LabelBM* noteLabel = nullptr;
    int requirementCounter = 0;
    BaseButton* upgradeButton = nullptr;
    BaseButton* backButton = nullptr;
    BaseButton* confirmButton = nullptr;
    Image* fillArrow = nullptr;
    float bgWidth = 0;
    float bgHeight = 0;
    float arrowTravel = 0;
    LabelBM* topLevelLabel = nullptr;
    eng::Node* upgradePane = nullptr;
    TableViewStore* list = nullptr;
    eng::RefPtr<EffChangeTextNum> rollEffect;
};
