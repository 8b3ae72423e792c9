/*
 * Moves a bee through its trip as a small state machine held in form and flight. startGetNectar
 * plans the trip and doFly runs each leg as one action sequence whose end calls callBackMoveToDes,
 * which turns for home, starts work on the flower, or books the nectar. A working bee is sent home
 * by updateTime or by the end of its work animation, both through leaveFlower. After a load or a
 * move of tree or flower, resumeAt rebuilds the state from the seconds left until busyUntil.
 * planTrip must run first, as it sets oneWay and waiting.
 */
#include "Game/Honey/BeeModel.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeeObject.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/ProgressBushFlower.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Utility/Utility.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/touch/Touch.h"

namespace {

// The approach point lies this far above the destination.
constexpr float kApproachHeight = 200;

const Bee_Config* beeConfig() {
    return HoneyConfig::shared()->getBeeConfig();
}

QELAnimation* createIdle(const char* name) {
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(name, false) : nullptr;
    if (node) animationMgr->playA(node, "idle", -1);
    return node;
}

void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

float distance(const eng::Point& a, const eng::Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Both forms start hidden, so nothing shows until setTypeBee picks one.
BeeModel::BeeModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    if (QELAnimation* bee = createIdle("bee")) {
        bee->setVisible(false);
        bee->setAnimationListener(this);
        addChild(bee);
        setAnimation(bee);
    }
    flowerForm = createIdle("bee_flower");
    if (flowerForm) {
        flowerForm->setVisible(false);
        flowerForm->setAnimationListener(this);
        addChild(flowerForm);
    }
}

// Hides both forms before showing one, so a value other than the two forms leaves the bee
// invisible. flight is not touched.
void BeeModel::setTypeBee(int value) {
    if (beeForm()) beeForm()->setVisible(false);
    if (flowerForm) flowerForm->setVisible(false);
    form = value;
    QELAnimation* shown = value == kFormFlower ? flowerForm : value == kFormBee ? beeForm() : nullptr;
    if (!shown) return;
    shown->setVisible(true);
    play(shown, "idle");
}

bool BeeModel::createBeeOnBeehive() {
    setTypeBee(kFormBee);
    if (!record || !tree || !tree->getBehiveTreeObj()) return false;
    const BeehiveObject* beehive = tree->getBehiveTreeObj()->getBeehiveObject(record->getBeehiveIndex());
    return beehive && beehive->canHarvest();
}

// Works in whole numbers: a distance of 95.7 with divisor 10 gives 9 per leg and 18 for the trip.
// The result is even, so planTrip can halve it exactly.
int BeeModel::getTimeLogicFly(const eng::Point& from, const eng::Point& to) {
    const Bee_Config* config = beeConfig();
    int divisor = config ? config->distanceDivisor : 1;
    if (divisor < 1) divisor = 1;
    return 2 * (static_cast<int>(distance(from, to)) / divisor);
}

eng::Point BeeModel::findPosAt(int t, const eng::Point& from, const eng::Point& to, float speed) {
    const float length = distance(from, to);
    if (length <= 0) return from;
    // The fraction of the way covered after t seconds: t 3 at speed 20 over length 100 gives 0.6.
    const float step = static_cast<float>(t) * speed / length;
    return eng::Point(from.x + (to.x - from.x) * step, from.y + (to.y - from.y) * step);
}

int BeeModel::planTrip(const eng::Point& flowerLogic) {
    const eng::Point treeLogic = tree ? tree->getPosLogic() : eng::Point();
    const int trip = getTimeLogicFly(treeLogic, flowerLogic);
    oneWay = trip / 2;
    const int minimum = beeConfig() ? beeConfig()->timeWorkingMin : 0;
    // waiting means the flight alone is shorter than the minimum, and the bee spends the rest on
    // the flower. With trip 18 and minimum 30, oneWay is 9, the call returns 30 and about 12
    // seconds are left for work.
    waiting = trip < minimum;
    return waiting ? minimum : trip;
}

// Returns 0 for a null flower. landing and oneWay must be set before doGoFlower, which flies to
// the one in the time of the other.
int BeeModel::startGetNectar(BushFlowerModel* flower) {
    if (!flower) return 0;
    const int base = record ? record->getBeeIndex() + 1 : 0;
    landing = flower->getPosition() + flower->getPosBeeRand(base, spot);
    flower->addBee(this);
    target = flower;
    const int length = planTrip(flower->getPosLogic());
    doGoFlower();
    return length;
}

void BeeModel::doGoFlower() {
    doFly(landing, false, static_cast<float>(oneWay));
}

void BeeModel::doComeHome() {
    doFly(home, true, static_cast<float>(oneWay));
    // target stays set after the removal, so refreshTagetsMoved can still add the bee back if the
    // trip turns outward again.
    if (target) target->removeBee(this);
}

// Flies to the approach point in duration seconds, then drops along one of two curves, so the
// callback fires 0.38 or 0.53 seconds after duration. flight is set here because callBackMoveToDes
// reads it to know which leg ended.
void BeeModel::doFly(const eng::Point& destination, bool homeward, float duration) {
    QELAnimation* bee = beeForm();
    play(bee, homeward ? "fly_2" : "fly_1");
    flight = homeward ? kFlyingHome : kFlyingOut;
    const eng::Point approach(destination.x, destination.y + kApproachHeight);
    const eng::Point at = getPosition();
    const bool mirrored = at.y < approach.y && at.x < approach.x;
    if (bee) bee->setFlipY(mirrored);
    const float side = mirrored ? 1.0f : -1.0f;
    const int r = utility ? utility->randomBetween(0, 6) : 0;
    eng::FiniteTimeAction* landingMove = nullptr;
    if (r <= 2) {
        eng::BezierConfig curve{approach, eng::Point(approach.x + 100 * side, approach.y - 100), destination};
        landingMove = eng::Ease::sineIn(eng::BezierTo::create(0.35f, curve));
    } else {
        // The curve's last point and the MoveBy add up to the destination: for (500, 300) and side
        // 1 they are (350, 350) and (150, -50).
        eng::BezierConfig curve{approach, eng::Point(approach.x + 150 * side, approach.y - 50),
                                eng::Point(destination.x - 150 * side, destination.y + 50)};
        landingMove = eng::Sequence::create(eng::BezierTo::create(0.32f, curve),
                                            eng::MoveBy::create(0.18f, eng::Point(150 * side, -50)));
    }
    runAction(eng::Sequence::create(eng::MoveTo::create(duration, approach), eng::DelayTime::create(0.03f),
                                    landingMove, eng::CallFunc::create(this, &BeeModel::callBackMoveToDes)));
}

void BeeModel::playSmokeAtHome() {
    if (effMgr && tree) effMgr->playEffSmokeHoney(tree, home - tree->getPosition());
}

void BeeModel::callBackMoveToDes() {
    if (form != kFormBee) return;
    if (flight == kFlyingOut) {
        if (!waiting) {
            moveHome();
            return;
        }
        setTypeBee(kFormFlower);
        play(flowerForm, "work");
        flight = kWorking;
        return;
    }
    if (flight != kFlyingHome) return;
    QELAnimation* bee = beeForm();
    play(bee, "idle");
    playSmokeAtHome();
    if (bee) {
        bee->setOpacity(0);
        bee->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::FadeTo::fadeIn(0.4f),
                                             eng::CallFunc::create(this, &BeeModel::callBackFaceDone)));
    }
    if (record)
        HoneyObjectMgr::shared()->doAddNectarInBehive(record->getBeehiveIndex(), record->getTreeAutoId());
    // With kArrived set, a repeated callback stops at the check above, so one trip books one
    // nectar.
    flight = kArrived;
    // Without a bee node no fade runs to call this, and the record would stay busy.
    if (!bee) callBackFaceDone();
}

void BeeModel::callBackFaceDone() {
    if (record) record->setIdle();
    HoneyObjectMgr::shared()->doUpdateBeeWorking();
}

void BeeModel::leaveFlower(bool refreshPopup) {
    // The bee form has to be back before the flight ends, as callBackMoveToDes ignores an arrival
    // in any other form.
    setTypeBee(kFormBee);
    doComeHome();
    play(beeForm(), "fly_2");
    BushFlowerObject* flower =
        record ? HoneyObjectMgr::shared()->getBushFlower(record->getIdTargetFlower()) : nullptr;
    if (!flower) return;
    flower->doUnInteract();
    if (flower->isRealDead() && flower->getBushFlowerModel()) flower->getBushFlowerModel()->setImageDie();
    ProgressBushFlower* popup = guiMgr ? guiMgr->progressBushFlower : nullptr;
    if (refreshPopup && popup && popup->isVisible() &&
        popup->isModelControlling(flower->getBushFlowerModel()))
        popup->setTimeOnProgress();
}

void BeeModel::moveHome() {
    leaveFlower(true);
}

void BeeModel::onAnimationEvent(int, const char* movementName) {
    const std::string name = movementName ? movementName : "";
    if (form == kFormFlower && name == "work") {
        // The work is over before the clock sent the bee home: it must not be sent home a second time.
        waiting = false;
        leaveFlower(false);
    } else if (form == kFormBee && flight == kFlyingHome && name == "go_home") {
        playSmokeAtHome();
        play(beeForm(), "idle");
    }
}

void BeeModel::updateTime(float) {
    // Only a bee still working on its flower is called home by the clock.
    if (!waiting || !record || flight != kWorking) return;
    // The bee leaves one flight time early: busyUntil 1000 and oneWay 9 mean departure at 991.
    if (GameClock::now() >= static_cast<long long>(record->getBusyUntil()) - oneWay) {
        waiting = false;
        moveHome();
    }
}

void BeeModel::refreshPosHome() {
    if (!record || !tree) return;
    home = tree->getPosition() + tree->getPosBee(record->getBeehiveIndex(), record->getBeeIndex());
}

// Only an idle bee is put on its spot; one on a trip keeps its place and just gets the new home to
// fly to.
void BeeModel::refreshPos() {
    if (record && tree && record->isIdle())
        setPosition(tree->getPosition() + tree->getPosBee(record->getBeehiveIndex(), record->getBeeIndex()));
    refreshPosHome();
}

void BeeModel::refreshBeehiveMoved() {
    refreshPos();
    refreshTagetsMoved();
}

// Places the bee on its trip by the time left: on the way home, working on the flower, or on the way out.
void BeeModel::resumeAt(int remaining) {
    const int trip = 2 * oneWay;
    const float speed = oneWay > 0 ? distance(home, landing) / static_cast<float>(oneWay) : 0;
    // No more than one leg is left, so the bee is homeward: with oneWay 9 and remaining 4 it
    // starts 5 seconds along the way and flies the last 4.
    if (oneWay >= remaining) {
        setPosition(findPosAt(oneWay - remaining, landing, home, speed));
        waiting = false;
        doFly(home, true, static_cast<float>(remaining));
        return;
    }
    // A waiting bee is put straight on the flower, even if it would still have been flying out;
    // updateTime sends it home later.
    if (waiting) {
        setPosition(landing);
        setTypeBee(kFormFlower);
        play(flowerForm, "work");
        flight = kWorking;
        return;
    }
    // With trip 18 and remaining 12, the bee is 6 seconds out and has 3 left to the flower.
    setPosition(findPosAt(trip - remaining, home, landing, speed));
    doFly(landing, false, static_cast<float>(remaining - oneWay));
}

// Sets landing, home and oneWay in turn, since resumeAt uses all three. A trip that ended in the
// meantime only turns the record idle. The flying cases leave the form alone, so the bee form must
// already be chosen for the arrival to count.
void BeeModel::updatePosInit() {
    if (!record) return;
    const long long remaining = static_cast<long long>(record->getBusyUntil()) - GameClock::now();
    if (remaining <= 0 || record->isIdle()) {
        record->setIdle();
        return;
    }
    eng::Point flowerLogic;
    BushFlowerObject* flower = HoneyObjectMgr::shared()->getBushFlower(record->getIdTargetFlower());
    BushFlowerModel* flowerModel = flower ? flower->getBushFlowerModel() : nullptr;
    if (flowerModel) {
        landing = flowerModel->getPosition() + flowerModel->getPosBeeRand(record->getBeeIndex(), spot);
        flowerLogic = flowerModel->getPosLogic();
        flowerModel->addBee(this);
        target = flowerModel;
    }
    refreshPosHome();
    planTrip(flowerLogic);
    const int r = static_cast<int>(remaining);
    // More than one leg left means the bee has yet to leave the flower, so the interaction that
    // leaveFlower will end is started here.
    if (oneWay < r && flower) flower->doInteract();
    resumeAt(r);
}

// Replans a running trip after its tree or flower has moved. busyUntil stays fixed while oneWay
// changes, so the same moment can fall on the other leg. The old actions are stopped first, or
// their callback would still fire beside the new flight.
void BeeModel::refreshTagetsMoved() {
    if (!record || record->isIdle()) return;
    waiting = false;
    stopAllActions();
    setTypeBee(kFormBee);
    const long long remaining = static_cast<long long>(record->getBusyUntil()) - GameClock::now();
    if (remaining <= 0) return;
    eng::Point flowerLogic;
    BushFlowerObject* flower = target ? target->getBushFlowerObject() : nullptr;
    if (flower) {
        landing = target->getPosition() + target->getPosByIndex(spot);
        flowerLogic = target->getPosLogic();
    }
    refreshPosHome();
    planTrip(flowerLogic);
    const int r = static_cast<int>(remaining);
    // Read before resumeAt overwrites flight. If oneWay grows from 9 to 14 with 12 seconds left,
    // an outbound bee is now homeward and must release the flower; if it shrinks from 9 to 5 with
    // 7 left, a homeward bee must take it again.
    const bool wasOut = flight == kFlyingOut || flight == kWorking;
    if (oneWay >= r && wasOut) {
        if (flower) flower->doUnInteract();
        if (target) target->removeBee(this);
    } else if (oneWay < r && flight == kFlyingHome) {
        if (flower) flower->doInteract();
        if (target) target->addBee(this);
    }
    resumeAt(r);
    if (target) target->refreshImage();
}

void BeeModel::onMovingModel(eng::Touch* touch) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!touch || !map) return;
    const eng::Point screen = screenPointOf(touch);
    setPosLogic(map->screenToLogic(screen));
    setPosition(map->screenToLocation(screen));
    // Both positions are updated before this check, which is handed the model itself; a spot that
    // does not fit tints the bee dark red.
    const bool fits = HoneyObjectMgr::shared()->canAddBeeModel(this);
    setColorModel(fits ? eng::Color3B(255, 255, 255) : eng::Color3B(89, 0, 0));
}

void BeeModel::onCreatWhenBuy() {
    if (record) return;
    // A bought bee's record belongs to no beehive until the server has numbered it: the bee owns it.
    record = new BeeObject();
    ownsRecord = true;
    record->setBeeModel(this);
}

// Deletes the record only while the bee owns it. Resetting the flag and pointer lets clean and the
// destructor both call this without a double delete.
void BeeModel::dropUnstoredRecord() {
    if (ownsRecord) delete record;
    ownsRecord = false;
    record = nullptr;
}

BeeModel::~BeeModel() {
    dropUnstoredRecord();
}

void BeeModel::clean() {
    Model::clean();
    dropUnstoredRecord();
    target = nullptr;
}
