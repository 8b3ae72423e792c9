#pragma once
// The newspaper's discount offer cell: the item with its count, the full ruby value struck through
// and the sale price; a bought offer only says so. A tap opens the purchase popup.
#include <string>

#include "Game/Newspaper/NewspaperTouchNode.h"
#include "engine/base/Ref.h"

class CItemLabel;
class CScaleSprite;
class LabelBM;
class NewspaperAdsItem;

class ItemGuiAdsNewspaper : public NewspaperTouchNode {
  public:
    ENG_CREATE_FUNC(ItemGuiAdsNewspaper)
    bool init() override;

    using NewspaperTouchNode::update;
    void update(int cellIndex, const NewspaperAdsItem* offer);
    void initItemSprite(const std::string& item);

    int getIndex() const { return index; }
    LabelBM* getCountLabel() const { return countLabel; }
    LabelBM* getHeaderLabel() const { return headerLabel; }
    LabelBM* getDescriptionLabel() const { return descriptionLabel; }
    CScaleSprite* getItemPicture() const { return itemPicture; }
    CItemLabel* getSalePriceLabel() const { return salePriceLabel; }
    CItemLabel* getFullPriceLabel() const { return fullPriceLabel; }
    CScaleSprite* getStrikeLine() const { return strikeLine; }

  protected:
    void doAction() override;

  private:
    LabelBM* countLabel = nullptr;
    LabelBM* headerLabel = nullptr;
    LabelBM* descriptionLabel = nullptr;
    CScaleSprite* background = nullptr;
    CScaleSprite* itemPicture = nullptr;
    CScaleSprite* itemBoard = nullptr;
    CScaleSprite* priceBoard = nullptr;
    CItemLabel* salePriceLabel = nullptr;
    CItemLabel* fullPriceLabel = nullptr;
    CScaleSprite* strikeLine = nullptr;
    int index = 0;
    float width = 0;
    float height = 0;
};
