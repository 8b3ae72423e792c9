/*
 * Creates the badge on adding, even for a button without an image, and drops it in clear.
 */
#include "Gui/SlotUpBehavior.h"

#include "Gui/BadgePlacement.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void SlotUpBehavior::onAdd(BaseButton* owner) {
    button = owner;
    badge = new Image("guiLevelUp/imgIconSlotUpLevel.png");
    Image* image = owner ? owner->image : nullptr;
    if (attachBeside(image, badge, 0)) {
        // Raises the item's image so that the badge stays behind it.
        image->setZOrder(1);
        eng::Point p = image->getPosition();
        badge->setPos(p.x, p.y);
    }
    badge->addEffTint();
}

void SlotUpBehavior::clear() {
    if (badge) badge->removeFromParentAndCleanup(true);
    badge = nullptr;
}
