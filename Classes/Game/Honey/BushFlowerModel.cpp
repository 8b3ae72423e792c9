/*
 * Shows a bush flower's state by switching movements and bones of one animation, gives bees random
 * landing spots, and tracks the bees bound to it. A bought record is owned here until setAutoId
 * passes it to the honey manager. Cutting forgets the record at once, but the flower leaves the
 * world only in onAnimationEvent, which cut calls itself when no animation can play.
 */
#include "Game/Honey/BushFlowerModel.h"

#include <cstring>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeeObject.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"
#include "Utility/Utility.h"

namespace {

std::string landingBone(int n) {
    return "bone_pos_" + std::to_string(n);
}

// Bee 3 of beehive 1 gives "3_1". The key is built from the record's current numbers, so a bee has
// to be removed before either of them changes, or removeBee will not find its entry. Bees without
// a record share one key.
std::string beeKey(const BeeModel* bee) {
    const BeeObject* record = bee ? bee->getBeeObj() : nullptr;
    if (!record) return std::string();
    return std::to_string(record->getBeeIndex()) + "_" + std::to_string(record->getBeehiveIndex());
}

}  // namespace

BushFlowerModel::BushFlowerModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    if (config) {
        if (const ConfigMapSprite* sprite = config->getConfigSprite("bush_flower")) setArea(sprite->tileSize);
    }
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA("bush_flower", false) : nullptr;
    if (!node) return;
    animationMgr->playA(node, "normal", -1);
    // This listener is how onAnimationEvent learns about the "cut" movement; without it the flower
    // would stay in the world.
    node->setAnimationListener(this);
    node->setListenerLoaded(this);
    addChild(node);
    setAnimation(node);
    hideLandingBones();
}

void BushFlowerModel::hideLandingBones() {
    QELAnimation* node = getAnimation();
    if (!node) return;
    for (int n = 1; n <= kSpots; ++n) node->setBoneVisible(landingBone(n), false);
}

void BushFlowerModel::addEventCompleteLoadAni(QELAnimation*) {
    // Repeats the hiding when the picture reports that it is loaded, as the constructor's pass may
    // have come earlier.
    hideLandingBones();
}

eng::Point BushFlowerModel::getPosByIndex(int spotNumber) const {
    QELAnimation* node = getAnimation();
    qel::Bone* bone = node ? node->getBone(landingBone(spotNumber)) : nullptr;
    return bone ? bone->getCenterPointData() : eng::Point();
}

eng::Point BushFlowerModel::getPosBeeRand(int base, int& spot) const {
    const int r = utility ? utility->randomBetween(1, kSpots) : 1;
    // Base 10 with r = 5 gives 15 % 12 = 3 and so spot 4. A negative sum leaves a negative
    // remainder, which the next step lifts into 0 to 11.
    int n = (base + r) % kSpots;
    if (n < 0) n += kSpots;
    spot = n + 1;
    return getPosByIndex(spot);
}

void BushFlowerModel::addBee(BeeModel* bee) {
    if (bee) bees.emplace(beeKey(bee), bee);
}

void BushFlowerModel::removeBee(BeeModel* bee) {
    if (bee) bees.erase(beeKey(bee));
}

void BushFlowerModel::showDeadBones() {
    QELAnimation* node = getAnimation();
    if (!node) return;
    node->setBoneVisible("bone_flower_normal", false);
    node->setBoneVisible("bone_flower_die", true);
}

void BushFlowerModel::setImageDie() {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "die", -1);
    showDeadBones();
}

void BushFlowerModel::setImageNormal() {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "normal", -1);
}

void BushFlowerModel::refreshImage() {
    if (!record) return;
    if (record->isRealDead()) {
        setImageDie();
    } else {
        setImageNormal();
    }
}

void BushFlowerModel::cut() {
    // With the record gone, refreshImage returns early and cannot replace the "cut" movement while
    // it plays.
    record = nullptr;
    if (animationMgr && getAnimation()) {
        animationMgr->playA(getAnimation(), "cut", -1);
    } else {
        // Nothing would report the end of a movement here, so the removal is triggered directly.
        // It may destroy this flower, so no member may be used afterwards.
        onAnimationEvent(0, "cut");
    }
}

BushFlowerModel::~BushFlowerModel() = default;

void BushFlowerModel::setBushFlowerObject(BushFlowerObject* flower) {
    // The bought record survives being set again; any other pointer, null included, frees it.
    if (bought.get() != flower) bought.reset();
    record = flower;
}

void BushFlowerModel::setAutoId(int id) {
    Model::setAutoId(id);
    if (record) {
        record->setAutoId(id);
        // Released before the hand-over, so that the record has one owner when the manager
        // receives it.
        if (bought.get() == record) (void)bought.release();  // the manager owns it from here
        HoneyObjectMgr::shared()->addBushFlower(record);
    }
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "full", -1);
}

void BushFlowerModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    // Comes after the base class's selection, so the dead look is what remains on a dead flower.
    if (record && record->isRealDead()) showDeadBones();
}

void BushFlowerModel::onCreatWhenBuy() {
    if (!record) {
        bought = std::make_unique<BushFlowerObject>();
        bought->setBushFlowerModel(this);
        record = bought.get();
    }
    setImageNormal();
}

void BushFlowerModel::clean() {
    Model::clean();
    record = nullptr;
    bought.reset();
    // The bees are only forgotten, not taken off their parent as a beehive tree's clean does with
    // its own.
    bees.clear();
}

void BushFlowerModel::doMoved() {
    // A bee's re-plan may take it off the list.
    std::vector<BeeModel*> copy;
    for (const auto& entry : bees) copy.push_back(entry.second);
    for (BeeModel* bee : copy) bee->refreshFlowerMoved(getPosition());
}

void BushFlowerModel::onAnimationEvent(int, const char* movementName) {
    // Events of other movements are ignored, so "normal" or "full" cannot remove the flower. The
    // null test comes first because strcmp must not be given null.
    if (!movementName || std::strcmp(movementName, "cut") != 0) return;
    if (GameWorld* world = GameWorld::current()) world->removeModel(this);
}
