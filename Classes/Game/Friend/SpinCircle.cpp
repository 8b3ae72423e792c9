/*
 * Runs a light over ten slots and brings it to rest on the gift the manager reports as won.
 * spinHaha starts the per-frame update, which sends the request after a short delay while the
 * status is kSpinning. stopSpin, called once the result is known, works out the slowdown, and the
 * update ends the run on a matching slot. doSpiningDone then tells the screen, and doSpiningDone2
 * shows the gift or resets the wheel. The slot index ties everything together: slots[k] shows
 * entry k of the manager's gift list.
 */
#include "Game/Friend/SpinCircle.h"

#include <cmath>
#include <memory>

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Friend/GiftImage.h"
#include "Game/Friend/GiftObject.h"
#include "Game/Friend/ItemSpinSlot.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

using namespace eng;

namespace {
// Slot positions as fractions of the wheel picture, clockwise from the top-left corner.
constexpr float kSlotX[SpinCircle::kSlotCount] = {-0.5f, -0.17f, 0.17f,  0.5f,  0.5f,
                                                  0.5f,  0.17f,  -0.17f, -0.5f, -0.5f};
// Pairs with kSlotX by index: entry 4 is (0.5, 0), the middle of the right side, and entry 9 is
// (-0.5, 0), the middle of the left.
constexpr float kSlotY[SpinCircle::kSlotCount] = {0.5f,  0.5f,  0.5f,  0.5f,  0.0f,
                                                  -0.5f, -0.5f, -0.5f, -0.5f, 0.0f};
constexpr int kPlaceholderBackSlot = 5;

// Returns a vector by value; callers bind it to a const reference, which keeps that temporary
// alive to the end of their scope. The gifts behind the pointers are still the manager's.
std::vector<GiftObject*> gifts() {
    return FriendlyManager::share()->getGiftList();
}
GiftObject* wonGift() {
    return FriendlyManager::share()->getSpinedItem();
}

// The icon of a gift on the wheel: gold uses its small picture.
std::string slotIcon(const std::string& itemId) {
    std::string frame = GUIReiceiveGift::getIconName(itemId);
    return frame == "guiInfo/iconGold.png" ? "guiInfo/icon_gold_small.png" : frame;
}
}  // namespace

SpinCircle::SpinCircle(GUIFriendlySpin* owner) : screen(owner) {
    autorelease();
    initCircle();
    elapsed = 0;
    spinSent = false;
}

SpinCircle::~SpinCircle() = default;

void SpinCircle::initCircle() {
    status = kIdle;
    imgBackground = new Image("helpGift/slot2.png");
    addChild(imgBackground);

    auto* buttonImage = new Image("helpGift/button.png");
    addChild(buttonImage, 1);
    auto spin = std::make_unique<BaseButton>(1, buttonImage);
    btnSpin = spin.get();
    btnSpin->addBehavior(new BubbleBehavior());
    // With a screen the button is released to it; without one unfiledSpin owns it. btnSpin is a
    // plain pointer that serves in both cases.
    if (screen)
        addBtnInGUI(1, spin.release());
    else
        unfiledSpin = std::move(spin);
    const float bw = buttonImage->getWidth();
    const float bh = buttonImage->getHeight();
    lbSpin = LabelBM::create(CCLocalizedString("text_spin_help_gift").c_str(), FONT_OUTLINE_LARGE, -1,
                             TextHAlignment::Center);
    if (lbSpin) {
        lbSpin->setPos(0, bh * 0.2f);
        lbSpin->setScale(0.9f);
        buttonImage->addChild(lbSpin);
    }
    if (LabelBM* price = LabelBM::create(std::to_string(FriendlyManager::kSpinPrice).c_str(),
                                         FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
        price->setPos(-bw * 0.1f, -bh * 0.23f);
        buttonImage->addChild(price);
        auto* smile = new Image("helpGift/smile.png");
        // Leaves a gap of a fifth of the smile's width after the price: price at -20 and 40 wide,
        // smile 30 wide, gives -20 + 20 + 21 = 21, so the smile's left edge is at 6 and the price
        // ends at 0.
        smile->setPos(price->getPositionX() + price->getContentSize().width / 2 + smile->getWidth() * 0.7f,
                      price->getPositionY());
        buttonImage->addChild(smile);
    }
    initItemList();

    imgGlow = new Image("spin_car/img_item_spin_car.png");
    imgGlow->setVisible(false);
    addChild(imgGlow, 2);
    imgResult = new GiftImage("spin_car/icon_star1.png", 1);
    imgResult->setVisible(false);
    addChild(imgResult, 3);
}

void SpinCircle::initItemList() {
    const float pw = imgBackground->getWidth();
    const float ph = imgBackground->getHeight();
    for (int k = 0; k < kSlotCount; ++k) {
        auto* slot = new ItemSpinSlot(
            k == kPlaceholderBackSlot ? "spin_car/icon_arrow_back.png" : "spin_car/icon_star1.png", 1);
        slot->setPosition(Point(kSlotX[k] * pw, kSlotY[k] * ph));
        imgBackground->addChild(slot);
        // Pushed in index order, which keeps slots[k] in step with kSlotX, kSlotY and the gift
        // list.
        slots.push_back(slot);
    }
}

void SpinCircle::addBtnInGUI(int id, BaseButton* button) {
    if (!screen || !button) return;
    // Another button filed under this id is removed first; filing the same button again must not
    // remove it.
    if (screen->getButton(id) && screen->getButton(id) != button) screen->removeButton(id);
    screen->keepBtnInGUI(id, button);
    button->id = id;
}

void SpinCircle::checkSpin() {
    btnSpin->setEnable(true);
}

// kIdle enables the spin button but does not make it visible again after kStopping hid it; that is
// left to showImgSpinedItem(false), reached through toNormal. kAtRest changes nothing on screen.
void SpinCircle::setStatus(int value) {
    status = value;
    switch (status) {
        case kIdle:
            toSpinButton();
            btnSpin->setEnable(true);
            break;
        case kSpinning:
            btnSpin->setEnable(false);
            break;
        case kStopping:
            btnSpin->setVisible(false);
            toSpinButton();
            break;
        default:
            break;
    }
}

void SpinCircle::toSpinButton() {
    if (lbSpin) lbSpin->setText(CCLocalizedString("text_spin_help_gift").c_str());
}

void SpinCircle::refreshItemList() {
    const std::vector<GiftObject*>& list = gifts();
    if (list.empty()) return;
    // The server is meant to send one gift per slot; slots beyond a shorter list keep what they show.
    for (int k = 0; k < kSlotCount && k < static_cast<int>(list.size()); ++k) {
        slots[k]->setScale(1.0f);
        slots[k]->changeTopImage(slotIcon(list[k]->itemId), list[k]->count);
    }
}

// Unlights the old slot before lighting the new one, so the slot stays lit even when both are the
// same.
void SpinCircle::lightSlot(int k) {
    slots[currentSlot]->changeBackgroundToNormal();
    slots[k]->changeBackgroundToLighter();
    currentSlot = k;
}

// Resets the run but not the status: unless the caller also sets kSpinning, the update moves the
// light and never sends the request.
void SpinCircle::beforeSpin() {
    slots[currentSlot]->changeBackgroundToNormal();
    currentSlot = kStartSlot;
    speed = kSpinSpeed;
    position = kStartSlot;
    deceleration = 0;
    stepCount = 0;
    elapsed = 0;
    spinSent = false;
    slots[kStartSlot]->changeBackgroundToLighter();
}

void SpinCircle::spinHaha() {
    beforeSpin();
    schedule(&SpinCircle::onUpdateSpin);
}

bool SpinCircle::isUpdating() {
    return isScheduled(&SpinCircle::onUpdateSpin);
}

// Compares item ids and not counts, so two slots with the same item both match and the light may
// rest on whichever it reaches first.
bool SpinCircle::slotHoldsWonGift(int k) const {
    const std::vector<GiftObject*>& list = gifts();
    return k < static_cast<int>(list.size()) && list[k]->itemId == wonGift()->itemId;
}

void SpinCircle::onUpdateSpin(float dt) {
    // position counts slots and speed is slots per second, so at 8.0 the light moves on every
    // 0.125 seconds. The deceleration is taken off once per update and is not scaled by dt.
    position += speed * dt;
    if (status == kStopping) speed -= deceleration;
    // The floor keeps the light moving until it reaches a slot where it may rest.
    if (speed < kMinSpeed) speed = kMinSpeed;

    // position grows without wrapping; the remainder gives the slot, so 12.4 becomes 12 and then
    // slot 2.
    const int k = static_cast<int>(std::fmod(std::floor(position), kSlotCount));
    if (k != currentSlot) {
        CSound::shared()->playEffectById("func_slot_machine_rolling", false);
        if (status == kStopping) ++stepCount;
        lightSlot(k);
    }
    if (status == kSpinning) {
        elapsed += dt;
        // spinSent limits this to one request per run. The light keeps full speed until stopSpin
        // changes the status.
        if (elapsed > kRequestDelay && !spinSent) {
            spinSent = true;
            FriendlyManager::share()->sendSpin();
        }
    }
    if (status == kStopping && stepCount >= kMinStopSteps) {
        // A won gift on none of the slots rests where the light is, so the wheel never runs on.
        const bool onNoSlot = [this] {
            for (int s = 0; s < kSlotCount; ++s)
                if (slotHoldsWonGift(s)) return false;
            return true;
        }();
        if (slotHoldsWonGift(currentSlot) || onNoSlot) {
            unschedule(&SpinCircle::onUpdateSpin);
            stepCount = 0;
            setStatus(kAtRest);
            runAction(Sequence::create(DelayTime::create(0.3f),
                                       CallFunc::create(this, &SpinCircle::doSpiningDone)));
            CSound::shared()->playEffectById("func_slot_machine_stop", false);
        }
    }
}

// Spreads the slowdown over the way still to go. With the light on 7 and the gift on 2, d = (2 - 7
// + 10) % 10 = 5: ten changes bring the light back to 7, five more to 2. The deceleration is then
// 1.15 / 15, about 0.077 per update, which takes the speed from 8.0 to 1.5 in about 85 updates.
// kMinStopSteps also keeps the divisor above zero when d is 0.
void SpinCircle::stopSpin() {
    setStatus(kStopping);
    const std::vector<GiftObject*>& list = gifts();
    int d = currentSlot;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->itemId == wonGift()->itemId) {
            d = (static_cast<int>(i) - currentSlot + kSlotCount) % kSlotCount;
            break;
        }
    }
    deceleration = 1.15 / (d + kMinStopSteps);
    // A reply that comes after the wheel was reset finds no running light: start it again so that it
    // comes to rest and the spin button returns.
    if (!isUpdating()) schedule(&SpinCircle::onUpdateSpin);
}

void SpinCircle::doSpiningDone() {
    if (screen) screen->doSpiningDone();
}

void SpinCircle::doSpiningDone2() {
    GiftObject* won = wonGift();
    // An empty item id means nothing was won. toNormal brings the button back into view, then
    // kIdle enables it.
    if (!won->isValid()) {
        toNormal();
        setStatus(kIdle);
        return;
    }
    showImgSpinedItem(true);
    addEffItemSpin();
    imgResult->replaceTexture(GUIReiceiveGift::getIconName(won->itemId), won->count);
    // Has to follow replaceTexture, because the label's place is worked out from the new picture's
    // size.
    ItemSpinSlot::placeCountUnder(imgResult);
}

void SpinCircle::showImgSpinedItem(bool show) {
    imgGlow->setVisible(show);
    imgResult->setVisible(show);
    if (show) {
        // Starts from fully transparent so that the fade has something to do on a repeated win.
        imgResult->setOpacity(0);
        imgResult->addEffFadeIn(0.3f);
    }
    btnSpin->setVisible(!show);
}

void SpinCircle::addEffItemSpin() {
    CScaleSprite* glow = imgGlow->getSprite();
    if (!glow) return;
    // Hiding the glow does not stop its actions, so those of an earlier win are ended before new
    // ones start.
    glow->stopAllActions();
    glow->runAction(RepeatForever::create(
        Spawn::create(RotateBy::create(4.0f, 180.0f),
                      Sequence::create(FadeTo::create(1.5f, 100), FadeTo::create(1.5f, 255)))));
}

// Hands the wheel over as the effect's listener, and onListenerEvent resets it. With no effect
// manager or no valid gift there is no effect to wait for, so the reset happens at once.
void SpinCircle::addEffFlyItem() {
    GiftObject* won = wonGift();
    if (!effMgr || !won->isValid()) {
        toNormal();
        return;
    }
    effMgr->addEffHarvest(convertToWorldSpace(Point(0, 0)), won->itemId, won->count, 0, this, 0);
}

// Hides the result alone; unlike toNormal it neither stops the light nor brings back the spin
// button.
void SpinCircle::clean() {
    imgResult->setVisible(false);
    imgGlow->setVisible(false);
}

// Leaves status and currentSlot as they are, so a caller that wants a new spin sets kIdle as well.
void SpinCircle::toNormal() {
    unschedule(&SpinCircle::onUpdateSpin);
    showImgSpinedItem(false);
    for (ItemSpinSlot* slot : slots) slot->changeBackgroundToNormal();
}

void SpinCircle::onListenerEvent() {
    toNormal();
}
