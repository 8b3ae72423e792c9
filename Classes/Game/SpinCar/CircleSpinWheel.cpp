/*
 * Draws the prize wheel, lets a finger turn it and brings it to rest on the prize held by SpinCar.
 * A drag sets the rotation directly; letting go fast enough turns the last step into a fling speed
 * and calls doSpinCar(). startLanding() needs the prize to be known: beforeSpin() plans the travel
 * from the slot under the arrow, and onUpdateSpin2() turns and slows the wheel until the prize's
 * slot is there. Angles are degrees clockwise, and speed is degrees per update, its sign giving
 * the direction.
 */
#include "Game/SpinCar/CircleSpinWheel.h"

#include <algorithm>
#include <cmath>

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/SpinCar/SpinCar.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kIconRadius = 0.38f;
constexpr float kArrowKick = 15;

// Sine gives x and cosine gives y, so 0 degrees is (0, radius) at the top and 90 degrees is
// (radius, 0) on the right.
Point polar(float radius, float degreesClockwiseFromTop) {
    const float r = degreesClockwiseFromTop * kPi / 180;
    return Point(radius * std::sin(r), radius * std::cos(r));
}

void tint(Image* image, bool white) {
    if (image && image->getSprite())
        image->getSprite()->setColor(white ? Color3B(255, 255, 255) : Color3B(100, 100, 100));
}

void playSound(const char* id) {
    CSound::shared()->playEffectById(id, false);
}

}  // namespace

// The item list has kSlots empty ids from the start, so indexing it is valid before
// refreshItemList() fills it.
CircleSpinWheel::CircleSpinWheel() : items(kSlots) {
    autorelease();
    wheelPicture = new Image("spin_car/img_cirle_spin_car.png");
    addChild(wheelPicture);
    const float h = wheelPicture->getHeight();
    arrow = new Image("spin_car/icon_arrow_spin_car.png");
    arrow->setAnchorPointImage(Point(0.5f, 0.8f));
    arrow->setPos(0, h * 0.5f + arrow->getHeight() * 0.4f);
    addChild(arrow, 1);
    // The star's size is the box every reward icon is fitted into; the image goes with the pool.
    Image* measure = new Image("spin_car/icon_star1.png");
    iconBox = Size(measure->getWidth(), measure->getHeight());
    for (int i = 0; i < kSlots; ++i) {
        auto* icon =
            new Image(i == SpinCar::kRespinSlot ? "spin_car/icon_arrow_back.png" : "spin_car/icon_star1.png");
        // The half slot puts each icon in the middle of its slot: slot i reaches from marker i to
        // marker i + 1. As children of the picture, the icons turn with it.
        const Point at = polar(kIconRadius * h, kSlotDegrees / 2 + i * kSlotDegrees);
        icon->setPos(at.x, at.y);
        wheelPicture->addChild(icon);
        icons.push_back(icon);
    }
    respinLabel = LabelBM::create(CCLocalizedString("text_respin_spin_car").c_str(), FONT_OUTLINE_LARGE, -1,
                                  TextHAlignment::Center);
    if (respinLabel) {
        respinLabel->setVisible(false);
        addChild(respinLabel, 3);
    }
    glow = new Image("spin_car/img_item_spin_car.png");
    glow->setVisible(false);
    addChild(glow, 2);
    prizeIcon = new Image("payment_gem/icon_gem.png");
    prizeIcon->setVisible(false);
    addChild(prizeIcon, 3);
}

CircleSpinWheel::~CircleSpinWheel() = default;

// The point on the rim where slot i begins, with the wheel's present rotation added, relative to
// the wheel's centre.
Point CircleSpinWheel::markerPosition(int i) const {
    return polar(wheelPicture->getHeight() * 0.5f, i * kSlotDegrees + wheelPicture->getRotation());
}

float CircleSpinWheel::arrowHalfWidth() const {
    return arrow->getWidth() * 0.5f;
}

float CircleSpinWheel::angleAround(const Point& screenPoint) const {
    const Point centre = wheelPicture->convertToWorldSpace(Point(0, 0));
    // atan2 grows anticlockwise, so it is negated to match setRotation(). A point right of the
    // centre gives 0 and one above it gives -90, so moving from top to right counts as +90.
    return -std::atan2(screenPoint.y - centre.y, screenPoint.x - centre.x) * 180 / kPi;
}

void CircleSpinWheel::setCanSpin(bool value) {
    canSpinNow = value;
    tint(wheelPicture, value);
    for (Image* icon : icons) tint(icon, value);
}

void CircleSpinWheel::refreshItemList(const std::vector<std::string>& list) {
    if (list.empty()) return;
    for (int i = 0; i < kSlots; ++i) {
        // A list shorter than the wheel repeats: with 5 entries, slot 5 shows entry 0 again.
        items[i] = list[i % list.size()];
        Image* icon = icons[i];
        // The star and arrow branches set no scale, so a factor left from an earlier reward icon
        // would otherwise stay on them.
        icon->setScale(1);
        if (items[i] == "jack") {
            icon->setImage("spin_car/icon_star1.png");
        } else if (items[i] == "respin") {
            icon->setImage("spin_car/icon_arrow_back.png");
        } else {
            icon->setImage(GUIReiceiveGift::getIconName(items[i]));
            const float w = icon->getWidth();
            const float h = icon->getHeight();
            // The smaller ratio keeps the whole icon inside the box: for a box of 60 by 60, an
            // icon of 120 by 80 gives 0.5 and 0.75, so 0.5 is used. The size test avoids dividing
            // by zero.
            if (w > 0 && h > 0) icon->setScale(std::min(iconBox.width / w, iconBox.height / h));
            icon->setContentSize(iconBox);
        }
    }
}

bool CircleSpinWheel::ccTouchBegan(Touch* touch) {
    // A touch is refused while a spin is under way, so a finger cannot change the speed or
    // rotation that the landing plan rests on.
    if (!canSpinNow || spinning || !touch) return false;
    if (respinLabel) respinLabel->setVisible(false);
    prizeIcon->setVisible(false);
    wheelPicture->stopAllActions();
    speed = 0;
    // The wheel picture's square around its centre.
    const Point at = convertToNodeSpace(touch->getLocation());
    const float halfW = wheelPicture->getWidth() * 0.5f;
    const float halfH = wheelPicture->getHeight() * 0.5f;
    dragging = std::fabs(at.x) <= halfW && std::fabs(at.y) <= halfH;
    return dragging;
}

void CircleSpinWheel::ccTouchMoved(Touch* touch) {
    if (!dragging || !touch) return;
    float d = angleAround(touch->getLocation()) - angleAround(touch->getPreviousLocation());
    // The step across the left, where atan2 jumps by a full turn.
    if (d > 180) d -= 360;
    // Moving up across the left side takes the angle from 179 to -179: the difference of -358
    // becomes a clockwise step of 2.
    if (d < -180) d += 360;
    dragTotal += d;
    // Only the latest step is kept, so the fling depends on how the finger moved last and not on
    // the length of the drag.
    speed = d;
    wheelPicture->setRotation(dragTotal);
}

void CircleSpinWheel::ccTouchEnded(Touch*) {
    if (!dragging) return;
    dragging = false;
    // A finger that was almost still when lifted starts no spin and asks for no prize.
    if (std::fabs(speed) <= kFloorSpeed) return;
    // The fling has just two strengths, whatever the finger's exact speed; the next line puts the
    // direction back.
    const float magnitude = std::fabs(speed) < kSlowFling ? kSlowFling : kFastFling;
    speed = speed > 0 ? magnitude : -magnitude;
    spinning = true;
    SpinCar::share()->doSpinCar();
    playSound("func_slot_machine_rolling");
}

// Tells onUpdateSpin2() whether it can wait for a matching slot; without one that wait would never
// end.
bool CircleSpinWheel::wonSlotOnWheel() const {
    const std::string& won = SpinCar::share()->getItemSpined().itemId;
    return std::find(items.begin(), items.end(), won) != items.end();
}

void CircleSpinWheel::beforeSpin() {
    const float a = arrowHalfWidth();
    slotUnderArrow = 0;
    for (int i = 0; i < kSlots; ++i) {
        const Point here = markerPosition(i);
        const Point next = markerPosition((i + 1) % kSlots);
        // Slot i is under the arrow when the arrow's left edge lies between its marker and the
        // next one. The test on y leaves out the lower half, where markers pass the same x.
        if (here.x <= -a && next.x > -a && here.y > 0) {
            slotUnderArrow = i;
            break;
        }
    }
    const std::string& won = SpinCar::share()->getItemSpined().itemId;
    // A prize on none of the slots keeps this value, which makes the distance 0 and the travel one
    // full round of slots. If several slots hold the prize, the last one is planned for.
    prizeSlot = slotUnderArrow;
    for (int i = 0; i < kSlots; ++i)
        if (items[i] == won) prizeSlot = i;
    // Turning clockwise brings lower slot numbers to the arrow. With slot 2 under it and the prize
    // in slot 5, an anticlockwise spin has 3 slots to go and a clockwise one kSlots - 3.
    distance = speed > 0 ? (slotUnderArrow - prizeSlot + kSlots) % kSlots
                         : (prizeSlot - slotUnderArrow + kSlots) % kSlots;
    const float sign = speed < 0 ? -1.0f : 1.0f;
    float magnitude = std::fabs(speed);
    // A prize at least nine slots away is reached on the first pass, at no more than the landing
    // speed. A nearer one gets a whole extra round, at no less than that speed.
    if (distance > 8) {
        extraTurn = false;
        travel = distance;
        magnitude = std::min(magnitude, kLandingSpeed);
    } else {
        extraTurn = true;
        travel = distance + kSlots;
        magnitude = std::max(magnitude, kLandingSpeed);
    }
    speed = sign * magnitude;
    travelled = 0;
    startSpeed = magnitude;
}

void CircleSpinWheel::startLanding() {
    spinning = true;
    // The plan reads the sign of speed and sets travel and startSpeed, so it has to be made before
    // the first update runs.
    beforeSpin();
    schedule(&CircleSpinWheel::onUpdateSpin2);
}

void CircleSpinWheel::onUpdateSpin2(float) {
    const float a = arrowHalfWidth();
    for (int i = 0; i < kSlots; ++i) {
        const float x = markerPosition(i).x;
        if (x > -a && x < -a / 4) {
            addEffArrowRotate(speed > 0);
            playSound("func_slot_machine_rolling");
        }
    }
    // Lost at each update: a start speed of 20 over a travel of 12 slots gives 4 / 12 * 1.68, or
    // 0.56. The max() keeps the divisor above zero.
    const double deceleration = std::pow(startSpeed / 10, 2) / std::max(travel, 1) * 1.68;
    if (spinning) {
        travelled += std::fabs(speed);
        wheelPicture->setRotation(wheelPicture->getRotation() + speed);
        // The floor is applied to the size of the speed and the sign is restored after it, so
        // braking can never reverse the wheel.
        const float magnitude = std::max(static_cast<float>(std::fabs(speed) - deceleration), kFloorSpeed);
        speed = speed < 0 ? -magnitude : magnitude;
    }
    // On an extra turn the prize first passes after distance slots and again 360 degrees later.
    // Waiting for 180 degrees beyond the first pass ignores that one and accepts the second.
    const bool turnDone = !extraTurn || travelled >= distance * kSlotDegrees + 180;
    bool stop = false;
    if (wonSlotOnWheel()) {
        const std::string& won = SpinCar::share()->getItemSpined().itemId;
        for (int i = 0; i < kSlots && !stop; ++i) {
            const Point m = markerPosition(i);
            // The slot's starting marker must be just left of the arrow's middle in the upper
            // half, so the slot itself reaches to the right beneath the arrow.
            stop = items[i] == won && m.x > -a && m.x < -a / 4 && m.y > 0 && turnDone;
        }
    } else {
        // A prize on none of the slots ends once the planned travel is covered.
        stop = travelled >= travel * kSlotDegrees;
    }
    if (!stop) return;
    unschedule(&CircleSpinWheel::onUpdateSpin2);
    slotUnderArrow = 0;
    prizeSlot = 0;
    // Cleared before doSpiningDone(), so whatever doDoneSpin() sets off finds the wheel at rest.
    spinning = false;
    doSpiningDone();
    playSound("func_slot_machine_stop");
}

// Ends a spin where the wheel stands, without showing a prize or calling doDoneSpin().
void CircleSpinWheel::cancelSpin() {
    unschedule(&CircleSpinWheel::onUpdateSpin2);
    spinning = false;
    dragging = false;
    speed = 0;
}

void CircleSpinWheel::doSpiningDone() {
    SpinCar* car = SpinCar::share();
    // A free spin is tested first, so winning one shows the label and the glow but no prize icon.
    if (car->canSpinFree()) {
        if (respinLabel) respinLabel->setVisible(true);
        addEffItemSpin();
    } else if (car->isReceivedItemSpin()) {
        prizeIcon->setImage(GUIReiceiveGift::getIconName(car->getItemSpined().itemId));
        addEffItemSpin();
        prizeIcon->setVisible(true);
        // Made transparent before the fade begins, so the icon does not flash at full strength.
        prizeIcon->setOpacity(0);
        prizeIcon->addEffFadeIn(0.3f);
    }
    car->doDoneSpin();
}

void CircleSpinWheel::addEffArrowRotate(bool clockwise) {
    // A new kick replaces the one still running; otherwise two rotations would pull at the arrow
    // together.
    arrow->stopAllActions();
    if (std::fabs(arrow->getRotation()) > kArrowKick) {
        arrow->runAction(RotateTo::create(0.1f, 0));
        return;
    }
    arrow->runAction(Sequence::create(RotateTo::create(0.2f, clockwise ? -kArrowKick : kArrowKick),
                                      RotateTo::create(0.1f, 0)));
}

void CircleSpinWheel::addEffItemSpin() {
    glow->setVisible(true);
    // clean() hides the glow without stopping its endless action, so the old one is ended here
    // before another starts.
    glow->stopAllActions();
    glow->runAction(RepeatForever::create(
        Spawn::create(RotateBy::create(4.0f, 180.0f),
                      Sequence::create(FadeTo::create(1.5f, 100), FadeTo::create(1.5f, 255)))));
}

void CircleSpinWheel::addEffFlyItem() {
    const ObjecItemSpin& won = SpinCar::share()->getItemSpined();
    // The effect starts at the wheel's centre, given in world coordinates, and is skipped when
    // there is no valid prize.
    if (effMgr && won.isValid())
        effMgr->addEffHarvest(convertToWorldSpace(Point(0, 0)), won.itemId, won.count, 0, nullptr, 0);
}

void CircleSpinWheel::clean() {
    prizeIcon->setVisible(false);
    glow->setVisible(false);
}
