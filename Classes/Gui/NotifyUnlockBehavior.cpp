#include "Gui/NotifyUnlockBehavior.h"

#include "Gui/BadgePlacement.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

namespace {
constexpr int kBadgeZOrder = 2;
}

void NotifyUnlockBehavior::onAdd(BaseButton* owner) {
    button = owner;
    badge = new Image("guiShop/iconNotifiyNewShop.png");
    label = LabelBM::create("0", FontType(1), -1, eng::TextHAlignment::Center);
    if (label) {
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        badge->addChild(label, kBadgeZOrder);
    }
    Image* image = owner ? owner->image : nullptr;
    if (!attachBeside(image, badge, kBadgeZOrder)) return;
    eng::Point p = image->getPosition();
    badge->setPos(p.x + image->getWidth() / 2, p.y + image->getHeight() / 2 - badge->getHeight() / 2);
}

void NotifyUnlockBehavior::setVisible(bool visible) {
    if (badge) badge->setVisible(visible);
}

void NotifyUnlockBehavior::clear() {
    if (label) label->removeFromParentAndCleanup(true);
    label = nullptr;
    if (badge) badge->removeFromParentAndCleanup(true);
    badge = nullptr;
}
