/*
 * Keeps the pool's build time, level and cooking slots, and decides what may be built, cooked,
 * upgraded or harvested. The do methods check the conditions and then send requests, except
 * doProduce, which only fills slots; the process methods apply the results and tell the machine on
 * the map to redraw. starts holds the start time of each occupied slot and ready tells whether it
 * may be harvested, so the two maps must keep the same keys. init comes first, refreshAfterInit
 * once the machine can be drawn, and updateTime then moves finished lobsters to ready.
 */
#include "Game/Fishing/LobsterPool.h"

#include <algorithm>
#include <cstdlib>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Fishing/net/SendBuildLobster.h"
#include "Game/Fishing/net/SendFinishBuildLobster.h"
#include "Game/Fishing/net/SendHarvestLobster.h"
#include "Game/Fishing/net/SendMoveLobster.h"
#include "Game/Fishing/net/SendQuickBuildLobster.h"
#include "Game/Fishing/net/SendQuickProduceLobster.h"
#include "Game/Fishing/net/SendUpgradeLobsterPool.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kMachineId = "lobster_machine";
constexpr const char* kLobsterProduct = "product_lobster";

// Without settings the build takes 0 seconds, so a pool under construction counts as finished a
// second later.
int poolBuildSeconds() {
    const LobsterPoolConfig* settings = FishingConfig::share()->getLobsterPoolConfig();
    return settings ? settings->time : 0;
}

// Cells are text. A missing table, row or column gives 0, and so does a cell that does not begin
// with a number.
int productColumn(const char* column) {
    if (!config) return 0;
    const ConfigTable& products = config->getProductTable();
    auto row = products.find(kLobsterProduct);
    if (row == products.end()) return 0;
    auto cell = row->second.find(column);
    return cell != row->second.end() ? std::atoi(cell->second.c_str()) : 0;
}

}  // namespace

// Looked up at each use and not kept, since the world or the model may be absent. The pool's own
// state has to change correctly even when this gives nullptr.
LobsterMachine* LobsterPool::machine() {
    GameWorld* world = game ? game->world : nullptr;
    return world ? dynamic_cast<LobsterMachine*>(world->getModelByType(ModelKind::LobsterMachine, kMachineId))
                 : nullptr;
}

int LobsterPool::cookingTime() {
    return productColumn("time");
}

int LobsterPool::lobsterExp() {
    return productColumn("expCollect");
}

eng::Point LobsterPool::machineOnScreen(LobsterMachine* model) {
    GameWorld* world = game ? game->world : nullptr;
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    return map && model ? map->locationToScreen(model->getPosition()) : eng::Point(0, 0);
}

// Replaces the slot state with the given one. A start of 0 or less marks an empty slot: at level
// 3, starts of 1000, 0 and 1200 occupy slots 0 and 2.
void LobsterPool::init(long since, const std::vector<long>& slotStarts, int newLevel, int x, int y,
                       bool flipped) {
    starts.clear();
    ready.clear();
    buildTime = since;
    // The pool has the slots of its level: a reply may list as many as its frame holds, and each
    // occupied one is a lobster on the machine.
    level = newLevel;
    // A negative level is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. At level 3 a list of eight gives three slots, and five are logged as left out.
    const size_t slots = std::min(slotStarts.size(), static_cast<size_t>(std::max(0, level)));
    if (slots < slotStarts.size())
        eng::log("lobster pool at level %d: %zu slots past its %zu left out", level,
                 slotStarts.size() - slots, slots);
    for (size_t i = 0; i < slots; ++i) {
        if (slotStarts[i] <= 0) continue;
        starts[static_cast<int>(i)] = slotStarts[i];
        // Even a lobster that is long done starts as not ready; refreshAfterInit or updateTime
        // finds it by the clock and tells the machine.
        ready[static_cast<int>(i)] = false;
    }
    position = eng::Point(static_cast<float>(x), static_cast<float>(y));
    flip = flipped;
    // Set only for a pool still being built, so that updateTime redraws the machine once when the
    // state has become 2.
    refreshPending = getState() == 3;
}

void LobsterPool::refreshAfterInit() {
    LobsterMachine* model = machine();
    if (!model) return;
    for (const auto& entry : starts) {
        // The figure has to exist before markReady, which changes its movement to the waiting one.
        model->addLobster(entry.first);
        if (!ready[entry.first] && checkCanHarvest(entry.first)) markReady(entry.first);
    }
}

void LobsterPool::markReady(int slot) {
    ready[slot] = true;
    if (LobsterMachine* model = machine()) model->doWaitHarvest(slot);
}

// The flag is tested before the clock, so a lobster is marked ready once and its movement is not
// restarted at every tick.
void LobsterPool::updateTime(float) {
    if (refreshPending && getState() == 2) {
        refreshPending = false;
        if (LobsterMachine* model = machine()) model->refresh();
    }
    for (const auto& entry : starts)
        if (!ready[entry.first] && checkCanHarvest(entry.first)) markReady(entry.first);
}

void LobsterPool::clean() {
    // A negative build time means there is no pool, which getState reports as 1.
    buildTime = -1;
    starts.clear();
    ready.clear();
    level = 0;
    refreshPending = false;
}

// State 1 is no pool, 2 a finished one, 3 under construction and 4 built but not yet opened. Begun
// at 1000 with 600 seconds to build, it is 3 up to and including 1600 and 4 from 1601. Time alone
// never leads to 2; that takes a build time of 0.
int LobsterPool::getState() {
    if (buildTime < 0) return 1;
    if (buildTime == 0) return 2;
    return buildTime + poolBuildSeconds() < GameClock::now() ? 4 : 3;
}

long LobsterPool::getBuilSince() {
    return buildTime;
}

int LobsterPool::getLevel() {
    return level;
}

bool LobsterPool::isMaxLevel() {
    return level >= FishingConfig::share()->getmaxLevelLobster();
}

// A finished lobster still takes its slot until it is harvested: level 4 with one cooking and two
// ready leaves one empty.
int LobsterPool::getSlotEmpty() const {
    return level - static_cast<int>(starts.size());
}

bool LobsterPool::canHarvest() {
    for (const auto& entry : ready)
        if (entry.second) return true;
    return false;
}

// Reads the flag, not the clock, so a lobster counts as harvestable only after markReady.
bool LobsterPool::canHarvest(int slot) const {
    auto it = ready.find(slot);
    return it != ready.end() && it->second;
}

int LobsterPool::getNumCanHarvest() {
    int count = 0;
    for (const auto& entry : ready) count += entry.second ? 1 : 0;
    return count;
}

// Reads the clock, not the flag. A start at 1000 with a cooking time of 300 passes from 1300 on;
// an empty slot does not pass.
bool LobsterPool::checkCanHarvest(int slot) const {
    auto it = starts.find(slot);
    return it != starts.end() && GameClock::now() >= it->second + cookingTime();
}

bool LobsterPool::isCooking() {
    return getIndexCooking() >= 0;
}

// Gives the lowest slot still cooking, as the map is ordered by slot. getTimeStartCooking walks
// the same way, so both speak of the same lobster.
int LobsterPool::getIndexCooking() {
    for (const auto& entry : ready)
        if (!entry.second) return entry.first;
    return -1;
}

long LobsterPool::getTimeStartCooking() {
    for (const auto& entry : ready) {
        if (entry.second) continue;
        auto start = starts.find(entry.first);
        if (start != starts.end()) return start->second;
    }
    return 0;
}

// Fills the lowest empty slots, all with the same start time, so they cook side by side. At level
// 4 with slots 0 and 2 taken, a count of 2 fills 1 and 3. A count above the empty slots is cut off
// without notice.
void LobsterPool::doProduce(int count) {
    const long t = static_cast<long>(GameClock::now());
    LobsterMachine* model = machine();
    for (int slot = 0; slot < level && count > 0; ++slot) {
        if (starts.count(slot)) continue;
        starts[slot] = t;
        ready[slot] = false;
        --count;
        // The slot is already taken at this point; a missing machine only costs the drawing.
        if (!model) continue;
        model->addLobster(slot);
        if (effMgr) effMgr->addEffUseItem(machineOnScreen(model), "seafood_lobster", -1, 0, 1);
    }
}

// Works only in state 3, as there is no time left to skip in the others. The ruby amount is
// recorded under the command's id once the request is out.
bool LobsterPool::doQuickBuild(int ruby) {
    if (getState() != 3 || !dataMgr || !dataMgr->checkUseGem(ruby, true)) return false;
    sendQuickBuild();
    FishingObject::share()->getRefunds().hold(cmd::kQuickBuildLobster, "ruby", ruby);
    return true;
}

// The first argument is ignored: the lobster is the one getIndexCooking names, the lowest
// unfinished slot.
bool LobsterPool::doQuickProduce(int, int ruby) {
    const int slot = getIndexCooking();
    if (slot < 0) return false;  // no lobster cooking to speed up
    if (!dataMgr || !dataMgr->checkUseGem(ruby, true)) return false;
    sendQuickProduce(slot);
    FishingObject::share()->getRefunds().hold(cmd::kQuickProduceLobster, "ruby", ruby);
    return true;
}

void LobsterPool::hideProgress() {
    if (guiMgr && guiMgr->contextProgressbar) guiMgr->contextProgressbar->hide();
}

// True means the upgrade was sent from here, which happens only with bought set. A first call with
// false and enough gold just opens the confirmation, and onDoLassItemListener does the sending.
// With too little gold the missing-item dialog opens, and onDoMissItemListener comes back here
// with bought set.
bool LobsterPool::doUpgrade(bool bought) {
    if (level >= FishingConfig::share()->getmaxLevelLobster()) {
        if (LobsterMachine* model = machine()) {
            if (effMgr)
                effMgr->addEffText(machineOnScreen(model),
                                   CCLocalizedString("text_error_max_level_lobster_pool",
                                                     "text_error_max_level_lobster_pool"),
                                   0);
            hideProgress();
        }
        return false;
    }
    // The price belongs to the level being reached, so a pool at level 2 pays what the entry for 3
    // asks.
    const LobsterLevelConfig* next = FishingConfig::share()->getRequireUpgradeLobster(level + 1);
    if (!next || !dataMgr) return false;
    const int price = next->price;
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (dataMgr->getMyInfo()->getGold() < price) {
        if (dialog) {
            // The dialog gets the whole price, not the difference: 1000 for a price of 1000, even
            // with 800 gold at hand.
            dialog->initWithItem("gold", price);
            dialog->setTextDetail(CCLocalizedString("text_error_not_enought_money_upgade_lobster",
                                                    "text_error_not_enought_money_upgade_lobster"));
            dialog->setEventMissItemListener(this);
        }
        return false;
    }
    if (bought) {
        sendUpgrade(true);
        // The gold leaves at the request, while the level waits for processUpgrade; the amount is
        // therefore recorded under the command.
        dataMgr->addGold(-price);
        FishingObject::share()->getRefunds().holdBought(cmd::kUpgradeLobsterPool, "gold", price);
        hideProgress();
        return true;
    }
    if (dialog) {
        dialog->initWithDataItemConfirm("gold", price);
        dialog->setTextDetail(
            CCLocalizedString("text_confirm_upgrade_lobster_pool", "text_confirm_upgrade_lobster_pool"));
        dialog->setEventMissItemListener(this);
    }
    return false;
}

// Goes through doUpgrade again instead of sending directly, so the maximum level and the gold are
// checked once more.
void LobsterPool::onDoMissItemListener(std::map<std::string, int>) {
    doUpgrade(true);
}

// The entry is read again because the dialog carries no price back; without a next level nothing
// is sent or taken.
void LobsterPool::onDoLassItemListener(std::map<std::string, int>) {
    const LobsterLevelConfig* next = FishingConfig::share()->getRequireUpgradeLobster(level + 1);
    if (!next) return;
    sendUpgrade(false);
    hideProgress();
    if (dataMgr) dataMgr->addGold(-next->price);
    FishingObject::share()->getRefunds().hold(cmd::kUpgradeLobsterPool, "gold", next->price);
    if (LobsterMachine* model = machine())
        if (effMgr) effMgr->addEffUseItem(machineOnScreen(model), "gold", -next->price, 0, 1);
}

// Only asks for the harvest; the lobster stays in its slot until processHarvest. Without room for
// one more item the full-inventory screen opens and nothing is sent.
bool LobsterPool::doHarvest(int slot) {
    if (!canHarvest(slot)) return false;
    Inventory* inventory = dataMgr ? dataMgr->getInventory() : nullptr;
    if (inventory && inventory->canAddItemInWare(1)) {
        sendHarvest(slot);
        return true;
    }
    if (guiMgr && guiMgr->fullInventory) guiMgr->fullInventory->showWithType(false);
    return false;
}

void LobsterPool::sendBuild(int x, int y, bool flipped) {
    sendPacket<SendBuildLobster>(x, y, flipped);
}
void LobsterPool::sendQuickBuild() {
    sendPacket<SendQuickBuildLobster>();
}
void LobsterPool::sendFinishBuild() {
    sendPacket<SendFinishBuildLobster>();
    // Finishing costs nothing, so the entry recorded for the command is empty.
    FishingObject::share()->getRefunds().hold(cmd::kFinishBuildLobster, RefundBook::Items{});
}
void LobsterPool::sendMove(int x, int y, bool flipped) {
    sendPacket<SendMoveLobster>(x, y, flipped);
}
void LobsterPool::sendUpgrade(bool bought) {
    sendPacket<SendUpgradeLobsterPool>(bought);
}
void LobsterPool::sendQuickProduce(int slot) {
    sendPacket<SendQuickProduceLobster>(slot);
    // The slot is remembered so that the answer can be matched to it through
    // takeQuickProduceAsked.
    quickProducesAsked.push_back(slot);
}
void LobsterPool::sendHarvest(int slot) {
    sendPacket<SendHarvestLobster>(slot);
    FishingObject::share()->getRefunds().hold(cmd::kHarvestLobster, RefundBook::Items{});
    harvestsAsked.push_back(slot);
}

namespace {
// Requests are taken back in the order they were sent: after asking for slots 2 and 0 this gives
// 2, then 0, then -1. Each answer has to take exactly one, or the following ones would be matched
// to the wrong slot.
int takeOldest(std::deque<int>& asked) {
    if (asked.empty()) return -1;
    const int slot = asked.front();
    asked.pop_front();
    return slot;
}
}  // namespace

int LobsterPool::takeHarvestAsked() {
    return takeOldest(harvestsAsked);
}

int LobsterPool::takeQuickProduceAsked() {
    return takeOldest(quickProducesAsked);
}

// The time must be set before refresh, which reads the state from it to choose the site's drawing.
void LobsterPool::processBuild() {
    buildTime = static_cast<long>(GameClock::now());
    if (LobsterMachine* model = machine()) model->refresh();
}

void LobsterPool::processQuickBuild() {
    // Moves the start back so far that the build is just over. At 5000 with 600 seconds the start
    // becomes 4399, and 4999 < 5000 gives state 4. The extra second is needed because getState
    // compares strictly. The pool still has to be opened.
    buildTime = static_cast<long>(GameClock::now() - poolBuildSeconds() - 1);
    if (LobsterMachine* model = machine()) model->refresh();
}

void LobsterPool::processFinishBuild() {
    // Zero makes the state 2 before the opening plays, since its end event calls refresh and that
    // must find a finished pool.
    buildTime = 0;
    if (LobsterMachine* model = machine()) model->playOpenBox();
}

// The level in the answer is only compared and logged. From level 3 with a maximum of 6 the pool
// goes to 4; at 6 it stays there.
void LobsterPool::processUpgrade(int newLevel) {
    // The pool takes the level the upgrade asked for, the next one of the table.
    const int asked = std::min(level + 1, FishingConfig::share()->getmaxLevelLobster());
    if (newLevel != asked)
        eng::log("lobster pool upgrade answer names level %d for %d asked", newLevel, asked);
    // Keeps the level from falling when it already lies above the table's maximum.
    level = std::max(level, asked);
    LobsterMachine* model = machine();
    if (!model || !effMgr) return;
    effMgr->playCollectEffect(model->getPosition());
    effMgr->addEffText(machineOnScreen(model),
                       CCLocalizedString("text_upgrade_success", "text_upgrade_success"), 0);
}

// Moves the start back past the cooking time, so the clock check agrees with the flag set below.
// At 5000 with 300 seconds it becomes 4699. A slot without a lobster, -1 included, is ignored.
void LobsterPool::processQuickProduce(int slot) {
    auto it = starts.find(slot);
    if (it == starts.end()) return;
    it->second = static_cast<long>(GameClock::now() - cookingTime() - 1);
    markReady(slot);
}

void LobsterPool::processHarvest(int slot) {
    // A repeated answer for the same slot ends here, so experience and product are given once per
    // lobster.
    if (!starts.count(slot)) return;  // no lobster there to harvest
    // Both maps lose the slot together; a leftover flag would still report a lobster to harvest.
    starts.erase(slot);
    ready.erase(slot);
    LobsterMachine* model = machine();
    eng::Point at(0, 0);
    GameWorld* world = game ? game->world : nullptr;
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (model) {
        const eng::Point logic = model->getPosLogic();
        const eng::Size area = model->getArea();
        // Half the area is added to get from the machine's logical position to its middle:
        // position 10, 10 with an area of 4 by 4 gives 12, 12.
        if (map) at = map->logicToScreen(eng::Point(logic.x + area.width / 2, logic.y + area.height / 2));
        model->harvest(slot);
    }
    // The reward does not depend on the machine. Without one the effects start at (0, 0), but
    // experience and product are still added.
    const int exp = lobsterExp();
    if (dataMgr) {
        dataMgr->addExp(exp);
        dataMgr->addItemInventory(kLobsterProduct, 1, false);
    }
    if (effMgr) {
        effMgr->addEffHarvest(at, "exp", exp, 0, nullptr, 0);
        effMgr->addEffHarvest(at, kLobsterProduct, 1, 0.2f, nullptr, 0);
    }
}
