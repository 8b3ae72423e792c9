/*
 * Runs the dock through its repair, passes boat and lobster work to BoatFishing and the current
 * LobsterPool, and turns taps and server replies into changes on the map. A tap sends a request,
 * raises requestPending and records the command in refunds. onListenerNetwork later matches the
 * reply against that record, undoes a refused request through refuse(), or hands an accepted one
 * to its process method. The dock's state is derived from buildTime, so code that changes
 * buildTime calls refrehStateDock() before it redraws the building. Sending without a hold in
 * refunds makes the answer count as unasked, and it is dropped.
 */
#include "Game/Fishing/FishingObject.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextFishingBoat.h"
#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingHouseModel.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Fishing/GUINetFish.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Fishing/net/ReceiveBuildBoatFishing.h"
#include "Game/Fishing/net/ReceiveGetBoatOutputData.h"
#include "Game/Fishing/net/ReceiveGetDataFishing.h"
#include "Game/Fishing/net/ReceiveHarvestLobsterPool.h"
#include "Game/Fishing/net/ReceiveQuickProduceLobsterPool.h"
#include "Game/Fishing/net/ReceiveSailInFishing.h"
#include "Game/Fishing/net/ReceiveSailOut.h"
#include "Game/Fishing/net/ReceiveUpgradeLopsterPool.h"
#include "Game/Fishing/net/SendFinishFishTent.h"
#include "Game/Fishing/net/SendGetFishingData.h"
#include "Game/Fishing/net/SendQuickBuildFishTent.h"
#include "Game/Fishing/net/SendUnlockFishTent.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/touch/Touch.h"

// Null until the first share() and again after destroy(), so a later share() builds and registers
// a fresh controller.
FishingObject* FishingObject::instance = nullptr;

namespace {
constexpr const char* kDockId = "fishing_house";
constexpr const char* kLobsterMachineId = "lobster_machine";
// The achievement that counts the machines bought in the shop.
constexpr int kAchievementMachines = 14;

// Null while there is no game, so callers test the result before they touch the map.
GameWorld* worldOf() {
    return game ? game->world : nullptr;
}

// Null without a world or when the map holds no dock; the dynamic_cast used on the result
// elsewhere passes that null on, so one test covers both a missing dock and a wrong type.
Model* dockBuilding() {
    GameWorld* world = worldOf();
    return world ? world->getModelByType(ModelKind::FishingHouse, kDockId) : nullptr;
}

void floatText(const eng::Point& at, const char* key, int layer) {
    if (effMgr) effMgr->addEffText(at, CCLocalizedString(key, key), layer);
}

// Reads a reply whole (::readReply); a body that ends early is dropped instead of being applied half
// read.
template <typename Reply>
std::unique_ptr<Reply> readReply(int, const char* payload, int length) {
    auto reply = std::make_unique<Reply>(payload, length);
    // The leading :: picks the global function. Without it the name would find this template
    // first, which hides the global one inside the namespace.
    if (!::readReply(*reply, ReplyBody::whole)) return nullptr;
    return reply;
}

}  // namespace

// lobsterPool starts on the controller's own pool and is not null from here on, which is why the
// methods below use it without a test.
FishingObject::FishingObject()
    : ownPool(std::make_unique<LobsterPool>()), boats(std::make_unique<BoatFishing>()) {
    lobsterPool = ownPool.get();
}

// Unregisters first, so that the client listener keeps no pointer to a deleted controller. The
// body also has to stand in this source file: the header only forward-declares LobsterPool and
// BoatFishing, and unique_ptr needs the complete types to delete them.
FishingObject::~FishingObject() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
}

FishingObject* FishingObject::share() {
    if (!instance) {
        // The pointer is set before init() runs, so a share() call made during init() returns this
        // object instead of building a second one.
        instance = new FishingObject();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

// Deletes the object the call runs on when called through the shared instance, so nothing after
// the delete may use a member; only the static pointer is reset.
void FishingObject::destroy() {
    delete instance;
    instance = nullptr;
}

void FishingObject::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
    dockState = 1;
    requestPending = false;
}

// The pool passed in stays owned by the caller and must outlive its use here. ownPool is kept
// alongside it, so passing null can switch back at once.
void FishingObject::setLobsterPool(LobsterPool* pool) {
    lobsterPool = pool ? pool : ownPool.get();
}

void FishingObject::clean() {
    lobsterPool->clean();
    boats->clean();
}

void FishingObject::doGetFishingData() {
    sendFishingData();
}

void FishingObject::sendFishingData() {
    sendPacket<SendGetFishingData>();
    // There is nothing to give back for a data request, but the empty hold is what lets
    // onListenerNetwork accept the answer. requestPending is left alone, so loading does not block
    // taps.
    refunds.hold(cmd::kGetFishingData, RefundBook::Items{});
}

// Nothing advances while the farm shown is not the player's own. The dock moves from 2 to 4 here,
// without a server reply, once its repair time has passed.
void FishingObject::updateTime(float dt) {
    if (!Game::isMyFarm()) return;
    boats->updateTime(dt);
    lobsterPool->updateTime(dt);
    // The comparison is strict: with a start of 1000 and a repair time of 600, the repair still
    // runs at 1600 and is over at 1601. refrehStateDock() and endRepairTime() rely on the same
    // boundary.
    if (dockState == 2 && buildTime + FishingConfig::share()->getTimeUnlockFishing() < GameClock::now()) {
        dockState = 4;
        refreshDockBuilding();
    }
}

// Settles the held request with the reply's error. When settle() reports a refusal, the switch
// undoes what the request changed beyond its held items; commands without a case need nothing more
// than that. A false result sends the caller on to the normal handling of the reply.
bool FishingObject::refuse(int command, int error) {
    if (!refunds.isHolding(command)) return false;
    if (!refunds.settle(command, error)) return false;
    switch (command) {
        case cmd::kFinishFishTent:
            // The dock stays finished but not built: the bonus and the first boat come with the
            // finish the server takes, after another tap.
            eng::log("dock finish refused (error %d)", error);
            break;
        case cmd::kHarvestLobster:
            // The lobster stays ready in its slot.
            lobsterPool->takeHarvestAsked();
            break;
        case cmd::kQuickProduceLobster:
            lobsterPool->takeQuickProduceAsked();
            break;
        case cmd::kSailInFishing:
        case cmd::kSailOutFishing:
            boats->undoRefused(command);
            break;
        case cmd::kQuickBuildFishTent:
            // The repair runs on as before the speed-up.
            buildTime = buildTimeBeforeQuickFinish;
            // The state is worked out again rather than set to 2, because the original repair time
            // may have run out while the request was in flight; the dock then goes to 4.
            refrehStateDock();
            refreshDockBuilding();
            break;
        case cmd::kBuildLobster:
            // The machine the shop placed for the refused build leaves the map, and the machines'
            // achievement it counted goes with it.
            if (GameWorld* world = worldOf())
                if (Model* machine = world->getModelByType(ModelKind::LobsterMachine, kLobsterMachineId))
                    world->removeModel(machine);
            AchivementMgr::getInstance()->withdrawAchivement(kAchievementMachines, 1, -1);
            break;
        default:
            break;
    }
    return true;
}

namespace {
// A command added here also needs a case in onListenerNetwork and a hold in refunds at the place
// that sends it; without the hold its reply is dropped before it reaches the switch.
const ListenedCommands& kListened = ListenedCommands::declare(
    "FishingObject", ReplySocket::game,
    {cmd::kGetFishingData, cmd::kUnlockFishTent, cmd::kFinishFishTent, cmd::kBuildBoatFishing,
     cmd::kSailOutFishing, cmd::kSailInFishing, cmd::kUpgradeLobsterPool, cmd::kQuickBuildFishTent,
     cmd::kQuickSailIn, cmd::kGetBoatOutputData, cmd::kBuildLobster, cmd::kQuickBuildLobster,
     cmd::kFinishBuildLobster, cmd::kQuickProduceLobster, cmd::kHarvestLobster});
}  // namespace

const ListenedCommands& FishingObject::listenedCommands() const {
    return kListened;
}

// Goes through fixed steps: ignore foreign commands, drop answers to no request, undo refusals,
// then dispatch by command. The error is read from the raw payload before a reply class parses the
// body, so a refusal never reaches the process methods.
bool FishingObject::onListenerNetwork(int command, const char* payload, int length) {
    if (!kListened.takes(command)) return false;
    const int error = RefundBook::errorOf(payload, length);
    // Every request is kept until its answer: an answer to none would build, upgrade, harvest, pay or
    // set what was never asked.
    if (!refunds.isHolding(command)) {
        eng::log("fishing reply %d answers no request, dropped", command);
        // Leaves requestPending as it is, since an answer to nothing must not release the lock of
        // a different request still in flight.
        return true;
    }
    if (refuse(command, error)) {
        requestPending = false;
        return true;
    }
    switch (command) {
        case cmd::kGetFishingData:
            if (auto r = readReply<ReceiveGetDataFishing>(command, payload, length))
                processGetDataFishing(r.get());
            break;
        case cmd::kUnlockFishTent:
            processUnlockDockFishing();
            break;
        case cmd::kFinishFishTent:
            processFinishBuiltDockFishing();
            break;
        case cmd::kBuildBoatFishing:
            if (auto r = readReply<ReceiveBuildBoatFishing>(command, payload, length))
                boats->processBuildBoat(r.get());
            break;
        case cmd::kSailOutFishing:
            if (auto r = readReply<ReceiveSailOut>(command, payload, length))
                boats->processSailOut(r->index, r->tool);
            break;
        case cmd::kSailInFishing:
            if (auto r = readReply<ReceiveSailInFishing>(command, payload, length))
                boats->processSailIn(r.get());
            break;
        case cmd::kUpgradeLobsterPool:
            if (auto r = readReply<ReceiveUpgradeLopsterPool>(command, payload, length))
                lobsterPool->processUpgrade(r->level);
            break;
        case cmd::kQuickBuildFishTent:
            processQuickBuiltDockFishing();
            break;
        case cmd::kQuickSailIn:
            if (auto r = readReply<ReceiveGetBoatOutputData>(command, payload, length))
                boats->processQuickSailIn(r.get());
            break;
        case cmd::kGetBoatOutputData:
            if (auto r = readReply<ReceiveGetBoatOutputData>(command, payload, length))
                boats->processGetOutputDataFishing(r.get());
            break;
        case cmd::kBuildLobster:
            // Cleared before processBuild() runs, unlike in the other cases, so code reached from
            // there already finds no request pending.
            requestPending = false;
            lobsterPool->processBuild();
            break;
        case cmd::kQuickBuildLobster:
            lobsterPool->processQuickBuild();
            break;
        case cmd::kFinishBuildLobster:
            lobsterPool->processFinishBuild();
            break;
        case cmd::kQuickProduceLobster: {
            // The lobster finished is the one asked for, whatever slot the answer names.
            const int asked = lobsterPool->takeQuickProduceAsked();
            if (auto r = readReply<ReceiveQuickProduceLobsterPool>(command, payload, length)) {
                if (r->slot != asked)
                    eng::log("lobster speed-up answer names slot %d for %d asked", r->slot, asked);
                lobsterPool->processQuickProduce(asked);
            }
            break;
        }
        case cmd::kHarvestLobster: {
            // The lobster harvested is the one asked for, whatever slot the answer names.
            const int asked = lobsterPool->takeHarvestAsked();
            if (auto r = readReply<ReceiveHarvestLobsterPool>(command, payload, length)) {
                if (r->slot != asked)
                    eng::log("lobster harvest answer names slot %d for %d asked", r->slot, asked);
                lobsterPool->processHarvest(asked);
            }
            break;
        }
        default:
            return false;
    }
    // Also reached when a body was dropped as incomplete. Otherwise one bad reply would leave the
    // dock, the boats and the machine deaf to taps.
    requestPending = false;
    return true;
}

// Does not hold the command in refunds itself; payRepair() does so right after the call, together
// with the gold.
void FishingObject::sendUnlockDockFishing(bool bought) {
    requestPending = true;
    sendPacket<SendUnlockFishTent>(bought);
}

void FishingObject::sendFinishBuiltDockFishing() {
    requestPending = true;
    sendPacket<SendFinishFishTent>();
    // Finishing costs nothing, so the hold is empty and serves to match the answer to this
    // request.
    refunds.hold(cmd::kFinishFishTent, RefundBook::Items{});
}

// The caller must already hold the command in refunds, as doQuickFinishDockFishing() does. If it
// does not, the reply is dropped and requestPending stays raised.
void FishingObject::sendQuickBuiltDockFishing() {
    requestPending = true;
    sendPacket<SendQuickBuildFishTent>();
}

// The level is checked before the state, so a player below the required level gets the level text
// whatever the dock's state. A dock under repair (2) falls to the default and does nothing here.
void FishingObject::doSelectedFishingHouse(eng::Touch* touch) {
    if (!Game::isMyFarm() || requestPending || !dataMgr) return;
    const int required = FishingConfig::share()->getLevelUnlock();
    if (dataMgr->getMyInfo()->getLevel() < required) {
        if (touch && effMgr)
            effMgr->addEffText(touch->getLocation(),
                               CCLocalizedString("text_unlock_dock_fishing", "text_unlock_dock_fishing") +
                                   " " + std::to_string(required),
                               1);
        return;
    }
    switch (dockState) {
        case 1:
            doUnlockDockFishing(false);
            break;
        case 3:
            if (touch) floatText(touch->getLocation(), "text_guide_dock_fishing", 1);
            break;
        case 4:
            sendFinishBuiltDockFishing();
            break;
        default:
            break;
    }
}

// Sends the request, takes the gold locally at once and holds it for a refusal. Both callers have
// checked dataMgr, which is used here without a test.
void FishingObject::payRepair(int price, bool bought) {
    sendUnlockDockFishing(bought);
    dataMgr->addGold(-price);
    // Gold bought for it goes back with the refused purchase, and its ruby comes back.
    refunds.holdBought(cmd::kUnlockFishTent, "gold", price);
    GameWorld* world = worldOf();
    Model* dock = dockBuilding();
    // The payment is complete by now; a missing dock, map or effect manager skips just the
    // floating gold figure.
    if (!dock || !effMgr || !world || !world->getMapLayer()) return;
    effMgr->addEffUseItem(world->getMapLayer()->locationToScreen(dock->getPosition()), "gold", -price, 0, 1);
}

// Called with false for a tap and with true after the missing-gold dialog. Too little gold opens
// that dialog in both cases, so a purchase that still falls short asks again instead of paying.
// With enough gold, a tap asks for confirmation first, while a purchase goes straight to
// payRepair().
void FishingObject::doUnlockDockFishing(bool bought) {
    if (!dataMgr) return;
    const int price = FishingConfig::share()->getGoldUnlockFishing();
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (dataMgr->getMyInfo()->getGold() < price) {
        if (!dialog) return;
        dialog->initWithItem("gold", price);
        dialog->setTextDetail(CCLocalizedString("text_not_enough_money_repair_fishing_dock",
                                                "text_not_enough_money_repair_fishing_dock"));
        // The dialog is shared through guiMgr, so this controller registers as its listener each
        // time it fills it.
        dialog->setEventMissItemListener(this);
    } else if (bought) {
        payRepair(price, true);
    } else if (dialog) {
        dialog->initWithDataItemConfirm("gold", price);
        dialog->setTextDetail(CCLocalizedString("text_confirm_money_do_repair_fishing_dock",
                                                "text_confirm_money_do_repair_fishing_dock"));
        dialog->setEventMissItemListener(this);
    }
}

// Goes back through the gold check rather than paying directly, so the price is compared with the
// gold the player has now.
void FishingObject::onDoMissItemListener(std::map<std::string, int>) {
    doUnlockDockFishing(true);
}

// Pays without another gold check; doUnlockDockFishing() made it before it opened the
// confirmation.
void FishingObject::onDoLassItemListener(std::map<std::string, int>) {
    if (dataMgr) payRepair(FishingConfig::share()->getGoldUnlockFishing(), false);
}

// Shows the repair as over without waiting for the server. False means another request is in
// flight and nothing was changed.
bool FishingObject::doQuickFinishDockFishing() {
    if (requestPending) return false;
    // The price depends on buildTime, so it has to be worked out before endRepairTime() moves the
    // start back. For the same reason the old start is saved before that call, for refuse() to
    // restore.
    refunds.hold(cmd::kQuickBuildFishTent, "ruby", quickFinishPrice());
    buildTimeBeforeQuickFinish = buildTime;
    sendQuickBuiltDockFishing();
    endRepairTime();
    return true;
}

// Scales the base price by the time already spent. With a start of 1000, a repair time of 600 and
// a clock of 1200, the total passed on is 600 and the elapsed time 200. Without config the base is
// 0.
int FishingObject::quickFinishPrice() const {
    const long total = FishingConfig::share()->getTimeUnlockFishing();
    const int base =
        config ? config->calculateGemFromTimeOfModel(modelCode(ModelKind::FishingHouse), kDockId, 0) : 0;
    return Utility::getRubiWithTime(base, total, static_cast<long>(GameClock::now() - buildTime));
}

void FishingObject::doFinishBuiltDockFishing() {
    sendFinishBuiltDockFishing();
    buildTime = 0;
}

// The repair starts at the moment the reply arrives on this client, not when the player tapped.
// The positive start moves the dock from 1 to 2.
void FishingObject::processUnlockDockFishing() {
    requestPending = false;
    buildTime = static_cast<long>(GameClock::now());
    refrehStateDock();
    refreshDockBuilding();
}

// Sets the start again from the current clock, which gives state 4 as the request already did. The
// dock still needs a tap to send the finish.
void FishingObject::processQuickBuiltDockFishing() {
    requestPending = false;
    endRepairTime();
}

void FishingObject::endRepairTime() {
    // The extra 1 gets past the strict comparison in refrehStateDock(). With a clock of 5000 and a
    // repair time of 600 the start becomes 4399, and 4399 + 600 = 4999 is below 5000, so the state
    // is 4. A start of 4400 would give 5000, and the dock would stay in 2.
    buildTime = static_cast<long>(GameClock::now() - FishingConfig::share()->getTimeUnlockFishing() - 1);
    refrehStateDock();
    refreshDockBuilding();
}

// The zero start makes the dock state 3 before the berths are shown. The first boat is added last,
// by addBonusFinishBuild(), which therefore refreshes berth 1 a second time.
void FishingObject::processFinishBuiltDockFishing() {
    requestPending = false;
    buildTime = 0;
    refrehStateDock();
    if (GameWorld* world = worldOf())
        for (const auto& entry : world->getFishingModels()) {
            entry.second->refresh();
            entry.second->setVisible(true);
        }
    if (auto* house = dynamic_cast<FishingHouseModel*>(dockBuilding())) house->doBuiltFinish();
    addBonusFinishBuild();
}

// Fills the dock, boats and pool from the reply first and redraws the models afterwards, because
// the berths and the machine show what those records hold. Refreshing earlier would draw the old
// data.
void FishingObject::processGetDataFishing(ReceiveGetDataFishing* reply) {
    buildTime = reply->dockBuildTime;
    refrehStateDock();
    boats->initBoat(reply->boats);
    lobsterPool->init(reply->poolBuildTime, reply->slotStarts, reply->poolLevel, reply->poolX, reply->poolY,
                      reply->poolFlip);
    // Must follow init(), since the pool handed over here has to carry the position and slots from
    // the reply.
    if (lobsterPool->hadLobster() && game) game->initLobsterMachine(lobsterPool);
    if (auto* house = dynamic_cast<FishingHouseModel*>(dockBuilding())) {
        house->visibleArrowFirst();
        house->refresh();
    }
    GameWorld* world = worldOf();
    if (world)
        for (const auto& entry : world->getFishingModels()) {
            entry.second->refresh();
            // Berths can be seen only at a built dock; while it is ruined, under repair or waiting
            // for its finish, they are hidden.
            entry.second->setVisible(dockState == 3);
        }
    boats->doGetOutPutDataInit();
    if (world)
        if (auto* machine = dynamic_cast<LobsterMachine*>(
                world->getModelByType(ModelKind::LobsterMachine, kLobsterMachineId)))
            machine->refresh();
    lobsterPool->refreshAfterInit();
}

// Maps the start time to a state: negative is ruined, zero is built, and a positive value is a
// repair that is running or over. For example, -1 gives 1, 0 gives 3, and a start of 1000 with a
// repair time of 600 gives 2 at 1500 and 4 at 1700.
void FishingObject::refrehStateDock() {
    if (buildTime < 0) {
        dockState = 1;
    } else if (buildTime == 0) {
        dockState = 3;
    } else {
        dockState = buildTime + FishingConfig::share()->getTimeUnlockFishing() < GameClock::now() ? 4 : 2;
    }
}

void FishingObject::refreshDockBuilding() {
    if (auto* house = dynamic_cast<FishingHouseModel*>(dockBuilding())) house->refresh();
}

// Gives the unlock items, flies them out of the dock and puts the first boat in berth 1. Call it
// once per accepted finish, since it does not check whether the bonus was already given.
void FishingObject::addBonusFinishBuild() {
    GameWorld* world = worldOf();
    Model* dock = dockBuilding();
    // Stays at the screen origin when there is no dock or map layer; the items are granted all the
    // same.
    eng::Point origin(0, 0);
    if (dock && world && world->getMapLayer())
        origin = world->getMapLayer()->logicToScreen(dock->getPosLogic());
    for (const auto& [item, count] : FishingConfig::share()->getBonusUnlock()) {
        if (dataMgr) dataMgr->addItemInventory(item, count, false);
        if (effMgr) effMgr->addEffHarvest(origin, item, count, 0, nullptr, 0);
    }
    // The boat record must exist before the berth is refreshed, or the berth would still be drawn
    // empty.
    boats->addNewBoat(1);
    if (FishingModel* first = world ? world->getFishModelByIndex(1) : nullptr) {
        first->refresh();
        first->playStartSubMarine();
    }
}

bool FishingObject::canUnlockDockWithLevel() {
    return dataMgr && dataMgr->getMyInfo()->getLevel() >= FishingConfig::share()->getLevelUnlock();
}

bool FishingObject::checkMoneyUnlockFishing() {
    return dataMgr && dataMgr->getMyInfo()->getGold() >= FishingConfig::share()->getGoldUnlockFishing();
}

// Decides by dock, then boat, then tool: an unbuilt dock shows a text, an empty berth opens the
// price window, and a boat out with a lobster trap asks at once to sail in. Any other boat opens
// the net window, and only when it is done.
void FishingObject::doTochFishingModel(FishingModel* model) {
    if (requestPending || !model) return;
    const int index = model->getIndex();
    if (dockState != 3) {
        GameWorld* world = worldOf();
        if (world && world->getMapLayer())
            floatText(world->getMapLayer()->logicToScreen(model->getPosLogic()),
                      "text_error_not_unlock_dock_fishing", 1);
        return;
    }
    FishBoatObject* boat = boats->getBoatObject(index);
    if (!boat) {
        // An empty berth: the price of a boat there.
        if (guiMgr && guiMgr->expandBoat) guiMgr->expandBoat->show(index);
        return;
    }
    if (FishingConfig::isTrapLobster(boat->getTool())) {
        // The trap branch does not test isDone() here; doSailIn() reports whether a request went
        // out, and that result becomes the lock.
        requestPending = boats->doSailIn(index);
    } else if (boat->isDone() && guiMgr && guiMgr->netFish) {
        guiMgr->netFish->showGui(index);
    }
}

// Sends nothing, so it works while a request is pending. A done boat is left out, because its tap
// is handled by doTochFishingModel().
void FishingObject::doOpenContext(FishingModel* model) {
    FishBoatObject* boat = model ? boats->getBoatObject(model->getIndex()) : nullptr;
    if (!boat || boat->isDone() || !guiMgr) return;
    if (boat->getState() == 1 && guiMgr->contextFishingBoat) {
        guiMgr->contextFishingBoat->show();
        guiMgr->contextFishingBoat->setPosByModel(model);
    } else if (boat->getState() == 2 && guiMgr->contextProgressbar) {
        guiMgr->contextProgressbar->initWithModelAction(model);
    }
}

// The lock follows the result of doFishing(): when no trip was requested, for instance because the
// tool is missing, further taps stay possible.
void FishingObject::doFishingIndex(FishingModel* model, const std::string& tool) {
    if (requestPending || !model) return;
    requestPending = boats->doFishing(model->getIndex(), tool, false);
}

bool FishingObject::doSailIn(int index) {
    if (requestPending) return false;
    // The single = is meant: the result is stored as the lock and returned, so true means a
    // request is now in flight. The two methods below work the same way.
    return requestPending = boats->doSailIn(index);
}

bool FishingObject::doQuickSailIn(int index) {
    if (requestPending) return false;
    return requestPending = boats->doQuickSailIn(index);
}

bool FishingObject::doBuildBoat(int index) {
    if (requestPending) return false;
    return requestPending = boats->doBuildBoat(index);
}

FishBoatObject* FishingObject::getBoatFishObject(int index) {
    return boats->getBoatObject(index);
}

long FishingObject::getTimeStartBoatFishing(int index) {
    return boats->getTimeStartFishing(index);
}

int FishingObject::getTimeFishing(int index) {
    FishBoatObject* boat = boats->getBoatObject(index);
    return boat ? boat->getTimeFishing() : 0;
}

// The price depends on the tool the boat carries; a berth without a boat costs 0, which callers
// should not read as a free speed-up.
int FishingObject::getRubiQuickTimeFishingBoat(int index) {
    FishBoatObject* boat = boats->getBoatObject(index);
    return boat ? FishingConfig::share()->getRubiQuickSailIn(boat->getTool()) : 0;
}

// An empty price list means false, not free, so a berth without a configured price cannot be
// expanded. Otherwise each item must be there in full: needs of 5 and 2 against a stock of 5 and 1
// give false.
bool FishingObject::canExpandBoat(int index) {
    const std::map<std::string, int> needs = FishingConfig::share()->getItemExpandBoat(index);
    if (needs.empty() || !dataMgr) return false;
    for (const auto& [item, count] : needs)
        if (dataMgr->getNumItemInventory(item) < count) return false;
    return true;
}

// Acts only in pool state 4 and raises the lock itself, because sendFinishBuild() gives back no
// result to store.
void FishingObject::doSelectedLobsterMachine(eng::Touch*) {
    if (requestPending || lobsterPool->getState() != 4) return;
    requestPending = true;
    lobsterPool->sendFinishBuild();
}

void FishingObject::doOpenConextLobster(LobsterMachine* machine) {
    const int state = lobsterPool->getState();
    if ((state == 2 || state == 3) && guiMgr && guiMgr->contextLobsterMachine)
        guiMgr->contextLobsterMachine->initWithLobsterMachine(machine);
}

// Finds the slot under the finger through the machine model and asks the pool to harvest it. The
// lobster itself is handled when the reply arrives, in processHarvest().
void FishingObject::doHarvestLobster(eng::Touch* touch) {
    if (requestPending) return;
    GameWorld* world = worldOf();
    auto* machine = world ? dynamic_cast<LobsterMachine*>(
                                world->getModelByType(ModelKind::LobsterMachine, kLobsterMachineId))
                          : nullptr;
    // Slot 0 is a valid slot; -1 stands for no machine on the map, and any negative value ends the
    // tap.
    const int slot = machine ? machine->getIndexLobsterWhenTouch(touch) : -1;
    if (slot < 0) return;
    requestPending = lobsterPool->doHarvest(slot);
    // The open window is told of the harvest only if the pool really sent a request.
    if (requestPending && guiMgr && guiMgr->contextLobsterMachine)
        guiMgr->contextLobsterMachine->checkHarvest(touch);
}

void FishingObject::doUpgradeLobsterPool() {
    if (requestPending) return;
    requestPending = lobsterPool->doUpgrade(false);
}

// Neither checks nor raises requestPending, so placing is not held up by another request. A
// refused build takes the machine off the map again in refuse().
void FishingObject::doPlaceLobsterMachine(int x, int y, char flip) {
    lobsterPool->sendBuild(x, y, flip != 0);
}

void FishingObject::doMoveLobsterMachine(int x, int y, char flip) {
    lobsterPool->sendMove(x, y, flip != 0);
}
