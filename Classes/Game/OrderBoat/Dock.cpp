#include "Game/OrderBoat/Dock.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/BaseNPC.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/SendBuildDockOrderBoat.h"
#include "Network/packet/SendFinishBuildDockOrderBoat.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/DockBoatConfig.h"
#include "engine/action/Ease.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

namespace {

constexpr int kPlaneNpc = 7;

template <class Request>
void send(char flag) {
    Request request;
    request.putData(flag);
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

long long now() {
    return game ? game->getCurrentTime() : 0;
}
OrderBoatMgr* boat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

Dock::Dock(int, const std::string&) {
    Model::init(modelCode(ModelKind::Dock), "dock_boat");
    setPicture("game/dock_boat_1.png", eng::Point(0.392f, 0.8f));
    setArea(eng::Size(2, 2));
    const eng::Point tile(35.2f, 12);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
    updateVertexZ();
    readConfig();
    buildDuration = DockBoatConfig::share()->getTimeUnlock();
    state = kLocked;
    setTouchable(true);
    helpIcon = ZSprite::create("game/help_order_boat_notify.png");
    if (helpIcon) {
        addChild(helpIcon, 3);
        helpIcon->setVisible(false);
        helpIcon->setAnchorPoint(eng::Point(0.5f, 0));
        helpIcon->setPosition(eng::Point(0, -0.8f * helpIcon->getContentSize().height));
    }
}

Dock::~Dock() = default;

void Dock::setPicture(const char* frame, const eng::Point& anchor) {
    setImageAnchor(anchor);
    setImage(frame);
}

eng::Point Dock::screenPosition() const {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    return map ? map->locationToScreen(getPosition()) : getPosition();
}

// --- State ---

void Dock::initDock(long long since) {
    setTimeBuildSince(since);
    removeBuildingAnimation();
    refresh();
}

void Dock::setTimeBuildSince(long long since) {
    buildStart = since;
    if (since < 0) {
        state = kLocked;
    } else if (since > 0) {
        state = since + buildDuration < now() ? kBuildTimeOver : kBuilding;
    } else {
        state = kBuilt;
        built = true;
    }
}

void Dock::removeBuildingAnimation() {
    if (!buildingAnimation) return;
    buildingAnimation->removeFromParent();
    buildingAnimation = nullptr;
}

void Dock::makeBuildingAnimation(bool listen) {
    if (!buildingAnimation && animationMgr) {
        buildingAnimation = animationMgr->createAnimationA("foundation_" + getTypeId(), true);
        if (buildingAnimation) addChild(buildingAnimation);
    }
    if (buildingAnimation && listen) buildingAnimation->setAnimationListener(this);
}

void Dock::refresh() {
    if (image) image->setVisible(false);
    switch (state) {
        case kLocked:
            setPicture("game/dock_boat_1.png", eng::Point(0.392f, 0.66f));
            removeBuildingAnimation();
            break;
        case kBuilding:
            makeBuildingAnimation(false);
            if (buildingAnimation && animationMgr) animationMgr->playA(buildingAnimation, "idle1", -1);
            break;
        case kBuilt:
            setPicture("game/dock_boat_2.png", eng::Point(0.485f, 0.879f));
            removeBuildingAnimation();
            break;
        case kBuildTimeOver:
            makeBuildingAnimation(true);
            if (buildingAnimation && animationMgr) animationMgr->playA(buildingAnimation, "idle2", -1);
            break;
        default:
            break;
    }
}

void Dock::updateTime(float) {
    if (state != kBuilding || buildStart + buildDuration >= now()) return;
    state = kBuildTimeOver;
    refresh();
}

bool Dock::isTouched(eng::Touch* touch) {
    if (Model::isTouched(touch)) return true;
    if (!touch || !buildingAnimation || !buildingAnimation->isVisible() || !isVisible()) return false;
    GameWorld* world = GameWorld::current();
    if (!world || !world->getMapLayer()) return false;
    const eng::Point location = world->getMapLayer()->screenToLocation(screenPointOf(touch));
    return buildingAnimation->isTouch(location - getPosition());
}

// --- Taps ---

void Dock::doSelected(eng::Touch* touch) {
    invisibleArrowFirst();
    Model::doSelected(touch);
    const bool own = Game::isMyFarm();
    OrderBoatMgr* mgr = boat();
    if (state == kBuilt && mgr && guiMgr) {
        if (mgr->hasOrderCurrent()) {
            BaseNPC* plane = game && game->world ? game->world->getNpcById(kPlaneNpc) : nullptr;
            if (plane && plane->isMoving()) return;
            if (guiMgr->orderBoatTable) {
                guiMgr->orderBoatTable->refresh();
                guiMgr->orderBoatTable->show();
            }
        } else if (own && mgr->hasOrderNext() && guiMgr->orderNextBoat) {
            guiMgr->orderNextBoat->refresh();
            guiMgr->orderNextBoat->show();
        }
    }
    if (own) processSelected(touch, 0);
}

void Dock::processSelected(eng::Touch* touch, char paid) {
    if (!dataMgr) return;
    DockBoatConfig* settings = DockBoatConfig::share();
    const int unlockLevel = settings->getLevelUnlock();
    if (dataMgr->getMyInfo()->getLevel() < unlockLevel) {
        if (touch && effMgr)
            effMgr->addEffText(screenPointOf(touch),
                               localized("text_unlock_dock_boat") + " " + std::to_string(unlockLevel), 1);
        return;
    }
    if (!ready) return;
    if (state == kLocked) {
        const int price = settings->getPriceUnlock();
        GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
        if (dataMgr->getMyInfo()->getGold() < price) {
            if (!dialog) return;
            dialog->initWithItem("gold", price);
            dialog->setTextDetail(localized("text_not_enough_money_repair_dock"));
            dialog->setEventMissItemListener(this);
        } else if (paid) {
            sendUnlockDock(1);
            repairGoldTaken = price;
            dataMgr->addGold(-price);
            if (effMgr) effMgr->addEffUseItem(screenPosition(), "gold", -price, 0, 1);
        } else if (dialog) {
            dialog->initWithDataItemConfirm("gold", price);
            dialog->setTextDetail(localized("text_confirm_money_do_repair_dock"));
            dialog->setEventMissItemListener(this);
        }
    } else if (state == kBuildTimeOver) {
        sendUnlockBuiltDone(0);
    }
}

void Dock::onDoMissItemListener(std::map<std::string, int> items) {
    auto gold = items.find("gold");
    if (gold == items.end()) return;
    repairGoldBought = gold->second;
    processSelected(nullptr, 1);
}

void Dock::onDoLassItemListener(std::map<std::string, int>) {
    if (!ready || !dataMgr) return;
    const int price = DockBoatConfig::share()->getPriceUnlock();
    sendUnlockDock(0);
    repairGoldTaken = price;
    repairGoldBought = 0;
    dataMgr->addGold(-price);
    if (effMgr) effMgr->addEffUseItem(screenPosition(), "gold", -price, 0, 1);
}

// --- Requests and replies ---

void Dock::sendUnlockDock(char boughtWithRuby) {
    if (!ready) return;
    ready = false;
    send<SendBuildDockOrderBoat>(boughtWithRuby);
}

void Dock::sendUnlockBuiltDone(char withRuby) {
    if (!ready) return;
    send<SendFinishBuildDockOrderBoat>(withRuby);
    ready = false;
}

void Dock::processUnlockBuilt() {
    ready = true;
    repairGoldTaken = 0;
    repairGoldBought = 0;
    buildStart = now();
    state = kBuilding;
    refresh();
}

void Dock::processBuiltDone() {
    if (built) return;
    built = true;
    state = kBuilt;
    if (buildingAnimation && animationMgr) animationMgr->playA(buildingAnimation, "idle3", -1);
    refresh();
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    const int exp = DockBoatConfig::share()->getExpUnlock();
    if (dataMgr) dataMgr->addExp(exp);
    if (effMgr) effMgr->addEffHarvest(screenPosition(), "exp", exp, 0, nullptr, 0);
    if (OrderBoatMgr* mgr = boat(); mgr && dataMgr)
        mgr->sendGetDataOrder(dataMgr->getMyInfo()->getUId(), 1, 0);
    ready = true;
}

void Dock::processRequestRefused(int command) {
    ready = true;
    if (command == 6007) {
        // The gold the player held goes back; gold bought for the repair goes with the refused ruby.
        const int back = repairGoldTaken - repairGoldBought;
        if (back > 0 && dataMgr) dataMgr->addGold(back);
        if (repairGoldBought > 0 && game) game->sendUpdateXu();
        repairGoldTaken = 0;
        repairGoldBought = 0;
    } else if (command == 6008 && !built) {
        // A ruby finish set the state ahead of the answer: the clock decides again.
        setTimeBuildSince(buildStart);
        refresh();
        if (game) game->sendUpdateXu();
    }
}

bool Dock::doBuitDoneUsingRuby() {
    if (!ready) return false;
    sendUnlockBuiltDone(1);
    state = kBuildTimeOver;
    refresh();
    return true;
}

void Dock::onAnimationEvent(int, const char* name) {
    if (name && std::string(name) == "idle3" && buildingAnimation) removeBuildingAnimation();
}

// --- Markers ---

void Dock::visibleArrowFirst() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < DockBoatConfig::share()->getLevelUnlock()) return;
    if (DataUtility::sharedUserDefault()->getBoolForKey(kShowedKey)) return;
    Image* arrow = guiMgr && guiMgr->tutorial ? guiMgr->tutorial->getArrow() : nullptr;
    if (!arrow) return;
    const eng::Point at = screenPosition();
    arrow->setPos(at.x, at.y);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
}

void Dock::invisibleArrowFirst() {
    DataUtility* store = DataUtility::sharedUserDefault();
    if (store->getBoolForKey(kShowedKey)) return;
    store->setBoolForKey(kShowedKey, true);
    store->flush();
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->invisibleArrow();
}

void Dock::visibleIconNotify(bool visible) {
    if (!helpIcon) return;
    if (Game::isMyFarm() || !visible) {
        helpIcon->setVisible(false);
        return;
    }
    helpIcon->setVisible(true);
    helpIcon->stopAllActions();
    helpIcon->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Ease::easeOut(eng::ScaleTo::create(0.6f, 1.0f), 1.0f),
                              eng::Ease::easeIn(eng::ScaleTo::create(0.6f, 0.85f), 1.0f))));
}

void Dock::clean() {
    Model::clean();
    buildStart = -1;
    removeBuildingAnimation();
    if (helpIcon) helpIcon->setVisible(false);
    ready = true;
}
