/*
 * Runs one sprite's fall as a cycle driven from outside. paw() copies startX and startY, so they
 * must be set first; move() then advances until endY, where finishFall() queues hide(). clear()
 * breaks the cycle without recycling.
 */
#include "Game/Deco/FallingItem.h"

#include "Game/Deco/FallingView.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/sprite/Sprite.h"

void FallingItem::paw() {
    // Drops a pending fade-out and hide(), which would otherwise recycle the item mid-fall.
    sprite->stopAllActions();
    sprite->setOpacity(0);
    sprite->setVisible(true);
    sprite->runAction(eng::FadeTo::fadeIn(0.3f));
    isFalling = true;
    posX = startX;
    posY = startY;
}

void FallingItem::move(float dt, float clock, float cosClock) {
    posX = startX + cosClock * 1000 * swing;
    posY -= dt * 300 * speed;
    sprite->setVisible(true);
    sprite->setPosition(eng::Point(posX, posY));
    sprite->setRotation(clock * swing * 180);
    const float d = 1.5f * (startY - endY);
    // Falling from 600 to 0 gives d = 900, so the factor ends at 300/900; a zero-height fall skips
    // the division.
    if (d > 0) sprite->setScale(scale * (d - (startY - posY)) / d);
    if (posY <= endY) finishFall();
}

void FallingItem::finishFall() {
    isFalling = false;
    sprite->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeTo::fadeOut(1.0f),
                                            eng::CallFunc::create([this] { hide(); })));
}

void FallingItem::hide() {
    sprite->setVisible(false);
    view->recycle(this);
}

void FallingItem::clear() {
    isFalling = false;
    sprite->stopAllActions();
    sprite->setVisible(false);
}

void FallingItem::setVisible(bool visible) {
    sprite->setVisible(visible);
}
