/*
 * Moves the UFO frame by frame, with a free drift that takes a new heading after 30 seconds and a
 * flight to a target that gathers speed. moveToModel sets up the flight, updateTime advances it,
 * and arrive hands the carried record to the auto-play service. workState tells a work pass how
 * far the flight has come, and clean drops the flight and returns the UFO to idle.
 */
#include "Game/AutoPlay/Ufos.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/AutoPlay/ItemAutoObject.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"

Ufos::Ufos(int typeCode, const std::string& typeId) {
    initCreature(typeCode, typeId, "ufos", "2");
    if (readBonePos()) playFree();
}

QELAnimation* Ufos::makeShowEffect() {
    return animationMgr ? animationMgr->createAnimationA("eff_show_ufos", false) : nullptr;
}

void Ufos::playAfterShow() {
    if (AutoPlayObject::share()->isExpireUfosAuto()) {
        playExpireAuto();
    } else {
        playDoingAuto();
    }
}

void Ufos::playExpireAuto() {
    playMovement("3");
}

void Ufos::playDoingAuto() {
    showQuote();
    playMovement("1");
}

void Ufos::playFree() {
    headFor(randomTargetNearTemple());
    freeFlightTimer = 0;
    playMovement("2");
}

void Ufos::moveToModel(Model* object, ItemAutoObject* carried) {
    if (!object) return;
    freeFlight = false;
    record = carried;
    targetObject = object;
    flyingToTarget = true;
    targetPoint = object->getPosition();
    headFor(targetPoint);
    // Arrival is judged by the distance covered from this point, so a step that overshoots the
    // target still ends the flight.
    startPos = getPosition();
    distanceMove = startPos.distance(targetPoint);
    workState = UFOS_MOVING;
    playMovement("2");
}

void Ufos::updateTime(float dt) {
    if (!tickShown(dt, kQuoteSeconds)) return;
    if (freeFlight) {
        setPosition(getPosition() + direction * (kSpeed * dt));
        freeFlightTimer += dt;
        // The drift ends by time alone; reaching the point it headed for is not tested.
        if (freeFlightTimer > kFreeFlightSeconds) playFree();
    }
    if (flyingToTarget) {
        // The growth is a distance added once a frame, so a flight is quicker at a higher frame rate.
        acceleration += kAcceleration * dt;
        // With frames of 0.1 seconds from rest, the direction is scaled by 8.3 on the first and
        // 8.6 on the second.
        setPosition(getPosition() + direction * (kSpeed * dt + acceleration));
        // A target at the start point has no direction: it is reached on the first frame.
        if (startPos.distance(getPosition()) >= distanceMove) arrive();
    }
}

void Ufos::arrive() {
    flyingToTarget = false;
    // Removes the overshoot of the last step.
    setPosition(targetPoint);
    // moveToModel does not reset this, so the next flight relies on it being zero here.
    acceleration = 0;
    if (targetObject) {
        workState = UFOS_ARRIVED;
        targetObject = nullptr;
        AutoPlayObject* service = AutoPlayObject::share();
        // A record with a count left is worked, shown on the screen and followed by the next
        // index; one with a count of zero goes to coop feeding. An expired service or a missing
        // record ends the pass instead.
        if (!service->isExpireUfosAuto() && record) {
            if (record->isRequire()) {
                service->doAutoItem(record);
                if (guiMgr && guiMgr->ufosAuto) guiMgr->ufosAuto->refrehsItem(record);
                service->doAutoIndex(record->getIndex() + 1);
            } else {
                service->doFeedCoopAuto(record);
            }
        } else {
            service->setDoingAuto(false);
        }
    }
    playMovement("1");
    freeFlight = true;
}

void Ufos::showQuote() {
    if (!quote || !getAnimation() || !getAnimation()->isLoadComplete()) return;
    const int r = utility ? utility->randomBetween(0, 10) : 0;
    // A draw of 7 or more hides the bubble for this round.
    if (r > 6) {
        quote->setVisible(false);
        return;
    }
    placeQuote();
    std::string picture = "product/" + AutoPlayObject::share()->getItemRandom() + ".png";
    Inventory* stock = dataMgr ? dataMgr->getInventory() : nullptr;
    // The silo is tested first, so its icon wins when the warehouse check would fail too.
    if (stock && !stock->canAddItemInSilo(2)) {
        picture = "guiInfo/iconSiloSmall.png";
    } else if (stock && !stock->canAddItemInWare(1)) {
        picture = "guiInfo/iconWareHouseSmall.png";
    }
    // The icon is created once and afterwards only changes its texture, so the bubble does not
    // collect children.
    if (itemIcon) {
        itemIcon->replaceTexure(picture);
    } else {
        itemIcon = ZSprite::create(picture.c_str());
        if (!itemIcon) return;
        quote->addChild(itemIcon);
    }
    const eng::Size bubble = quote->getContentSize();
    itemIcon->setScale(0.5f);
    itemIcon->setPosition(bubble.width / 2, 0.6f * bubble.height);
}

void Ufos::doSelected(eng::Touch*) {
    // A release that ends a drag is used up by takeDragged and does not open the screen.
    if (!takeDragged() && guiMgr && guiMgr->ufosAuto) guiMgr->ufosAuto->show();
}

void Ufos::clean() {
    flyingToTarget = false;
    targetObject = nullptr;
    record = nullptr;
    acceleration = 0;
    workState = UFOS_IDLE;
    freeFlight = true;
    dragged = false;
}
