#pragma once
// The slot button of the guild shop: item icon, count and price tag for an offer; the buyer, the sold
// stamp and the gold once bought; a level banner when the item is above the player's level.
#include <string>

#include "Gui/BaseButton.h"

class CAvatar;

class BtnShopGuild : public BaseButton {
  public:
    // Points kept between a label and the edge of the slot or tag it is written on.
    static constexpr float kLabelMargin = 4;

    BtnShopGuild();
    ~BtnShopGuild() override = default;

    void clean();
    void refresh(int price, int num, const std::string& icon, bool ownUnsold, int levelItem);
    void addBuyer(int uIdBuyer, const std::string& nameBuyer, const std::string& avatarBuyer, int money);
    void showNotifyLevelUnlock(int levelItem);
    void setAvatar(const char* url, int uId);
    void createAvatar(const char* url, int uId);

    LabelBM* getNumLabel() const { return lbNum; }
    LabelBM* getPriceLabel() const { return lbPrice; }
    LabelBM* getMoneyLabel() const { return lbMoney; }
    LabelBM* getSoldLabel() const { return lbSold; }
    Image* getItemImage() const { return imgItem; }
    Image* getPriceTag() const { return imgPriceTag; }

  private:
    LabelBM* lbNum = nullptr;
    Image* imgItem = nullptr;
    LabelBM* lbPrice = nullptr;
    CAvatar* imgAvatar = nullptr;
    Image* imgAvatarFrame = nullptr;
    LabelBM* lbNameBuyer = nullptr;
    LabelBM* lbSold = nullptr;
    LabelBM* lbMoney = nullptr;
    Image* imgGold = nullptr;
    Image* imgPriceTag = nullptr;
    Image* imgLevelLock = nullptr;
    LabelBM* lbLevelLock = nullptr;
};
