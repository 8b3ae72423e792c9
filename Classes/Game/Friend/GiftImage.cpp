#include "Game/Friend/GiftImage.h"

#include <algorithm>

#include "Gui/CScaleSprite.h"
#include "Utility/LabelBM.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace eng;

namespace {
constexpr const char* kSlotFrame = "helpGift/slot3.png";

std::string countText(int count) {
    return "x" + std::to_string(count);
}
}  // namespace

GiftImage::GiftImage(const std::string& frameName, int giftCount) : Image(frameName), count(giftCount) {
    if (SpriteFrame* slot = SpriteFrameCache::getInstance()->spriteFrameByName(kSlotFrame))
        defaultSize = slot->getOriginalSize();
    lbNumber = LabelBM::create(countText(count).c_str(), FONT_OUTLINE_SMALL);
    if (lbNumber) {
        lbNumber->setAnchorPoint(Point(0, 0.5f));
        placeLabel();
        addChild(lbNumber);
    }
    applyLabelRule(frameName);
}

GiftImage::~GiftImage() = default;

void GiftImage::placeLabel() {
    if (lbNumber) lbNumber->setPos(getWidth() * 0.35f, -getHeight() * 0.35f);
}

// Ruby and gold always show their amount; other gifts only when there is more (or less) than one.
void GiftImage::applyLabelRule(const std::string& frameName) {
    if (!lbNumber) return;
    const bool money = frameName == "payment_gem/icon_gem.png" || frameName == "guiInfo/icon_gold_small.png";
    lbNumber->setVisible(money || count != 1);
}

void GiftImage::replaceTexture(const std::string& frameName, int newCount) {
    if (sprite) sprite->replaceTexture(frameName.c_str());
    count = newCount;
    if (lbNumber) lbNumber->setText(countText(count).c_str());
    applyLabelRule(frameName);
}

void GiftImage::scaleDefault(float factor) {
    defaultSize = Size(defaultSize.width * factor, defaultSize.height * factor);
}

void GiftImage::toDefaultSize() {
    setScale(1.0f);
    const float shownWidth = getWidth();
    const float shownHeight = getHeight();
    if (!sprite || shownWidth <= 0 || shownHeight <= 0) return;
    const float rx = defaultSize.width / shownWidth;
    const float ry = defaultSize.height / shownHeight;
    if (rx >= 1 || ry >= 1) return;
    // Relative to the scale the picture shows at now, so that a frame swapped in after an earlier
    // shrink still ends inside the box.
    sprite->setScale(sprite->getScale() * std::min(rx, ry));
    placeLabel();
    setContentSize(defaultSize);
}
