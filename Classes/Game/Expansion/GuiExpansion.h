#pragma once
// The popup that offers a locked land part: the three required items with owned and required counts,
// the gold price, a ruby button for each shortfall that buys it at once, and the expand button,
// enabled only when everything is in stock, which opens the part.
#include <map>
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"

class BaseButton;
class CItemLabel;
class CScaleSprite;
class LabelBM;

class GuiExpansion : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 0, BTN_EXPAND = 1, BTN_ITEM = 2, BTN_GOLD_RUBY = 8, BTN_ITEM_RUBY = 10 };
    // Item slots that fit between the item ids and the gold button's id.
    static constexpr int kMaxSlots = BTN_GOLD_RUBY - BTN_ITEM;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    using BaseGUI::show;
    // Offers the part: builds the item slots on the first call, then shows its requirements.
    void show(const std::string& partName);
    // Refreshes every slot, the gold row and the expand button from the player's stock.
    void updateUpgradeItems();
    // Buys the shortfall of one slot's item with ruby.
    void onTouchBtnAddGem(int id, eng::Touch* touch);

    const std::string& getPartName() const { return partName; }
    const std::vector<std::string>& getItemOrder() const { return itemOrder; }
    const std::map<std::string, int>& getRequirements() const { return requirements; }
    BaseButton* getExpandButton() const { return expandButton; }
    BaseButton* getGoldRubyButton() const { return goldRubyButton; }
    LabelBM* getGoldRubyLabel() const { return goldRubyLabel; }
    CItemLabel* getGoldLabel() const { return goldLabel; }
    CScaleSprite* getGoldTick() const { return goldTick; }
    LabelBM* getCountLabel(const std::string& itemId) const;
    LabelBM* getRubyLabel(const std::string& itemId) const;
    BaseButton* getRubyButton(const std::string& itemId) const;
    CScaleSprite* getTick(const std::string& itemId) const;

  private:
    void initUpgradeItems();
    // How many of the item the player holds, wherever it is stored.
    static int owned(const std::string& itemId);
    static int ownedGold();
    bool everythingInStock() const;
    // Buys what is missing of the requirement for its ruby price and shows the ruby spent where the
    // finger is.
    void buyShortfall(const std::string& itemId, int required, int held, eng::Touch* touch);

    std::string partName;
    float popupWidth = 0;
    float popupHeight = 0;
    BaseButton* expandButton = nullptr;
    std::map<std::string, CScaleSprite*> tickByItem;
    std::map<std::string, LabelBM*> countLabelByItem;
    std::map<std::string, BaseButton*> rubyButtonByItem;
    std::map<std::string, int> requirements;
    std::map<std::string, LabelBM*> rubyLabelByItem;
    std::vector<std::string> itemOrder;
    CItemLabel* goldLabel = nullptr;
    BaseButton* goldRubyButton = nullptr;
    LabelBM* goldRubyLabel = nullptr;
    CScaleSprite* goldTick = nullptr;
    bool itemsBuilt = false;
};
