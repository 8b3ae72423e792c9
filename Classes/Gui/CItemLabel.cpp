/*
 * Lays out a formatted number and a picture side by side and sizes the node to wrap both. A change
 * of number, picture or picture scale runs the layout again, while a change of colour does not, as
 * it leaves the sizes alone. The children are held as plain pointers, kept alive by being added to
 * this node.
 */
#include "Gui/CItemLabel.h"

#include <algorithm>

#include "Gui/CScaleSprite.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"

using namespace eng;

CItemLabel* CItemLabel::create(int count, FontType font, const char* iconFrame, bool appendX) {
    return create(count, font, CScaleSprite::create(iconFrame ? iconFrame : ""), appendX);
}

CItemLabel* CItemLabel::create(int count, FontType font, CScaleSprite* picture, bool appendX) {
    auto* item = new CItemLabel();
    // The result is not checked, because false also stands for a missing icon, and such an item
    // still shows its count.
    item->initWith(count, font, picture, appendX);
    item->autorelease();
    return item;
}

bool CItemLabel::initWith(int initialCount, FontType font, CScaleSprite* picture, bool withX) {
    if (!ColorNode::init()) return false;
    label = LabelBM::create("", font, -1, eng::TextHAlignment::Center);
    appendX = withX;
    if (!label) return false;
    addChild(label);
    // Without an icon (its picture and the fallback both missing) the count is laid out alone.
    icon = picture;
    if (icon) addChild(icon);
    // Comes after both children are added, since it triggers the layout that measures them.
    setNumItem(initialCount);
    setAnchorPoint(Point(0.0f, 0.0f));
    return icon != nullptr;
}

void CItemLabel::setNumItem(int value) {
    count = value;
    if (!label) return;
    std::string text = utility->pointNumber(value);
    if (appendX) text += "x";
    label->setText(text.c_str());
    layout();
}

void CItemLabel::setIconItem(const char* frameName) {
    setIconItem(CScaleSprite::create(frameName ? frameName : ""));
}

void CItemLabel::setIconItem(CScaleSprite* picture) {
    if (icon) icon->removeFromParentAndCleanup(true);
    icon = picture;
    if (icon) addChild(icon);
    layout();
}

void CItemLabel::setTextColor(const Color3B& colour) {
    if (label) label->setColor(colour);
}

void CItemLabel::setScaleItem(float scale) {
    // The scale lives in the icon, so a picture set later brings its own.
    if (icon) icon->setScale(scale);
    layout();
}

float CItemLabel::getPad() {
    return ScreenUtils::defaultScale() * 10;
}

// With a 60x20 label, a pad of 10 and a 40x40 icon, the node becomes 110x40, the label sits at (0,
// 10) and the icon at (70, 0).
void CItemLabel::layout() {
    float labelW = label ? label->getWidth() : 0.0f;
    float labelH = label ? label->getHeight() : 0.0f;
    float iconW = icon ? icon->getWidth() : 0.0f;
    float iconH = icon ? icon->getHeight() : 0.0f;
    float pad = icon ? getPad() : 0.0f;
    float w = labelW + pad + iconW;
    float h = std::max(labelH, iconH);
    if (label) {
        label->setAnchorPoint(Point(0.0f, 0.0f));
        label->setPosition(Point(0.0f, (h - labelH) / 2));
    }
    if (icon) {
        icon->setAnchorPoint(Point(0.0f, 0.0f));
        icon->setPosition(Point(labelW + pad, (h - iconH) / 2));
    }
    setContentSize(Size(w, h));
}
