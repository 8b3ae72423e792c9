#include "Gui/Label.h"

using namespace eng;

namespace {
const Color3B kEnabled(128, 64, 64);
const Color3B kDisabled(153, 153, 153);
}  // namespace

Label::Label(Node* parent, const char* text, int fontSize, const char* fontName, const Size& dimensions) {
    initWithString(text ? text : "", fontName ? fontName : "", static_cast<float>(fontSize), dimensions,
                   TextHAlignment::Center, TextVAlignment::Top);
    autorelease();
    if (parent) parent->addChild(this);
    setColor(kEnabled);
}

void Label::setVisible(bool visible) {
    LabelTTF::setVisible(visible);
    if (attached) attached->setVisible(visible);
}

void Label::setRotation(float degrees) {
    LabelTTF::setRotation(degrees);
    if (attached) attached->setRotation(degrees);
}

void Label::setEnable(bool enable) {
    setColor(enable ? kEnabled : kDisabled);
}

void Label::clear() {
    if (attached) attached->removeFromParentAndCleanup(true);
    attached = nullptr;
    removeFromParentAndCleanup(true);
}
