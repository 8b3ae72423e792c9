#pragma once
// One cell of the guild shop: the seller's avatar and name above the slot button.
#include <string>

#include "engine/node/Node.h"

class BtnShopGuild;
class CAvatar;
class ItemShopGuild;
class LabelBM;

class ItemCellShopGuild : public eng::Node {
  public:
    ENG_CREATE_FUNC(ItemCellShopGuild)
    bool init() override;
    ~ItemCellShopGuild() override = default;

    void refresh(const ItemShopGuild* record);
    void clean();
    void setAvatar(const char* url, int uId);
    void createAvatar(const char* url, int uId);

    // The cell owns no button: the strip keeps it for freeing.
    BtnShopGuild* getButton() const { return btnShop; }
    CAvatar* getAvatar() const { return imgAvatar; }

  private:
    BtnShopGuild* btnShop = nullptr;
    CAvatar* imgAvatar = nullptr;
    LabelBM* lbNameSeller = nullptr;
};
