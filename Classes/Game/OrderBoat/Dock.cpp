/*
 * Runs the dock from locked through building to built, turning taps into requests and replies into
 * state changes. A tap goes through doSelected() to processSelected(), which offers the repair or
 * sends the finish; the replies land in processUnlockBuilt(), processBuiltDone() or
 * processRequestRefused(). ready is the gate shared by both requests: sending closes it, and an
 * applied or refused reply opens it again, so one request is under way at a time. built is
 * separate from state and keeps the finish from being applied twice.
 */
#include "Game/OrderBoat/Dock.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/BaseNPC.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/net/SendBuildDockOrderBoat.h"
#include "Game/OrderBoat/net/SendFinishBuildDockOrderBoat.h"
#include "Game/Orders/NpcOrderMgr.h"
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
#include "Utility/DockBoatConfig.h"

namespace {

constexpr int kPlaneNpc = 7;

OrderBoatMgr* boat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

Dock::Dock(int, const std::string&) : FoundationBuilding(kShowedKey) {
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
    makeHelpIcon();
}

Dock::~Dock() = default;

// --- State ---

void Dock::initDock(long long since) {
    // The state is set before refresh(), and a construction animation left from an earlier state
    // is removed.
    setTimeBuildSince(since);
    removeFoundation();
    refresh();
}

void Dock::setTimeBuildSince(long long since) {
    buildSince = since;
    // A pooled dock may come from a built one: only a built state keeps its finish applied.
    built = since == 0;
    state = stageSince(since);
}

// The locked, building and time-over stages share the first picture; the built one has its own.
void Dock::showStill(int stage) {
    if (stage == kBuilt)
        showPicture("game/dock_boat_2.png", true);
    else
        showPicture("game/dock_boat_1.png", false);
}

bool Dock::isTouched(eng::Touch* touch) {
    return Model::isTouched(touch) || isTouchOnFoundation(touch);
}

// --- Taps ---

void Dock::doSelected(eng::Touch* touch) {
    invisibleArrowFirst();
    Model::doSelected(touch);
    const bool own = Game::isMyFarm();
    OrderBoatMgr* mgr = boat();
    // Visitors may open the crate board of a built dock too, while the next-boat screen is kept
    // for the owner.
    if (state == kBuilt && mgr && guiMgr) {
        if (mgr->hasOrderCurrent()) {
            BaseNPC* plane = game && game->world ? game->world->getNpcById(kPlaneNpc) : nullptr;
            // While the plane moves the tap ends here, without the own-farm step below.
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

// touch is null when this runs again from onDoMissItemListener(), so the level text, which needs a
// screen point, is skipped then.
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
        offerRepair(settings->getPriceUnlock(), paid, "text_not_enough_money_repair_dock",
                    "text_confirm_money_do_repair_dock");
    } else if (state == kBuildTimeOver) {
        sendUnlockBuiltDone(0);
    }
}

void Dock::onDoMissItemListener(std::map<std::string, int> items) {
    if (takeBoughtGold(items)) processSelected(nullptr, 1);
}

void Dock::onDoLassItemListener(std::map<std::string, int>) {
    if (!ready || !dataMgr) return;
    payRepair(DockBoatConfig::share()->getPriceUnlock(), false);
}

// --- Requests and replies ---

void Dock::sendUnlockDock(char boughtWithRuby) {
    if (!ready) return;
    ready = false;
    sendPacket<SendBuildDockOrderBoat>(boughtWithRuby);
    requests.sent(cmd::kBuildDockOrderBoat);
}

void Dock::sendUnlockBuiltDone(char withRuby) {
    if (!ready) return;
    sendPacket<SendFinishBuildDockOrderBoat>(withRuby);
    requests.sent(cmd::kFinishBuildDockOrderBoat);
    ready = false;
}

void Dock::processUnlockBuilt() {
    ready = true;
    settleRepair();
    // The timer starts from the time the reply is handled.
    buildSince = GameClock::now();
    state = kBuilding;
    refresh();
}

void Dock::processBuiltDone() {
    // A repeated finish answer would otherwise pay the experience again.
    if (built) return;
    built = true;
    finishBuild(DockBoatConfig::share()->getExpUnlock());
    if (OrderBoatMgr* mgr = boat(); mgr && dataMgr)
        mgr->sendGetDataOrder(dataMgr->getMyInfo()->getUId(), 1, 0);
    ready = true;
}

void Dock::processRequestRefused(int command) {
    ready = true;
    // A refused repair needs no change of state here, because processUnlockBuilt(), which starts
    // the building stage, did not run for it.
    if (command == cmd::kBuildDockOrderBoat) {
        refundRepair();
    } else if (command == cmd::kFinishBuildDockOrderBoat && !built) {
        // A ruby finish set the state ahead of the answer: the clock decides again.
        setTimeBuildSince(buildSince);
        refresh();
        askBalance(Balance::ruby);
    }
}

bool Dock::doBuitDoneUsingRuby() {
    if (!ready) return false;
    sendUnlockBuiltDone(1);
    // Set ahead of the answer; a tap in the meantime cannot send a second finish, since ready is
    // already false.
    state = kBuildTimeOver;
    refresh();
    return true;
}

void Dock::onAnimationEvent(int, const char* name) {
    // name is tested first because building a std::string from null is undefined.
    if (name && std::string(name) == "idle3" && foundation) removeFoundation();
}

// --- Markers ---

void Dock::visibleArrowFirst() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < DockBoatConfig::share()->getLevelUnlock()) return;
    showArrowFirst();
}

// A picture box at (-50, -80) of 100 by 60 has its middle at (0, -50), so a dock at (300, 200)
// gets its arrow at (300, 150). Without a sized picture the dock's own point serves.
eng::Point Dock::arrowSpot() const {
    const eng::Node* picture = getImageModel();
    const eng::Rect box = picture ? picture->getBoundingBox() : eng::Rect();
    if (box.size.width <= 0 || box.size.height <= 0) return getPosition();
    return getPosition() + eng::Point(box.getMidX(), box.getMidY());
}

void Dock::clean() {
    FoundationBuilding::clean();
    // A dock cleaned while an answer was pending would otherwise refuse requests.
    ready = true;
}
