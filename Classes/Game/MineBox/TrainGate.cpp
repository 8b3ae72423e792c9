#include "Game/MineBox/TrainGate.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/BaseNPC.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/GuiMineMapNext.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/SendFinishBuildTrainGate.h"
#include "Game/MineBox/SendUnlockTrainGate.h"
#include "Game/MineBox/TrainConfig.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"
#include "engine/action/Ease.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

namespace {

constexpr int kTrainNpc = 10;

template <class Request>
void send(bool flag) {
    Request request;
    request.putData(flag);
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

long long now() {
    return game ? game->getCurrentTime() : 0;
}

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

MineMapWorld* mineWorld() {
    return game ? game->mineMapWorld : nullptr;
}

}  // namespace

TrainGate::TrainGate(int, const std::string&) {
    Model::init(modelCode(ModelKind::TrainGate), "train");
    setPicture("game/tauhoa.png", eng::Point(0.392f, 0.8f));
    setArea(eng::Size(3, 3));
    const eng::Point tile(-31.5f, 6);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
    updateVertexZ();
    buildDuration = TrainConfig::share()->getTimeUnlock();
    state = kRuined;
    helpIcon = ZSprite::create("game/help_order_boat_notify.png");
    if (helpIcon) {
        addChild(helpIcon, 3);
        helpIcon->setAnchorPoint(eng::Point(0.5f, 0));
        helpIcon->setPosition(eng::Point(0, -0.8f * helpIcon->getContentSize().height));
        helpIcon->setVisible(false);
    }
}

TrainGate::~TrainGate() = default;

void TrainGate::setPicture(const char* frame, const eng::Point& anchor) {
    setImageAnchor(anchor);
    setImage(frame);
}

eng::Point TrainGate::screenPosition() const {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    return map ? map->locationToScreen(getPosition()) : getPosition();
}

// --- State ---

void TrainGate::initDock(long since) {
    setTimeBuildSince(since);
    removeFoundation();
    refresh();
}

void TrainGate::setTimeBuildSince(long since) {
    timeBuildSince = static_cast<int>(since);
    // A pooled gate may come from a repaired one: only a repaired state keeps the finish applied.
    finished = since == 0;
    if (since < 0) {
        state = kRuined;
    } else if (since == 0) {
        state = kRepaired;
    } else {
        state = since + buildDuration < now() ? kRepairTimeOver : kRepairing;
    }
}

void TrainGate::removeFoundation() {
    if (!foundation) return;
    foundation->removeFromParent();
    foundation = nullptr;
}

void TrainGate::makeFoundation(bool listen) {
    if (!foundation && animationMgr) {
        foundation = animationMgr->createAnimationA("foundation_" + getTypeId(), true);
        if (foundation) addChild(foundation);
    }
    if (foundation && listen) foundation->setAnimationListener(this);
}

void TrainGate::refresh() {
    if (image) image->setVisible(false);
    switch (state) {
        case kRuined:
            setPicture("game/tauhoa.png", eng::Point(0.392f, 0.66f));
            removeFoundation();
            break;
        case kRepairing:
            makeFoundation(false);
            if (foundation && animationMgr) animationMgr->playA(foundation, "idle1", -1);
            break;
        case kRepaired:
            setPicture("game/gatau.png", eng::Point(0.485f, 0.879f));
            removeFoundation();
            break;
        case kRepairTimeOver:
            makeFoundation(true);
            if (foundation && animationMgr) animationMgr->playA(foundation, "idle2", -1);
            break;
        default:
            break;
    }
}

void TrainGate::updateTime(float) {
    if (state != kRepairing || timeBuildSince + buildDuration >= now()) return;
    state = kRepairTimeOver;
    refresh();
}

bool TrainGate::isTouched(eng::Touch* touch) {
    if (Model::isTouched(touch)) return true;
    if (!touch || !foundation || !foundation->isVisible() || !isVisible()) return false;
    GameWorld* world = GameWorld::current();
    if (!world || !world->getMapLayer()) return false;
    const eng::Point location = world->getMapLayer()->screenToLocation(screenPointOf(touch));
    return foundation->isTouch(location - getPosition());
}

// --- Taps ---

void TrainGate::doSelected(eng::Touch* touch) {
    if (effMgr && effMgr->platEffComingSoonSea(this)) return;
    invisibleArrowFirst();
    Model::doSelected(touch);
    const bool own = Game::isMyFarm();
    MineMapWorld* mine = mineWorld();
    GuiMineMapNext* next = guiMgr ? guiMgr->mineMapNext : nullptr;
    if (state == kRepaired && mine) {
        if (mine->hasMineMapCurrent()) {
            BaseNPC* train = game && game->world ? game->world->getNpcById(kTrainNpc) : nullptr;
            if (!(train && train->isMoving()) && next) next->show();
            return;
        }
        if (own && mine->hasMineMapNext() && next) {
            next->refresh();
            next->show();
        }
    }
    if (own) processSelected(touch, false);
}

void TrainGate::processSelected(eng::Touch* touch, bool boughtWithRuby) {
    if (!dataMgr) return;
    TrainConfig* settings = TrainConfig::share();
    const int unlockLevel = settings->getLevelUnlock();
    if (dataMgr->getMyInfo()->getLevel() < unlockLevel) {
        if (touch && effMgr)
            effMgr->addEffText(screenPointOf(touch),
                               localized("text_need_level_unlock_train") + " " +
                                   Utility::convertIntLongToString(unlockLevel),
                               1);
        return;
    }
    if (!ready) return;
    if (state == kRuined) {
        const int price = settings->getPriceUnlock();
        GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
        if (dataMgr->getMyInfo()->getGold() < price) {
            if (!dialog) return;
            dialog->initWithItem("gold", price);
            dialog->setTextDetail(localized("text_not_enough_money_repair_train_gate"));
            dialog->setEventMissItemListener(this);
        } else if (boughtWithRuby) {
            payRepair(true);
        } else if (dialog) {
            dialog->initWithDataItemConfirm("gold", price);
            dialog->setTextDetail(localized("text_confirm_money_do_repair_train"));
            dialog->setEventMissItemListener(this);
        }
    } else if (state == kRepairTimeOver) {
        sendUnlockBuiltDone(false);
    }
}

void TrainGate::payRepair(bool boughtWithRuby) {
    const int price = TrainConfig::share()->getPriceUnlock();
    sendUnlockTrain(boughtWithRuby);
    repairGoldTaken = price;
    if (!boughtWithRuby) repairGoldBought = 0;
    dataMgr->addGold(-price);
    if (effMgr) effMgr->addEffUseItem(screenPosition(), "gold", -price, 0, 1);
}

void TrainGate::onDoMissItemListener(std::map<std::string, int> items) {
    auto gold = items.find("gold");
    if (gold == items.end()) return;
    repairGoldBought = gold->second;
    processSelected(nullptr, true);
}

void TrainGate::onDoLassItemListener(std::map<std::string, int>) {
    if (!ready || !dataMgr) return;
    payRepair(false);
}

// --- Requests and replies ---

void TrainGate::sendUnlockTrain(bool boughtWithRuby) {
    if (!ready) return;
    ready = false;
    send<SendUnlockTrainGate>(boughtWithRuby);
}

void TrainGate::sendUnlockBuiltDone(bool withRuby) {
    if (!ready) return;
    ready = false;
    send<SendFinishBuildTrainGate>(withRuby);
}

void TrainGate::processUnlockBuilt() {
    ready = true;
    repairGoldTaken = 0;
    repairGoldBought = 0;
    timeBuildSince = static_cast<int>(now());
    state = kRepairing;
    refresh();
}

void TrainGate::processBuiltDone() {
    if (finished) return;
    finished = true;
    state = kRepaired;
    if (foundation && animationMgr) animationMgr->playA(foundation, "idle3", -1);
    refresh();
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    const int exp = TrainConfig::share()->getExpUnlock();
    if (dataMgr) dataMgr->addExp(exp);
    if (effMgr) effMgr->addEffHarvest(screenPosition(), "exp", exp, 0, nullptr, 0);
    if (MineMapWorld* mine = mineWorld()) mine->sendGetDataMineMap(false, true);
    ready = true;
}

void TrainGate::processRequestRefused(int command) {
    ready = true;
    if (command == 7008) {
        // The gold the player held goes back; gold bought for the repair goes with the refused ruby.
        const int back = repairGoldTaken - repairGoldBought;
        if (back > 0 && dataMgr) dataMgr->addGold(back);
        if (repairGoldBought > 0 && game) game->sendUpdateXu();
        repairGoldTaken = 0;
        repairGoldBought = 0;
    } else if (command == 7009 && !finished) {
        // A ruby finish set the state ahead of the answer: the clock decides again.
        setTimeBuildSince(timeBuildSince);
        refresh();
        if (game) game->sendUpdateXu();
    }
}

bool TrainGate::doBuitDoneUsingRuby() {
    if (!ready) return false;
    sendUnlockBuiltDone(true);
    state = kRepairTimeOver;
    refresh();
    return true;
}

void TrainGate::onAnimationEvent(int, const char* name) {
    if (!name || std::string(name) != "idle3" || !foundation) return;
    // Reported from inside the foundation's own update: it goes at the end of the frame.
    foundation->retain();
    foundation->autorelease();
    removeFoundation();
}

// --- Markers ---

void TrainGate::visibleArrowFirst() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < TrainConfig::share()->getLevelUnlock()) return;
    if (DataUtility::sharedUserDefault()->getBoolForKey(kShowedKey)) return;
    Image* arrow = guiMgr && guiMgr->tutorial ? guiMgr->tutorial->getArrow() : nullptr;
    if (!arrow) return;
    const eng::Point at = screenPosition();
    arrow->setPos(at.x, at.y);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
}

void TrainGate::invisibleArrowFirst() {
    DataUtility* store = DataUtility::sharedUserDefault();
    if (store->getBoolForKey(kShowedKey)) return;
    store->setBoolForKey(kShowedKey, true);
    store->flush();
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->invisibleArrow();
}

void TrainGate::visibleIconNotify(bool show) {
    if (!helpIcon) return;
    if (Game::isMyFarm() || !show) {
        helpIcon->setVisible(false);
        return;
    }
    helpIcon->setVisible(true);
    helpIcon->stopAllActions();
    helpIcon->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Ease::easeOut(eng::ScaleTo::create(0.6f, 1.0f), 1.0f),
                              eng::Ease::easeIn(eng::ScaleTo::create(0.6f, 0.85f), 1.0f))));
}

void TrainGate::clean() {
    Model::clean();
    timeBuildSince = -1;
    removeFoundation();
    if (helpIcon) helpIcon->setVisible(false);
    ready = true;
}
