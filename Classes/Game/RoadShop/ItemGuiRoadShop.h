#pragma once
// The view of one slot inside its slot button: a free slot's "create sale" text, the stack and price
// of a slot on sale, or the buyer and the gold of a sold one.
#include <memory>
#include <string>

#include "engine/ui/TableViewCell.h"

class CItemLabel;
class CScaleSprite;
class Image;
class ItemBtnFriend;
class LabelBM;
class RoadShopItem;

class ItemGuiRoadShop : public eng::TableViewCell {
  public:
    static ItemGuiRoadShop* create(int slot, float w, float h);
    ~ItemGuiRoadShop() override;

    using eng::TableViewCell::update;
    void update(const RoadShopItem* record);
    void initItemSprite(const std::string& item);
    void hideAll();
    void initAvatar(int buyerId, const std::string& avatar, const std::string& name);
    void hideAvatar();
    void showNoticeNotEnoughLevel(int level);

    int getSlot() const { return slot; }
    LabelBM* getCountLabel() const { return countLabel; }
    LabelBM* getCreateSaleLabel() const { return createSaleLabel; }
    LabelBM* getSoldLabel() const { return soldLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    CScaleSprite* getIcon() const { return icon; }
    Image* getPriceTag() const { return priceTag; }
    ItemBtnFriend* getBuyerAvatar() const { return buyerAvatar.get(); }
    CItemLabel* getSoldMoneyLabel() const { return soldMoneyLabel; }
    CItemLabel* getPriceLabel() const { return priceLabel; }
    CScaleSprite* getAdvertMarker() const { return advertMarker; }
    CScaleSprite* getLevelBackground() const { return levelBackground; }

  private:
    // Points kept between the turned price's letters and its tag's edges.
    static constexpr float kPriceMargin = 3;

    bool initItem(int slotNumber, float width, float height);
    // Writes the turned price small enough that its letters keep on its tag.
    void fitPriceOnTag();

    int slot = 0;
    LabelBM* countLabel = nullptr;
    LabelBM* createSaleLabel = nullptr;
    LabelBM* soldLabel = nullptr;
    LabelBM* levelLabel = nullptr;
    CScaleSprite* icon = nullptr;
    Image* priceTag = nullptr;
    // A sold slot's buyer. No screen files this button, so the view keeps it; its picture is a child
    // of the view.
    std::unique_ptr<ItemBtnFriend> buyerAvatar;
    CItemLabel* soldMoneyLabel = nullptr;
    CItemLabel* priceLabel = nullptr;
    CScaleSprite* advertMarker = nullptr;
    CScaleSprite* levelBackground = nullptr;
    float w = 0;
    float h = 0;
};
