/*
 * Draws one queue place by keeping two backgrounds stacked and showing one at a time, with the
 * product icon created above them on demand. Whether the slot is filled rests on the product
 * pointer alone, so adding and removing an item change the pointer and the backgrounds together.
 * Touch tests use the content size, which is taken from the empty background.
 */
#include "Game/Context/ItemSlotProductContext.h"

#include "Gui/Image.h"
#include "engine/base/AffineTransform.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

ItemSlotProductContext* ItemSlotProductContext::create(const std::string& filledBackground,
                                                       const std::string& emptyBackground) {
    auto* slot = new ItemSlotProductContext();
    slot->init(filledBackground, emptyBackground);
    slot->autorelease();
    return slot;
}

void ItemSlotProductContext::init(const std::string& filledBackground, const std::string& emptyBackground) {
    emptyBg = new Image(this, emptyBackground, 0, 0);
    filledBg = new Image(this, filledBackground, 0, 0);
    setContentSize(eng::Size(emptyBg->getWidth(), emptyBg->getHeight()));
    visibleBg(false);
}

void ItemSlotProductContext::addItem(const std::string& icon) {
    if (product) product->removeFromParent();
    product = new Image(this, icon, 0, 0);
    visibleBg(true);
}

void ItemSlotProductContext::removeItem() {
    // Clearing the pointer makes hasItem() false and keeps a later addItem() from removing the
    // same icon twice.
    if (product) product->removeFromParent();
    product = nullptr;
    visibleBg(false);
}

void ItemSlotProductContext::visibleBg(bool filled) {
    if (emptyBg) emptyBg->setVisible(!filled);
    if (filledBg) filledBg->setVisible(filled);
}

eng::Rect ItemSlotProductContext::rect() const {
    const eng::Size size = getContentSize();
    // The node's origin is the slot's middle: a 120 by 80 slot spans -60 to 60 and -40 to 40
    // before the world transform.
    const eng::Rect own(-size.width / 2, -size.height / 2, size.width, size.height);
    return getNodeToWorldTransform().apply(own);
}

bool ItemSlotProductContext::containsTouchLocation(eng::Touch* touch) const {
    if (!touch) return false;
    const eng::Point at = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return rect().containsPoint(at);
}
