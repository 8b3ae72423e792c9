#pragma once
// One row of the shop list: the entry's name, its description or unlock level, its prices (or, for a
// decoration held in the store, the number held), the count on the farm against the level's maximum,
// a new mark and the item's icon, which is the button dragged onto the map. The row decides whether
// that button takes a touch. Rows are reused by the list and show the entry they were last given.
#include <map>
#include <memory>
#include <string>

#include "Gui/Image.h"

class BaseButton;
class LabelBM;
struct itemShop;

class CTNItemShop : public Image {
  public:
    static constexpr int kNewMarkTag = 123;
    // Between the name and the owned count, a share of the row's width.
    static constexpr float kNameCountGap = 0.04f;

    CTNItemShop();
    ~CTNItemShop() override;

    void refresh(itemShop* shown);
    void updateItem(itemShop* shown);
    void visiblePrice(itemShop* shown);
    void refreshStore(itemShop* shown);
    void enableItemPetByNumCoop(itemShop* shown);
    void clean();
    bool canTouchItem();
    void visibleNewNotify();
    void invisibleNewNotify();
    void refreshDeco();
    bool useAnimalTicket();

    BaseButton* getItemButton() const { return itemButton.get(); }
    itemShop* getEntry() const { return entry; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getDetailLabel() const { return detailLabel; }
    LabelBM* getGoldLabel() const { return goldLabel; }
    LabelBM* getRubyLabel() const { return rubyLabel; }
    LabelBM* getCountLabel() const { return countLabel; }
    LabelBM* getStoreCountLabel() const { return storeCountLabel; }
    Image* getGoldIcon() const { return goldIcon; }
    Image* getRubyIcon() const { return rubyIcon; }
    eng::Node* getNewMark();

  private:
    void initItem();
    LabelBM* makeLabel(const std::string& text, int font, float width, const eng::Point& anchor, float x,
                       float y);
    // One icon and count label per ticket, laid out along the row's bottom.
    void layTickets(const std::map<std::string, int>& prices, bool animal, bool fromCentre);
    // Scales the name and the description down (never up) to their room in the row.
    void fitTexts();
    static void fitInto(LabelBM* label, float width, float height);
    // The text column, left of the item's picture.
    float textCentre() const { return -0.175f * w(); }
    float textWidth() const { return 0.59f * w(); }
    float w() const { return rowSize.width; }
    float h() const { return rowSize.height; }

    LabelBM* nameLabel = nullptr;
    LabelBM* detailLabel = nullptr;
    LabelBM* goldLabel = nullptr;
    Image* goldIcon = nullptr;
    Image* rubyIcon = nullptr;
    LabelBM* rubyLabel = nullptr;
    LabelBM* storeTitleLabel = nullptr;
    LabelBM* storeCountLabel = nullptr;
    LabelBM* countLabel = nullptr;
    std::map<std::string, LabelBM*> ticketLabels;
    std::map<std::string, Image*> ticketIcons;
    std::unique_ptr<BaseButton> itemButton;
    itemShop* entry = nullptr;
    eng::Size rowSize;
};
