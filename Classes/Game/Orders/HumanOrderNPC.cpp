#include "Game/Orders/HumanOrderNPC.h"

#include <algorithm>

#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Orders/GUINpcOrder.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/VisibleRect.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

constexpr float kWalkSpeed = 130;

MapLayer* mapOfWorld() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

int randomBetween(int low, int range) {
    return utility ? utility->randomBetween(low, range) : low;
}

}  // namespace

HumanOrderNPC::HumanOrderNPC() {
    setVelocity(kWalkSpeed);
    configPath();
    configRectMoving();
    setTouchable(true);
    quote = new Image(this, "guiOrderNPC/imgQuoteNpc.png", 0, 0);
    quote->setVisible(false);
}

HumanOrderNPC::~HumanOrderNPC() = default;

void HumanOrderNPC::configPath() {
    entryPath.clear();
    exitPath.clear();
    MapLayer* map = mapOfWorld();
    if (!map) return;
    const eng::Point entry[] = {{2, 32}, {17.3f, 32}, {17.3f, 8}};
    const eng::Point exit[] = {{17.3f, 8}, {17.3f, 32}, {32, 32}};
    for (const eng::Point& tile : entry) entryPath.push_back(map->logicToLocation(tile));
    for (const eng::Point& tile : exit) exitPath.push_back(map->logicToLocation(tile));
}

void HumanOrderNPC::configRectMoving() {
    MapLayer* map = mapOfWorld();
    if (!map) return;
    const eng::Size tile = map->getTileSize();
    wanderSize = eng::Size(1.5f * tile.width, 1.5f * tile.height);
    wanderCornerA = map->logicToLocation(eng::Point(16, 18));
    wanderCornerB = map->logicToLocation(eng::Point(16, 20));
}

eng::Point HumanOrderNPC::randPosFromRect() {
    const float x = wanderCornerB.x + randomBetween(0, static_cast<int>(wanderSize.width));
    const float y = wanderCornerA.y - randomBetween(0, static_cast<int>(wanderSize.height));
    return eng::Point(x, y);
}

void HumanOrderNPC::setTouchable(bool value) {
    touchable = value;
    setNpcTouchable(value);
}

void HumanOrderNPC::readTopMarker() {
    QELAnimation* body = getAnimation();
    if (qel::Bone* top = body ? body->getBone("bone_top") : nullptr) {
        top->setVisible(false);
        topMarker = top->getCenterPointData();
    }
}

bool HumanOrderNPC::init(std::string name) {
    BaseNPC::init(name);
    readTopMarker();
    return true;
}

void HumanOrderNPC::addEventCompleteLoadAni(QELAnimation* animation) {
    readTopMarker();
    BaseNPC::addEventCompleteLoadAni(animation);
}

void HumanOrderNPC::initPos() {
    setPosition(eng::Point(0, 0));
}

std::string HumanOrderNPC::getArmatureName() {
    return getMovingState() == 1 ? "Walk" : "Idle1";
}

void HumanOrderNPC::doAfterSetDirection() {
    QELAnimation* body = getAnimation();
    if (!body) return;
    const int d = getDirection();
    body->setFlipY(d == 1 || d == 4);
}

void HumanOrderNPC::setOrder(OrderSlot* order) {
    orderSlot = order ? order->getSlot() : -1;
    askedFor.clear();
}

OrderSlot* HumanOrderNPC::getOrder() const {
    if (orderSlot < 0 || !npcOrderMgr) return nullptr;
    return npcOrderMgr->getOrder(NpcOrderMgr::kVisitor, orderSlot);
}

void HumanOrderNPC::startMovingByPos(const eng::Point& location) {
    setStartPos(location);
    setPosition(location);
    setMovingState(1);
    play();
}

void HumanOrderNPC::playStart() {
    setPosition(randPosFromRect());
    freeMotion = true;
    freeMotionTimer = 0;
    lastIdle = 0;
    setDirection(1);
}

void HumanOrderNPC::playMovingGetOrder(float delay) {
    if (entryPath.empty()) return;
    setPosPathList(std::vector<eng::Point>(entryPath.begin() + 1, entryPath.end()));
    setDelay(delay);
    startMovingByPos(entryPath.front());
    leaving = false;
    freeMotion = false;
    setTouchable(false);
}

void HumanOrderNPC::doneMoveToDes() {
    BaseNPC::doneMoveToDes();
    if (!leaving) {
        freeMotion = true;
        setTouchable(true);
        return;
    }
    OrderSlot* order = getOrder();
    leaving = false;
    if (order && order->getAvaiable()) {
        playMovingGetOrder(0);
    } else {
        setVisible(false);
    }
}

void HumanOrderNPC::placeQuote() {
    QELAnimation* body = getAnimation();
    if (!body || !quote) return;
    // The bubble's picture is centred on its node: its foot, not its middle, stands at 1.2 times the
    // top marker (and above the drawn figure), so that it rises over the visitor's head instead of
    // covering the visitor. Where the HUD or the frame's edge would take it there (the visitor by the
    // frame's corner, under the counters or the Shop button), it stands on the visitor's other side
    // or below the visitor's feet.
    const float foot = std::max(1.2f * topMarker.y, body->getPositionY() + body->getBound().getMaxY());
    const float below = body->getPositionY() + body->getBound().getMinY();
    const float w = quote->getWidth(), h = quote->getHeight();
    const eng::Point places[] = {{0.3f * w, foot + h / 2},
                                 {-0.3f * w, foot + h / 2},
                                 {0.3f * w, below - h / 2},
                                 {-0.3f * w, below - h / 2}};
    const eng::Size frame = eng::Director::getInstance()->getVisibleSize();
    const eng::AffineTransform toWorld = getNodeToWorldTransform();
    // A visitor off the frame, its bubble over its head off it too, keeps the bubble there.
    const eng::Rect over = toWorld.apply(eng::Rect(places[0].x - w / 2, places[0].y - h / 2, w, h));
    const eng::Rect figure = body->getNodeToWorldTransform().apply(body->getBound());
    const eng::Rect onFrame(0, 0, frame.width, frame.height);
    if (!over.intersectsRect(onFrame) && !figure.intersectsRect(onFrame)) {
        quote->setPos(places[0].x, places[0].y);
        return;
    }
    const std::vector<eng::Rect> hud = guiMgr ? guiMgr->hudBoxes() : std::vector<eng::Rect>();
    // The visitor walks and the map glides after the bubble is placed in a frame: a step's margin keeps
    // it on the frame and off the HUD until the next frame places it again.
    constexpr float kStep = 8;
    for (const eng::Point& at : places) {
        const eng::Rect drawn = toWorld.apply(eng::Rect(at.x - w / 2, at.y - h / 2, w, h));
        const eng::Rect box(drawn.origin.x - kStep, drawn.origin.y - kStep, drawn.size.width + 2 * kStep,
                            drawn.size.height + 2 * kStep);
        const bool onFrame = box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= frame.width &&
                             box.getMaxY() <= frame.height;
        const bool clear =
            std::none_of(hud.begin(), hud.end(), [&](const eng::Rect& o) { return o.intersectsRect(box); });
        if (onFrame && clear) {
            quote->setPos(at.x, at.y);
            return;
        }
    }
    // None of them: the place over the head moved the least way onto the frame and off the HUD (the
    // visitor right under the counters, or at the frame's edge).
    const eng::Rect box = toWorld.apply(eng::Rect(places[0].x - w / 2, places[0].y - h / 2, w, h));
    const eng::Point held = VisibleRect::keepClear(
        eng::Point(box.getMidX(), box.getMidY()), -box.size.width / 2 - kStep, box.size.width / 2 + kStep,
        -box.size.height / 2 - kStep, box.size.height / 2 + kStep, hud);
    const eng::Point at = toWorld.inverted().apply(held);
    quote->setPos(at.x, at.y);
}

void HumanOrderNPC::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
    // The map pans under the visitor: the bubble keeps clear of the HUD as it goes.
    if (quote && quote->isVisible()) placeQuote();
    if (!freeMotion) return;
    freeMotionTimer += dt;
    if (freeMotionTimer > kFreeMotionPeriod) {
        freeMotionTimer = 0;
        playFreeMotion();
    }
}

void HumanOrderNPC::playFreeMotion() {
    if (isMoving()) return;
    quote->setVisible(false);
    int r = randomBetween(1, 10);
    if (r <= 4) {
        if (r == lastIdle) {
            ++r;
            if (r > 3) r = 1;
        }
        lastIdle = r;
        if (getAnimation()) getAnimation()->play("Idle" + std::to_string(r), -1, -1, -1);
        setMovingState(kIdle);
        if (r != 3) showQuote();
        return;
    }
    setPosPathList(std::vector<eng::Point>{randPosFromRect()});
    startMovingByPos(getPosition());
}

void HumanOrderNPC::showQuote() {
    QELAnimation* body = getAnimation();
    if (!body || !body->isLoadComplete()) return;
    quote->setVisible(true);
    placeQuote();
    if (quoteProduct) {
        quoteProduct->removeFromParentAndCleanup(true);
        quoteProduct = nullptr;
    }
    OrderSlot* order = getOrder();
    if (!order || order->getRequire().empty()) return;
    const std::string& item = order->getRequire().begin()->first;
    // The product stands a tenth of the bubble above its middle, clear of the tail at its foot.
    quoteProduct = new Image(quote, "product/" + item + ".png", 0, quote->getHeight() * 0.1f);
    quoteProduct->setScale(0.5f);
    if (item != askedFor) eng::log("visitor: %s asks for %s", getTypeId().c_str(), item.c_str());
    askedFor = item;
}

void HumanOrderNPC::stopWalking() {
    quote->setVisible(false);
    freeMotion = false;
    setTouchable(false);
    stopActionByTag(kLegTag);
    if (getAnimation()) getAnimation()->stop();
}

void HumanOrderNPC::playDeleiver() {
    stopWalking();
    if (getAnimation()) getAnimation()->play("Happy", -1, -1, -1);
    setMovingState(kIdle);
    orderSlot = -1;
}

void HumanOrderNPC::takeOrderBack(OrderSlot* order) {
    stopWalking();
    leaving = false;
    setOrder(order);
    setTouchable(true);
    // An idle or a stroll in place of the happy movement, whose end would send it off.
    continuePlayFree();
}

void HumanOrderNPC::onAnimationEvent(int, const char* movementName) {
    if (movementName && std::string(movementName) == "Happy") playMopvingDone();
}

void HumanOrderNPC::playMopvingDone() {
    freeMotion = false;
    if (exitPath.empty()) return;
    const bool onFirst = getPosition() == exitPath.front();
    setPosPathList(std::vector<eng::Point>(exitPath.begin() + (onFirst ? 1 : 0), exitPath.end()));
    startMovingByPos(getPosition());
    leaving = true;
    setTouchable(false);
}

void HumanOrderNPC::doDeleteOrder() {
    stopWalking();
    playMopvingDone();
}

void HumanOrderNPC::continuePlayFree() {
    // Left for later, the visitor asks again.
    askedFor.clear();
    freeMotion = true;
    playFreeMotion();
}

bool HumanOrderNPC::isTouched(eng::Touch* touch) {
    // A visitor off the farm waits hidden at the map's origin: it must not take taps there.
    return isVisible() && BaseNPC::isTouched(touch);
}

void HumanOrderNPC::onModelSelected(eng::Touch* touch) {
    doSelected(touch);
}

void HumanOrderNPC::doSelected(eng::Touch*) {
    if (guiMgr && guiMgr->npcOrder) guiMgr->npcOrder->showWithOrder(getOrder(), getTypeId());
}

void HumanOrderNPC::onModelTouch(eng::Touch* touch) {
    Model::onModelTouch(touch);
    freeMotion = false;
}

void HumanOrderNPC::onModelCancelTouch(eng::Touch* touch) {
    Model::onModelCancelTouch(touch);
}

void HumanOrderNPC::clean() {
    BaseNPC::clean();
    leaving = false;
    freeMotion = false;
    freeMotionTimer = 0;
    lastIdle = 0;
    setTouchable(true);
    orderSlot = -1;
    askedFor.clear();
    setDelay(0);
    setPosPathList({});
    setMovingState(kIdle);
    stopAllActions();
}
