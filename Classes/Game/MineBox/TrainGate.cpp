/*
 * Takes a gate from ruined through repairing and time over to repaired, driven by taps, server
 * answers and the start time in buildSince. A tap goes from doSelected() to processSelected(),
 * which offers the repair or asks for the finish. Both sends clear ready, and the handling of the
 * answer sets it again, so one request is out at a time. The unlock changes the stage only when
 * accepted, while a ruby finish changes it ahead of the answer.
 */
#include "Game/MineBox/TrainGate.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/BaseNPC.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/GuiMineMapNext.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainConfig.h"
#include "Game/MineBox/net/SendFinishBuildTrainGate.h"
#include "Game/MineBox/net/SendUnlockTrainGate.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"

namespace {

constexpr int kTrainNpc = 10;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

MineMapWorld* mineWorld() {
    return game ? game->mineMapWorld : nullptr;
}

}  // namespace

TrainGate::TrainGate(int, const std::string&) : FoundationBuilding(kShowedKey) {
    Model::init(modelCode(ModelKind::TrainGate), "train");
    setPicture("game/tauhoa.png", eng::Point(0.392f, 0.8f));
    setArea(eng::Size(3, 3));
    const eng::Point tile(-31.5f, 6);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
    updateVertexZ();
    // Read when the gate is constructed, so the train table must be loaded by then, or this is 0.
    buildDuration = TrainConfig::share()->getTimeUnlock();
    state = kRuined;
    makeHelpIcon();
}

TrainGate::~TrainGate() = default;

// --- State ---

void TrainGate::initDock(long since) {
    setTimeBuildSince(since);
    removeFoundation();
    refresh();
}

void TrainGate::setTimeBuildSince(long since) {
    buildSince = static_cast<int>(since);
    // A pooled gate may come from a repaired one: only a repaired state keeps the finish applied.
    finished = since == 0;
    state = stageSince(since);
}

void TrainGate::showStill(int stage) {
    if (stage == kRepaired)
        showPicture("game/gatau.png", true);
    else
        showPicture("game/tauhoa.png", false);
}

bool TrainGate::isTouched(eng::Touch* touch) {
    return Model::isTouched(touch) || isTouchOnFoundation(touch);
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
            // While the train is rolling no screen opens, and the return below still keeps the tap
            // from reaching processSelected().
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
        // The notice is placed at the touch, so the call from onDoMissItemListener(), which has
        // none, ends silently. Level 39 stops here; level 40 goes on.
        if (touch && effMgr)
            effMgr->addEffText(screenPointOf(touch),
                               localized("text_need_level_unlock_train") + " " +
                                   Utility::convertIntLongToString(unlockLevel),
                               1);
        return;
    }
    if (!ready) return;
    if (state == kRuined) {
        offerRepair(settings->getPriceUnlock(), boughtWithRuby, "text_not_enough_money_repair_train_gate",
                    "text_confirm_money_do_repair_train");
    } else if (state == kRepairTimeOver) {
        sendUnlockBuiltDone(false);
    }
}

void TrainGate::onDoMissItemListener(std::map<std::string, int> items) {
    // Bought gold resumes the repair without a new tap, so there is no touch to pass.
    if (takeBoughtGold(items)) processSelected(nullptr, true);
}

void TrainGate::onDoLassItemListener(std::map<std::string, int>) {
    if (!ready || !dataMgr) return;
    payRepair(TrainConfig::share()->getPriceUnlock(), false);
}

// --- Requests and replies ---

void TrainGate::sendUnlockTrain(bool boughtWithRuby) {
    if (!ready) return;
    // Cleared before the send, so further taps are dropped until an answer or clean() sets it
    // again.
    ready = false;
    sendPacket<SendUnlockTrainGate>(boughtWithRuby);
    requests.sent(cmd::kUnlockTrainGate);
}

void TrainGate::sendUnlockBuiltDone(bool withRuby) {
    if (!ready) return;
    ready = false;
    sendPacket<SendFinishBuildTrainGate>(withRuby);
    requests.sent(cmd::kFinishBuildTrainGate);
}

void TrainGate::processUnlockBuilt() {
    ready = true;
    settleRepair();
    // The repair counts from the moment this answer is handled, not from a time carried in the
    // answer.
    buildSince = static_cast<int>(GameClock::now());
    state = kRepairing;
    refresh();
}

void TrainGate::processBuiltDone() {
    // A repeated answer stops here, so the experience and the request for mine data come once per
    // repair.
    if (finished) return;
    finished = true;
    finishBuild(TrainConfig::share()->getExpUnlock());
    if (MineMapWorld* mine = mineWorld()) mine->sendGetDataMineMap(false, true);
    ready = true;
}

void TrainGate::processRequestRefused(int command) {
    ready = true;
    if (command == cmd::kUnlockTrainGate) {
        // The stage needs no change: only an accepted unlock starts the repair, so the gate is
        // still ruined.
        refundRepair();
    } else if (command == cmd::kFinishBuildTrainGate && !finished) {
        // A ruby finish set the state ahead of the answer: the clock decides again.
        setTimeBuildSince(buildSince);
        refresh();
        // The refused finish may have been a ruby one, whose price the client has already taken
        // off, so the balance is asked for again.
        askBalance(Balance::ruby);
    }
}

bool TrainGate::doBuitDoneUsingRuby() {
    if (!ready) return false;
    sendUnlockBuiltDone(true);
    // Shown as over before the server answers; ready is already false, so a tap in this stage
    // cannot send a second finish.
    state = kRepairTimeOver;
    refresh();
    return true;
}

void TrainGate::onAnimationEvent(int, const char* name) {
    // The null test comes first because constructing a std::string from null is undefined
    // behaviour.
    if (!name || std::string(name) != "idle3" || !foundation) return;
    // Reported from inside the foundation's own update: it goes at the end of the frame.
    foundation->retain();
    foundation->autorelease();
    removeFoundation();
}

// --- Markers ---

void TrainGate::visibleArrowFirst() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < TrainConfig::share()->getLevelUnlock()) return;
    showArrowFirst();
}

void TrainGate::clean() {
    FoundationBuilding::clean();
    // A gate cleaned while a request was out would otherwise refuse every send when it is used
    // again.
    ready = true;
}
