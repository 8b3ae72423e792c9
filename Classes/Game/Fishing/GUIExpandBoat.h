#pragma once
// The popup that asks for the price of one more fishing boat: the items of the berth's expansion entry
// with owned and required counts, the gold price, a ruby button for each shortfall that buys it at once,
// and the build button, enabled only when everything is there, which hands the build to the controller.
#include <map>
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"
#include "Gui/RubyButton.h"

class BaseButton;
class CItemLabel;
class CScaleSprite;
class LabelBM;

class GUIExpandBoat : public BaseGUI {
  public:
    enum ButtonId { BTN_BUILD = 2, BTN_GOLD_RUBY = 3, BTN_CLOSE = 4, BTN_ITEM = 500, BTN_ITEM_RUBY = 600 };
    // The berth whose entry lays the rows out; every berth asks for the same items.
    static constexpr int kLayoutBerth = 2;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    using BaseGUI::show;
    void show(int index);
    // Refreshes every count, mark, price and the build button from the player's stock.
    void updateUpgradeItems();
    void onTouchBtnAddGem(int id, eng::Touch* touch);

    int getBoatIndex() const { return boatIndex; }
    const std::vector<std::string>& getRows() const { return rows; }
    const std::map<std::string, int>& getRequirements() const { return requirements; }
    BaseButton* getBuildButton() const { return buildButton; }
    BaseButton* getGoldRubyButton() const { return goldRuby.button; }
    LabelBM* getGoldRubyLabel() const { return goldRuby.price; }
    CItemLabel* getGoldLabel() const { return goldLabel; }
    CScaleSprite* getGoldCheck() const { return goldCheck; }
    BaseButton* getRowRubyButton(int row) const;
    LabelBM* getRowRubyLabel(int row) const;
    LabelBM* getRowCountLabel(int row) const;
    CScaleSprite* getRowCheck(int row) const;

  private:
    struct Row {
        LabelBM* count = nullptr;
        CScaleSprite* check = nullptr;
        RubyButton ruby;
    };
    void initUpgradeItems();
    int goldRequired() const;
    // Sends the purchase of `count` of the item for `ruby`, taken at once.
    void buyShortfall(const std::string& itemId, int count, int ruby, const eng::Point& effectAt);

    int boatIndex = 0;
    float popupWidth = 0;
    float popupHeight = 0;
    std::map<std::string, int> requirements;
    std::vector<std::string> rows;
    std::vector<Row> rowParts;
    CItemLabel* goldLabel = nullptr;
    CScaleSprite* goldCheck = nullptr;
    RubyButton goldRuby;
    BaseButton* buildButton = nullptr;
};
