#pragma once
// A listing cell of the newspaper: the seller's picture, name, level and help badge, the item with
// its count and the asking price. A tap takes the player to the seller's road-side shop; a listing
// whose seller was visited through this very item is greyed out.
#include <string>

#include "Game/Newspaper/NewspaperTouchNode.h"
#include "engine/base/Ref.h"

class CAvatar;
class CItemLabel;
class CScaleSprite;
class Image;
class LabelBM;
class NewspaperItem;

class ItemGuiNewspaper : public NewspaperTouchNode {
  public:
    ENG_CREATE_FUNC(ItemGuiNewspaper)
    bool init() override;

    using NewspaperTouchNode::update;
    void update(int cellIndex, const NewspaperItem* listing);
    void initItemSprite(const std::string& item);
    void setSelected(bool selected);
    void setVisibleNotifyHelp(bool visible);
    bool isLastIdVisited() const;

    // The seller of the last listing whose tap started a visit; 0 before any.
    static int getLastVisitedSeller() { return lastVisitedSeller; }
    static void setLastVisitedSeller(int sellerId) { lastVisitedSeller = sellerId; }

    int getIndex() const { return index; }
    int getSellerId() const { return sellerId; }
    LabelBM* getCountLabel() const { return countLabel; }
    CScaleSprite* getBackground() const { return background; }
    CScaleSprite* getItemPicture() const { return itemPicture; }
    CItemLabel* getPriceLabel() const { return priceLabel; }
    CAvatar* getSellerPicture() const { return sellerPicture; }
    Image* getHelpBadge() const { return helpBadge; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    Image* getLevelStar() const { return levelStar; }

  protected:
    void doAction() override;

  private:
    LabelBM* countLabel = nullptr;
    LabelBM* sellerNameLabel = nullptr;
    LabelBM* itemNameLabel = nullptr;
    CScaleSprite* background = nullptr;
    CScaleSprite* itemPicture = nullptr;
    CItemLabel* priceLabel = nullptr;
    CAvatar* sellerPicture = nullptr;
    Image* helpBadge = nullptr;
    LabelBM* levelLabel = nullptr;
    Image* levelStar = nullptr;
    int index = 0;
    float width = 0;
    float height = 0;
    int sellerId = 0;

    static int lastVisitedSeller;
};
