/*
 * Shows the item waiting on the tray and opens the helper's screens on a tap. addItemBuy puts a
 * Product icon on the tray, and addEffFlyItem plays the collecting effects and takes it off. Both
 * go through removeIcon, as does the destructor, so the tray carries at most one icon.
 */
#include "Game/Helper/TrayOrderZaVa.h"

#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/MapLayer.h"
#include "Game/Product.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "engine/touch/Touch.h"

TrayOrderZaVa::TrayOrderZaVa(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    const ConfigMapSprite* row = config ? config->getConfigSprite(typeId) : nullptr;
    if (row) setImageAnchor(row->offset);
    setImage(row ? row->path.c_str() : "img_none.png");
}

TrayOrderZaVa::~TrayOrderZaVa() {
    removeIcon();
}

void TrayOrderZaVa::removeIcon() {
    if (!icon) return;
    // Detached before the reference is dropped, since afterwards no pointer is left to detach it
    // by.
    icon->removeFromParent();
    icon = nullptr;
}

void TrayOrderZaVa::addItemBuy(const std::string& itemId) {
    removeIcon();
    auto* product = new Product();
    if (!product->init(kProductIcon, itemId)) {
        // Not yet held by the RefPtr, so it is deleted by hand. The tray stays empty, as the
        // earlier icon is already gone.
        delete product;
        return;
    }
    icon = eng::RefPtr<Product>::adopt(product);
    const float height = getImageModel() ? getImageModel()->getContentSize().height : 0;
    icon->setPos(0, -0.3f * height);
    addChild(icon, 2);
    icon->addEff();
    icon->setIconFirst();
}

void TrayOrderZaVa::addEffFlyItem() {
    if (!icon) return;
    // Copied now because the flying effect needs the id after removeIcon has let the icon go.
    const std::string id = icon->getItemId();
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (effMgr) effMgr->playCollectEffect(getPosition() + icon->getPosition());
    removeIcon();
    if (!map) return;
    const eng::Size area = getArea();
    const eng::Point centre = getPosLogic() + eng::Point(area.width / 2, area.height / 2);
    int count = ZavaNpcObject::share()->getNumItemStore();
    if (count < 0) count = 1;
    if (effMgr) effMgr->addEffHarvest(map->logicToScreen(centre), id, count, 0.2f, nullptr, 0);
}

void TrayOrderZaVa::doSelected(eng::Touch* touch) {
    const int unlock = ZavaNpcObject::share()->getLevelUnlock();
    // With an unlock level of 17, a player at 16 gets the floating text and one at 17 gets the
    // screens.
    if (dataMgr && dataMgr->getMyInfo()->getLevel() < unlock) {
        const std::string text = CCLocalizedString("text_unlock_zava", "") + " " + std::to_string(unlock);
        if (touch && effMgr) effMgr->addEffText(screenPointOf(touch), text, 1);
        return;
    }
    ZavaNpcObject::share()->openGui();
}
