#pragma once
// The UFO screen: the buy tab with the UFO's service packs and time left, and the order tab, where
// the player picks a product from the table of orderable products and sets how many the UFO shall
// make. The order list goes to the server once when the screen closes after an order changed.
#include <string>

#include "Game/AutoPlay/AutoPlayPackPanel.h"
#include "Game/AutoPlay/GUIAutoPlayBase.h"

class ItemAutoObject;
class TableViewItem;

class GUIUfosAuto : public GUIAutoPlayBase {
  public:
    static constexpr int kTabUfo = 2;
    static constexpr int kTabOrder = 3;
    static constexpr int kDecrease = 4;
    static constexpr int kIncrease = 5;
    static constexpr int kItemIcon = 6;
    static constexpr int kOrder = 7;
    static constexpr int kFirstProduct = 200;

    ~GUIUfosAuto() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onButtonAction(int id, int count) override;
    void initGUI() override;
    void show() override;
    void hide() override;
    virtual void updateTime(float dt);

    void refresh();
    void refrehsItem(const ItemAutoObject* record);
    void showTabUfo();
    void showTabOrder();
    void resetRequireOrder();
    void increaseItem(int step);
    void decreaseItem(int step);
    // Files a product row's button under its id, in place of what was filed there.
    void fileProductButton(int id, BaseButton* button);

    bool isContentBuilt() const { return contentBuilt; }
    bool isOrderTabShown() const;
    const std::string& getEditItem() const { return editItem; }
    int getEditCount() const { return editCount; }
    bool isOrderChanged() const { return orderChanged; }
    TableViewItem* getProductTable() const { return productTable; }
    LabelBM* getCountLabel() const { return countLabel; }
    const AutoPlayPackPanel& getPanel() const { return panel; }

  private:
    void buildContent();
    void onTouchBtnItem(int id);
    void selectProduct(BaseButton* button);
    void checkButtonEditNum();
    void showCount();
    void orderEditedCount();

    bool contentBuilt = false;
    BaseButton* tabOrderButton = nullptr;
    BaseButton* tabUfoButton = nullptr;
    BaseButton* orderButton = nullptr;
    eng::Node* ufoTabNode = nullptr;
    eng::Node* orderTabNode = nullptr;
    TableViewItem* productTable = nullptr;
    std::string editItem;
    int editCount = 0;
    int editMax = 0;
    LabelBM* countLabel = nullptr;
    BaseButton* itemIconButton = nullptr;
    BaseButton* increaseButton = nullptr;
    BaseButton* decreaseButton = nullptr;
    AutoPlayPackPanel panel;
    BaseButton* selectedButton = nullptr;
    bool orderChanged = false;
};
