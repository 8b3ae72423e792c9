#pragma once
// The one shared dialog of every item-consuming action: lists what is short and buys it with ruby
// (mode 0), warns before the last units of a crop are used or asks a yes/no question (mode 1),
// confirms a ruby purchase of listed items (mode 2) or of a fixed price (mode 3). The action that
// opened it hears the answer through its EventMissItemListener.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Utility/RawPointers.h"

namespace eng {
class Node;
}
class EventMissItemListener;
class LabelBM;

class GUIInfoItemMiss : public BaseGUI {
  public:
    enum Mode { MODE_MISS = 0, MODE_YES_NO = 1, MODE_BUY_CONFIRM = 2, MODE_FIXED_PRICE = 3 };
    enum ButtonId {
        BTN_CLOSE = 1,
        BTN_RUBY = 100,
        BTN_CHECK = 200,
        BTN_CANCEL = 300,
        BTN_UFO = 400,
    };
    static constexpr int LABEL_TEXT = 4;

    GUIInfoItemMiss() = default;
    ~GUIInfoItemMiss() override;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void initWithDataMiss(std::map<std::string, int> items);
    void initWithItem(const std::string& itemId, int count);
    void initWithDataLast(std::map<std::string, int> items);
    void initWithDataConfirm(std::map<std::string, int> items);
    void initWithDataItemConfirm(const std::string& itemId, int count);
    void initWithDataConfirm2(std::map<std::string, int> items);
    void confirmDoAction(int rubyPrice, const std::string& textKey);
    void setTextDetail(const std::string& text);
    void setEventMissItemListener(EventMissItemListener* listener);

    void setPosTextDetailOnbg(float fractionX, float fractionY);
    void setInfoGuiWithType(bool yesNo);
    void setInfoGuiWithTypeMiss(int newMode);
    void clean();
    void setTextMissItem();
    void setTextConfirmItem();
    void setTextLastCrop();
    void onTouchBtnGem(eng::Touch* touch);
    void onTouchBtnOkLastItem(eng::Touch* touch);

    int getMode() const { return mode; }
    const std::map<std::string, int>& getItems() const { return items; }
    EventMissItemListener* getListener() const { return listener; }
    eng::Node* getItemContainer() const { return itemContainer; }
    std::vector<BaseButton*> getItemIcons() const { return rawPointers(itemIcons); }
    const std::vector<LabelBM*>& getCountLabels() const { return countLabels; }
    LabelBM* getPriceLabel() const { return priceLabel; }

  private:
    // Lists one entry: its icon at the next place of the row, with the count under it unless the
    // count is negative (the last-crop warning shows none).
    void addItemRow(const std::string& icon, int count);
    // Centres the row of listed icons around x 0 at the given height.
    void placeRow(float spanShare, float y);
    void showPrice(int price);
    void layoutRubyButton();
    // Shows a miss or buy listing with its price; the text moves to the centre when no item was asked for.
    void openPriced(int newMode, int price);
    // Hides the dialog after an answer, unless the listener opened it again while answering.
    void hideUnlessReopened(int openingsBefore);
    float rowSpan() const;

    eng::Node* itemContainer = nullptr;
    std::vector<std::unique_ptr<BaseButton>> itemIcons;
    std::vector<LabelBM*> countLabels;
    BaseButton* rubyButton = nullptr;
    LabelBM* priceLabel = nullptr;
    LabelBM* useGemLabel = nullptr;
    Image* gemIcon = nullptr;
    EventMissItemListener* listener = nullptr;
    std::map<std::string, int> items;
    BaseButton* checkButton = nullptr;
    BaseButton* cancelButton = nullptr;
    int mode = MODE_MISS;
    int fixedPrice = 0;
    BaseButton* ufoButton = nullptr;
    // Counts the openings (each empties the listing first), so an answer can tell a reopening.
    int openings = 0;
    float bgWidth = 0;
    float bgHeight = 0;
};
