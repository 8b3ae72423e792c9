/*
 * Builds one shop cell as a vertical stack of avatar, seller name and slot button, and fills it
 * from an offer record. init makes the parts once; refresh first blanks the cell through clean and
 * then shows what the record supplies, so one cell can serve record after record. A null record or
 * a count below 1 leaves the cell blank.
 */
#include "Game/Guild/ItemCellShopGuild.h"

#include "Game/Deco/DecoMgr.h"
#include "Game/Guild/BtnShopGuild.h"
#include "Game/Guild/ItemShopGuild.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/TextFit.h"

using eng::Point;

bool ItemCellShopGuild::init() {
    if (!Node::init()) return false;
    createAvatar("example", 123);
    lbNameSeller = LabelBM::create("", FONT_SMALL);
    if (lbNameSeller) {
        lbNameSeller->setAnchorPoint(Point(0.5f, 1));
        // Without an avatar the height is 0 and the name hangs from the cell's origin; with a
        // scaled height of 80 its top edge is at -40.
        const float avatarHeight =
            imgAvatar ? imgAvatar->getContentSize().height * imgAvatar->getScaleY() : 0;
        lbNameSeller->setPos(0, -avatarHeight / 2);
        addChild(lbNameSeller);
    }
    btnShop = new BtnShopGuild();
    // The slot stands below a line of name: measured on a sample, as the name comes with the offer.
    float nameHeight = 0;
    if (lbNameSeller) {
        lbNameSeller->setText("name");
        nameHeight = lbNameSeller->getHeight();
        lbNameSeller->setText("");
    }
    // The label is anchored at its top edge, so a name at -40 that is 20 high gives a bottom of
    // -60.
    const float nameBottom = lbNameSeller ? lbNameSeller->getPositionY() - nameHeight : 0;
    addChild(btnShop->image);
    btnShop->setPosition(0, nameBottom - btnShop->image->getHeight() / 2);
    return true;
}

void ItemCellShopGuild::clean() {
    if (imgAvatar) imgAvatar->setVisible(false);
    if (lbNameSeller) lbNameSeller->setVisible(false);
    if (btnShop) btnShop->clean();
}

void ItemCellShopGuild::refresh(const ItemShopGuild* record) {
    clean();
    if (!record || record->num < 1) return;
    setAvatar(record->avatarSeller.c_str(), record->uIdSeller);
    if (imgAvatar) imgAvatar->setVisible(true);
    std::string icon = "product/" + record->itemId + ".png";
    if (DecoMgr::shared()->getDecoEff(record->itemId)) icon = DecoMgr::shared()->getIconShop(record->itemId);
    // An own offer that already has a buyer gives false here.
    const bool ownUnsold = record->isOwner() && !record->isBought();
    btnShop->refresh(record->price, record->num, icon, ownUnsold,
                     config ? config->getLevelItem(record->itemId) : 0);
    if (lbNameSeller) {
        // As wide as the slot below it: wider, it runs into the next cell's name.
        textfit::fitOrCut(lbNameSeller, record->getNameSeller(false), 0.95f * btnShop->image->getWidth());
        lbNameSeller->setVisible(true);
    }
    if (record->uIdBuyer > 0)
        btnShop->addBuyer(record->uIdBuyer, record->getNameBuyer(false), record->avatarBuyer, record->price);
}

// Reuses the avatar node, so repeated refreshes add no second one; it creates one just when the
// earlier creation gave null.
void ItemCellShopGuild::setAvatar(const char* url, int uId) {
    if (imgAvatar) {
        imgAvatar->setImage(std::to_string(uId).c_str(), url);
        return;
    }
    createAvatar(url, uId);
}

void ItemCellShopGuild::createAvatar(const char* url, int uId) {
    imgAvatar = CAvatar::create(std::to_string(uId).c_str(), url);
    if (!imgAvatar) return;
    imgAvatar->setAnchorPoint(Point(0.5f, 0.45f));
    imgAvatar->setPosition(Point(0, 0));
    addChild(imgAvatar);
}
