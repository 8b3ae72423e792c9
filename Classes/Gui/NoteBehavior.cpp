#include "Gui/NoteBehavior.h"

#include "Gui/BadgePlacement.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "engine/action/BezierTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

using namespace eng;

void NoteBehavior::onAdd(BaseButton* owner) {
    button = owner;
    note = new Image("context/imageNumItem.png");
    // The note overlaps the image's corner: drawn under it, its count was hidden by the picture.
    Image* image = owner ? owner->image : nullptr;
    if (attachBeside(image, note, image ? image->getZOrder() + 1 : 0)) updatePos(owner);
}

void NoteBehavior::updatePos(BaseButton* owner) {
    if (!note || !owner || !owner->image) return;
    Image* image = owner->image;
    Point p = image->getPosition();
    float left = p.x - image->getWidth() / 2;
    float top = p.y + image->getHeight() / 2;
    float w = note->getWidth();
    float h = note->getHeight();
    if (mode == "ANIMAL") {
        home = Point(left + 0.25f * w, top - 0.2f * h);
    } else if (owner->itemId.find("tool_revive_") != std::string::npos) {
        home = Point(left + 0.3f * w, top);
    } else {
        home = Point(left + 0.35f * w, top - 0.4f * h);
    }
    note->setPos(home.x, home.y);
}

void NoteBehavior::addLabel(LabelBM* noteLabel) {
    label = noteLabel;
    if (note && label) note->addChild(label);
}

void NoteBehavior::onTouchBegan(Touch* touch, BaseButton* owner) {
    if (!note) return;
    savedZOrder = note->getZOrder();
    note->setZOrder(1);
    float w = note->getWidth();
    float h = note->getHeight();
    Point end(home.x + w / 2, home.y + 1.5f * h);
    BezierConfig curve;
    curve.controlPoint1 = home;
    curve.controlPoint2 = Point(home.x + 0.45f * (end.x - home.x), home.y + 0.95f * (end.y - home.y));
    curve.endPosition = end;
    note->runAction(Spawn::create({BezierTo::create(0.1f, curve), ScaleBy::create(0.1f, 1.2f)}));
}

void NoteBehavior::onTouchMoved(Touch* touch, BaseButton* owner) {
    if (!note || !note->getParent()) return;
    Point p =
        touch->getLocation() - Director::getInstance()->getVisibleOrigin() - note->getParent()->getPosition();
    note->setPos(p.x, p.y + 2 * note->getHeight());
}

void NoteBehavior::onTouchEnded(Touch* touch, BaseButton* owner) {
    if (!note) return;
    note->setZOrder(savedZOrder);
    note->setPos(home.x, home.y);
    note->stopAllActions();
    note->runAction(ScaleTo::create(0.1f, 1.0f));
}

void NoteBehavior::setVisible(bool visible) {
    if (note) note->setVisible(visible);
    if (label) label->setVisible(visible);
}

void NoteBehavior::clear() {
    if (note) note->removeFromParentAndCleanup(true);
    note = nullptr;
    label = nullptr;
}
