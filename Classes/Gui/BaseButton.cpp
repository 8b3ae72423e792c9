/*
 * Implements a button as a plain object around a picture that is the actual scene node. Most calls
 * are passed to the picture and do nothing without one. Touch handling asks the button whether a
 * touch hits it, then walks its behaviours through forEachBehavior(). That walk and
 * removeAllBehavior() share a counter and a retired list, so that a behaviour can remove itself
 * while it is running.
 */
#include "Gui/BaseButton.h"

#include "Gui/BaseBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

using namespace eng;

namespace {
constexpr int kBubbleTag = 123;
}

// The anchor moves to the corner, so setPosition() places the picture's corner and not its centre.
BaseButton::BaseButton(int buttonId, Image* picture) : image(picture), id(buttonId) {
    if (!image) return;
    image->setAnchorPoint(Point(0.0f, 0.0f));
    image->markButton();
}

BaseButton::BaseButton() = default;

BaseButton::~BaseButton() = default;

// The label is made on the first call and reused after that, so the font counts only the first
// time; later calls change just the text.
void BaseButton::setText(const std::string& text, FontType font) {
    if (!label) {
        label = LabelBM::create(text.c_str(), font, -1, eng::TextHAlignment::Center);
        if (!label) return;
        if (image) image->addChild(label);
    }
    label->setText(text.c_str());
}

void BaseButton::setPosText(float x, float y) {
    if (label) label->setPos(x, y);
}

void BaseButton::setColorText(const Color3B& colour) {
    if (label) label->setColor(colour);
}

void BaseButton::setPosition(float x, float y) {
    if (image) image->setPos(x, y);
}

void BaseButton::replaceTexture(const std::string& frameName) {
    if (image) image->replaceTexture(frameName);
}

void BaseButton::addIcon(Image* icon, const Point& at) {
    if (!image || !icon) return;
    image->addChild(icon);
    icon->setPosition(at);
}

bool BaseButton::containsTouchLocation(Touch* touch) {
    if (!image) return false;
    if (!useCustomTouchRect) {
        if (image->containsTouchLocation(touch)) return true;
        // A badge or icon drawn on the button is a part of it, also where it stands out of the picture.
        for (Node* child : image->getChildren()) {
            auto* drawn = dynamic_cast<Image*>(child);
            if (drawn && drawn->getVisible() && drawn->containsTouchLocation(touch)) return true;
        }
        return false;
    }
    // The custom rectangle is relative to the sprite's position within the image. With the sprite
    // at (10, 20) and a rectangle at (5, 5) sized 40 by 30, the touch area runs from (15, 25) to
    // (55, 55).
    Point local = image->convertTouchToNodeSpaceAR(touch);
    Point origin = image->getSprite() ? image->getSprite()->getPosition() : Point();
    Rect area(origin.x + customTouchRect.origin.x, origin.y + customTouchRect.origin.y,
              customTouchRect.size.width, customTouchRect.size.height);
    return area.containsPoint(local);
}

void BaseButton::useCustomRectTouch(const Rect& area) {
    customTouchRect = area;
    useCustomTouchRect = true;
}

// Behaviours are shown only if both flags are true; hiding the button hides them whatever the
// second flag says.
void BaseButton::setVisible(bool visible, bool behaviours) {
    if (image) image->setVisible(visible);
    forEachBehavior([&](BaseBehavior* behavior) { behavior->setVisible(visible && behaviours); });
}

bool BaseButton::getVisible() {
    return image && image->getVisible();
}

// Overwrites the drag flag too, so a setOnDrag(false) made earlier is lost when the button is
// enabled again.
void BaseButton::setEnable(bool enable) {
    if (image) image->setEnable(enable);
    touchable = enable;
    dragEnabled = enable;
    forEachBehavior([&](BaseBehavior* behavior) { behavior->setVisible(enable); });
}

bool BaseButton::isEnable() {
    return image && image->isEnable();
}

void BaseButton::addBehavior(BaseBehavior* behavior) {
    if (!behavior) return;
    behaviors.emplace_back(behavior);
    behavior->onAdd(this);
}

void BaseButton::removeAllBehavior() {
    // Taken out of the list first, so a behaviour's clear() sees a consistent button; they go when
    // the taken list does.
    std::vector<std::unique_ptr<BaseBehavior>> taken;
    taken.swap(behaviors);
    for (const auto& behavior : taken) behavior->clear();
    // A walk may be inside one of them right now.
    if (behaviorWalks > 0)
        for (auto& behavior : taken) retiredBehaviors.push_back(std::move(behavior));
}

void BaseButton::forEachBehavior(const std::function<void(BaseBehavior*)>& hook) {
    ++behaviorWalks;
    // An index and a fresh size() on each turn keep the loop valid when a hook grows or empties
    // the list, where an iterator would dangle.
    for (size_t i = 0; i < behaviors.size(); ++i) hook(behaviors[i].get());
    // Walks can nest, so only the outermost one, which brings the counter back to 0, deletes the
    // retired behaviours.
    if (--behaviorWalks == 0) retiredBehaviors.clear();
}

BaseBehavior* BaseButton::getBehavior(int behaviorId) {
    for (const auto& behavior : behaviors) {
        if (behavior->getId() == behaviorId) return behavior.get();
    }
    return nullptr;
}

void BaseButton::updatePosOfBehavior() {
    forEachBehavior([&](BaseBehavior* behavior) { behavior->updatePos(this); });
}

void BaseButton::doActionBubble() {
    if (!image) return;
    Action* loop =
        RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 1.15f), ScaleTo::create(0.5f, 1.0f)}));
    // The tag lets stopActionBubble() end this loop without stopping other actions on the picture.
    loop->setTag(kBubbleTag);
    image->runAction(loop);
}

void BaseButton::stopActionBubble() {
    if (!image) return;
    image->stopActionByTag(kBubbleTag);
    // The loop may be stopped anywhere between 1.0 and 1.15, so the scale is put back by hand.
    image->setScale(1.0f);
}
