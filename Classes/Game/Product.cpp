/*
 * Shows one item's picture as a child sprite, with an endless hop and a pulsing glow behind it.
 * init makes the icon; without one, getWidth gives 0 and addEff and setIconFirst do nothing. The
 * glow is made on first use and reused afterwards.
 */
#include "Game/Product.h"

#include "Gui/ZSprite.h"
#include "Utility/Utility.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

bool Product::init(int value, const std::string& id) {
    kind = value;
    itemId = id;
    const std::string frame = id == "ruby" ? "payment_gem/icon_gem_small.png" : "product/" + id + ".png";
    icon = ZSprite::create(frame.c_str());
    if (!icon) return false;
    icon->setScale(0.5f);
    addChild(icon);
    return true;
}

float Product::getWidth() const {
    // Uses a fixed 0.6 rather than the icon's current scale, which init sets to 0.5 and the hop
    // keeps changing: a picture 100 wide counts as 60.
    return icon ? 0.6f * icon->getContentSize().width : 0;
}

void Product::addEff() {
    if (!icon) return;
    const float w = getWidth();
    const eng::Point p = icon->getPosition();
    // Tenths of a second to rest between hops: 8 gives 0.8 seconds. The random draw keeps
    // neighbouring icons from hopping in step.
    const int d = utility ? utility->randomBetween(8, 14) : 8;
    auto* rise =
        eng::Spawn::create(eng::Ease::create(eng::MoveTo::create(0.06f, eng::Point(p.x, p.y + 0.04f * w)),
                                             eng::Ease::Curve::In, 0.25f),
                           eng::ScaleTo::create(0.09f, 0.73f));
    auto* cycle =
        eng::Sequence::create(rise, eng::MoveTo::create(0.08f, p), eng::ScaleTo::create(0.08f, 0.6f),
                              eng::DelayTime::create(static_cast<float>(d) * 0.1f));
    icon->stopAllActions();
    icon->runAction(eng::RepeatForever::create(cycle));
}

void Product::addBgEff() {
    if (!glow) {
        glow = ZSprite::create("guiLevelUp/imgIconSlotUpLevel.png");
        if (!glow) return;
        // Lifts the icon above the glow, which is added at z order 0 after it.
        if (icon) icon->setZOrder(1);
        addChild(glow, 0);
    }
    glow->setScale(0.6f);
    glow->setColor(eng::Color3B::white());
    glow->stopAllActions();
    glow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.8f, 0.4f), eng::ScaleTo::create(0.83f, 0.6f))));
}

void Product::setIconFirst() {
    if (!icon) return;
    icon->setScale(0.6f);
    addBgEff();
}
