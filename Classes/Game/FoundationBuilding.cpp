/*
 * Drives a building through four stages (unbuilt, building, time over, built) and shows a still
 * picture or an animated foundation to match. The stage follows from a start time and the game
 * clock; updateTime moves it on when the time runs out, and finishBuild closes it. A gold repair
 * runs beside this: offerRepair checks the gold, payRepair takes it at once, and settleRepair or
 * refundRepair then closes the payment. The same code also handles the first-time arrow and the
 * help icon.
 */
#include "Game/FoundationBuilding.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "engine/action/Ease.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

namespace {
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

// A negative start means unbuilt and 0 means built; a positive one is a clock time. With a start
// of 1000 and a duration of 60, clock 1060 still counts as building and 1061 as time over.
int FoundationBuilding::stageSince(long long since) const {
    if (since < 0) return kStageUnbuilt;
    if (since == 0) return kStageBuilt;
    return since + buildDuration < GameClock::now() ? kStageTimeOver : kStageBuilding;
}

void FoundationBuilding::updateTime(float) {
    // Only the building stage can pass, so the change and its refresh happen once per build.
    if (state != kStageBuilding || buildSince + buildDuration >= GameClock::now()) return;
    state = kStageTimeOver;
    refresh();
}

void FoundationBuilding::clean() {
    Model::clean();
    // stageSince maps -1 to unbuilt.
    buildSince = -1;
    removeFoundation();
    if (helpIcon) helpIcon->setVisible(false);
}

void FoundationBuilding::refresh() {
    // The still is hidden first, because the two timed stages show the foundation in its place.
    hideStill();
    switch (state) {
        case kStageUnbuilt:
        case kStageBuilt:
            showStill(state);
            break;
        case kStageBuilding:
            makeFoundation(false);
            playFoundation("idle1");
            break;
        case kStageTimeOver:
            // The listener is attached from this stage on; while building, the foundation runs
            // without one.
            makeFoundation(true);
            playFoundation("idle2");
            break;
        default:
            break;
    }
}

void FoundationBuilding::finishBuild(int exp) {
    // The stage must change before refresh, which picks what to show from it.
    state = kStageBuilt;
    playFoundation("idle3");
    refresh();
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    if (dataMgr) dataMgr->addExp(exp);
    if (effMgr) effMgr->addEffHarvest(screenPosition(), "exp", exp, 0, nullptr, 0);
}

void FoundationBuilding::hideStill() {
    if (image) image->setVisible(false);
}

void FoundationBuilding::setPicture(const char* frame, const eng::Point& anchor) {
    setImageAnchor(anchor);
    setImage(frame);
}

void FoundationBuilding::showPicture(const char* frame, bool built) {
    setPicture(frame, built ? eng::Point(0.485f, 0.879f) : eng::Point(0.392f, 0.66f));
    // The picture replaces the foundation, so the two never stand on the same tiles together.
    removeFoundation();
}

void FoundationBuilding::makeFoundation(bool listen) {
    // An existing foundation is reused, so going from building to time over adds just the listener
    // and no second animation.
    if (!foundation && animationMgr) {
        foundation = animationMgr->createAnimationA("foundation_" + getTypeId(), true);
        if (foundation) {
            addChild(foundation);
            standOnTiles(foundation);
        }
    }
    if (foundation && listen) foundation->setAnimationListener(this);
}

void FoundationBuilding::removeFoundation() {
    if (!foundation) return;
    // The end of the foundation's own movement removes it, from inside the animation's update: it
    // hears no more of it and lives on until the frame ends.
    foundation->setAnimationListener(nullptr);
    // This retain is balanced by the autorelease; without the pair, removal from the parent could
    // free the object while its update still runs.
    foundation->retain();
    foundation->autorelease();
    foundation->removeFromParent();
    // A null pointer lets makeFoundation create a new one and turns playFoundation into a no-op.
    foundation = nullptr;
}

void FoundationBuilding::playFoundation(const char* movement) {
    if (foundation && animationMgr) animationMgr->playA(foundation, movement, -1);
}

bool FoundationBuilding::isTouchOnFoundation(eng::Touch* touch) const {
    if (!foundation || !foundation->isVisible() || !isVisible()) return false;
    return isTouchOn(foundation, touch);
}

// Without a world or map layer the building's own position is returned unconverted.
eng::Point FoundationBuilding::screenPosition() const {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    return map ? map->locationToScreen(getPosition()) : getPosition();
}

void FoundationBuilding::showArrowFirst() const {
    // The stored flag is set by invisibleArrowFirst; once it is, the arrow is not shown again for
    // this key.
    if (DataUtility::sharedUserDefault()->getBoolForKey(arrowKey)) return;
    Image* arrow = guiMgr && guiMgr->tutorial ? guiMgr->tutorial->getArrow() : nullptr;
    if (!arrow) return;
    // The arrow lives on the map layer: it is placed in the layer's coordinates so that it stays on the
    // building however the map is panned or zoomed.
    const eng::Point at = arrowSpot();
    arrow->setPos(at.x, at.y);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
}

void FoundationBuilding::invisibleArrowFirst() {
    DataUtility* store = DataUtility::sharedUserDefault();
    if (store->getBoolForKey(arrowKey)) return;
    store->setBoolForKey(arrowKey, true);
    // Flushed at once, right after the flag is set.
    store->flush();
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->invisibleArrow();
}

// --- Help icon ---

void FoundationBuilding::makeHelpIcon() {
    helpIcon = ZSprite::create("game/help_order_boat_notify.png");
    if (!helpIcon) return;
    addChild(helpIcon, 3);
    helpIcon->setVisible(false);
    helpIcon->setAnchorPoint(eng::Point(0.5f, 0));
    // An icon 50 units high is shifted to y = -40.
    helpIcon->setPosition(eng::Point(0, -0.8f * helpIcon->getContentSize().height));
}

void FoundationBuilding::visibleIconNotify(bool visible) {
    if (!helpIcon) return;
    // The icon shows only on a farm that is not the player's own.
    if (Game::isMyFarm() || !visible) {
        helpIcon->setVisible(false);
        return;
    }
    helpIcon->setVisible(true);
    // Repeated calls would otherwise stack several endless pulses on the icon.
    helpIcon->stopAllActions();
    helpIcon->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Ease::easeOut(eng::ScaleTo::create(0.6f, 1.0f), 1.0f),
                              eng::Ease::easeIn(eng::ScaleTo::create(0.6f, 0.85f), 1.0f))));
}

// --- Gold repair ---

void FoundationBuilding::offerRepair(int price, bool bought, const char* missingKey, const char* confirmKey) {
    // Too little gold opens the missing-gold dialog, even after a purchase. With enough, a bought
    // repair is paid directly and any other asks for confirmation first. Without a dialog, only
    // the bought path can go on.
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (dataMgr->getMyInfo()->getGold() < price) {
        if (!dialog) return;
        dialog->initWithItem("gold", price);
        dialog->setTextDetail(localized(missingKey));
        dialog->setEventMissItemListener(this);
    } else if (bought) {
        payRepair(price, true);
    } else if (dialog) {
        dialog->initWithDataItemConfirm("gold", price);
        dialog->setTextDetail(localized(confirmKey));
        dialog->setEventMissItemListener(this);
    }
}

void FoundationBuilding::payRepair(int price, bool bought) {
    sendRepair(bought);
    // The gold leaves the balance before any answer, so the amount is kept for refundRepair.
    repairGoldTaken = price;
    // A bought repair keeps the amount noted by takeBoughtGold, which must therefore run first.
    if (!bought) repairGoldBought = 0;
    dataMgr->addGold(-price);
    if (effMgr) effMgr->addEffUseItem(screenPosition(), "gold", -price, 0, 1);
}

bool FoundationBuilding::takeBoughtGold(const std::map<std::string, int>& items) {
    auto gold = items.find("gold");
    // Without a gold entry the earlier amount stays untouched and the caller gets false.
    if (gold == items.end()) return false;
    repairGoldBought = gold->second;
    return true;
}

void FoundationBuilding::settleRepair() {
    // Clearing both amounts makes a later refundRepair do nothing.
    repairGoldTaken = 0;
    repairGoldBought = 0;
}

void FoundationBuilding::refundRepair() {
    // Only the player's own share returns as gold: with 1000 taken and 300 of it bought, 700 comes
    // back and the ruby balance is asked for. If the purchase covered the whole price, no gold is
    // added.
    const int back = repairGoldTaken - repairGoldBought;
    if (back > 0 && dataMgr) dataMgr->addGold(back);
    if (repairGoldBought > 0) askBalance(Balance::ruby);
    settleRepair();
}
