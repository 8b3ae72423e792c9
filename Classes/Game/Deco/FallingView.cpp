/*
 * Spawns sprites at random places, lets them fall and reuses them through two lists: an item sits
 * in listFalling while it is in play and in listFree while it waits. Each update adds at most one
 * item, then moves the falling ones, then counts toward the moment when the parent map is asked to
 * choose again. A count of 0 stops the spawning, while items already falling carry on until
 * recycle or clear takes them back.
 */
#include "Game/Deco/FallingView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Game/Deco/FallingItem.h"
#include "Game/MapLayer.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

constexpr const char* kTexture = "animation/falling.png";
constexpr const char* kFallbackFrame = "ani_buffterly_1.png";
constexpr float kClockWrap = 36000.0f;

// Uniform in [0, 1).
float random01() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}

}  // namespace

FallingView* FallingView::create() {
    auto* view = new FallingView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    // The caller gets no reference of its own, so the view has to be added to a parent or retained
    // to outlive the current frame.
    view->autorelease();
    return view;
}

FallingView::~FallingView() {
    // A fading item's last action calls back into it: stop it before the item goes.
    for (FallingItem* item : listFalling) {
        item->sprite->stopAllActions();
        // Gives up the reference held since makeItem created the item; which list the item is in
        // makes no difference.
        item->release();
    }
    for (FallingItem* item : listFree) item->release();
}

bool FallingView::init() {
    clock = 0;
    spawnTimer = 0;
    batch = eng::SpriteBatchNode::create(kTexture);
    if (!batch) return false;
    batch->setPosition(eng::Point(0, 0));
    addChild(batch);
    return true;
}

void FallingView::onEnter() {
    eng::Node::onEnter();
    scheduleUpdate();
}

void FallingView::onExit() {
    unscheduleUpdate();
    eng::Node::onExit();
}

void FallingView::setNameAni(const std::string& name) {
    nameAni = name;
    // The count falls back to 1 here, so setCountTotal has to come after this call, and
    // addCountFalling after both, because timeGenerate does not follow the count by itself.
    countTotal = 1;
}

void FallingView::addCountFalling() {
    // A count of 4 gives 0.0125 s; from a count of 10 on, the lower limit of 0.005 s holds.
    timeGenerate = countTotal < 1 ? 1.0f : std::max(0.005f, 0.05f / static_cast<float>(countTotal));
}

void FallingView::update(float dt) {
    if (countTotal > 0) {
        spawnTimer += dt;
        if (spawnTimer >= timeGenerate) {
            // Reset to zero instead of reduced by the interval, so a long frame yields one item
            // and not a burst.
            spawnTimer = 0;
            spawn();
        }
    }
    if (!listFalling.empty()) moveItems(dt);
    if (countTotal >= 1) {
        changeTimer += dt;
        if (changeTimer > kChangeAfter) {
            changeTimer = 0;
            // The cast gives null without a parent or under another kind of node; then just the
            // timer starts over.
            if (auto* map = dynamic_cast<MapLayer*>(getParent())) map->playFallingView();
        }
    }
}

FallingItem* FallingView::makeItem() {
    // Only a frame of the batch's texture can be drawn through it.
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* frame = cache->spriteFrameByName(nameAni + "_1.png");
    if (!frame || frame->getTexture() != batch->getTexture())
        frame = cache->spriteFrameByName(kFallbackFrame);
    // With no usable frame the spawn is given up, and the next interval tries again.
    if (!frame || frame->getTexture() != batch->getTexture()) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
    if (!sprite) return nullptr;
    batch->addChild(sprite);
    return new FallingItem(this, sprite);
}

void FallingView::spawn() {
    FallingItem* item = nullptr;
    if (!listFree.empty()) {
        item = listFree.front();
        listFree.pop_front();
    } else {
        item = makeItem();
        if (!item) return;
    }
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    // The sum runs from 1 to about 3.9 and is cut to 1, 2 or 3: a random value of 0.5 gives 2.45,
    // so picture 2.
    const int k = static_cast<int>(random01() * 2.9f + 1);
    std::string pattern = "_%NUM%.png";
    pattern.replace(pattern.find("%NUM%"), 5, std::to_string(k));
    eng::SpriteFrame* frame = cache->spriteFrameByName(nameAni + pattern);
    if (!frame || frame->getTexture() != batch->getTexture())
        frame = cache->spriteFrameByName(kFallbackFrame);
    if (frame && frame->getTexture() == batch->getTexture()) item->sprite->setDisplayFrame(frame);
    item->startX = static_cast<float>(spawnX[0]) + random01() * static_cast<float>(spawnX[1] - spawnX[0]);
    item->startY = static_cast<float>(spawnY[0]) + random01() * static_cast<float>(spawnY[1] - spawnY[0]);
    // The pair is stored longest first: a random value of 0 gives a fall of 1000, 0.5 gives 2500.
    item->endY = item->startY - (fallLength[1] + random01() * (fallLength[0] - fallLength[1]));
    item->speed = speedRange[0] + random01() * (speedRange[1] - speedRange[0]);
    item->swing = swingRange[0] + random01() * (swingRange[1] - swingRange[0]);
    item->scale = 0.4f + random01() * 0.6f;
    item->paw();
    // The item remembers its own list position, so recycle can erase it without a search; list
    // iterators stay valid when other items come and go.
    item->slot = listFalling.insert(listFalling.end(), item);
}

void FallingView::moveItems(float dt) {
    clock += dt;
    // Bounds the clock, since a float loses fine steps as it grows and small frame times would
    // blur.
    if (clock >= kClockWrap) clock -= kClockWrap;
    const float c = std::cos(clock);
    for (FallingItem* item : listFalling)
        if (item->isFalling) item->move(dt, clock, c);
}

void FallingView::recycle(FallingItem* item) {
    // The item must still be in listFalling, so one fall allows one call; after the erase its slot
    // is stale until the next spawn.
    listFalling.erase(item->slot);
    listFree.push_back(item);
}

void FallingView::clear() {
    countTotal = 0;
    for (FallingItem* item : listFalling) {
        item->clear();
        listFree.push_back(item);
    }
    // Emptied in one go after the loop, because erasing single items inside it would invalidate
    // the iteration.
    listFalling.clear();
    changeTimer = 0;
}
