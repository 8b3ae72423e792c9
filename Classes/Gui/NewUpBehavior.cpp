#include "Gui/NewUpBehavior.h"

#include "Gui/BadgePlacement.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"

void NewUpBehavior::onAdd(BaseButton* owner) {
    button = owner;
    badge = new Image("guiLevelUp/imgIconNewUpLevel.png");
    Image* image = owner ? owner->image : nullptr;
    if (!attachBeside(image, badge, image ? image->getZOrder() + 1 : 0)) return;
    eng::Point p = image->getPosition();
    badge->setPos(p.x + badge->getWidth() / 2, p.y - badge->getHeight() / 2);
}

void NewUpBehavior::clear() {
    if (badge) badge->removeFromParentAndCleanup(true);
    badge = nullptr;
}
