/*
 * Runs each boat's trip from sail-out to harvest on two maps keyed by berth index, one of boats
 * and one of the catches received for them. A tap checks its conditions, sends a packet and
 * registers with the shared refund book what a refusal has to give back; the process methods then
 * apply the replies. updateTime notices a finished trip and requests its catch, storeCatch files
 * the answer, and doSailIn passes only while such a catch is stored. processSailIn hands that
 * catch out and makes the boat idle again.
 */
#include "Game/Fishing/BoatFishing.h"

#include <cctype>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextFishingBoat.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/GUINetFish.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Fishing/net/ReceiveBuildBoatFishing.h"
#include "Game/Fishing/net/ReceiveGetBoatOutputData.h"
#include "Game/Fishing/net/ReceiveSailInFishing.h"
#include "Game/Fishing/net/SendBuildBoatFishing.h"
#include "Game/Fishing/net/SendGetBoatOutPutData.h"
#include "Game/Fishing/net/SendQuickSailIn.h"
#include "Game/Fishing/net/SendSailInFishing.h"
#include "Game/Fishing/net/SendSailOutFishing.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/RefundBook.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

namespace {

// Game and world may both be absent, so callers test the result and let the change of data go
// through without a picture.
FishingModel* modelOf(int index) {
    GameWorld* world = game ? game->world : nullptr;
    return world ? world->getFishModelByIndex(index) : nullptr;
}

MapLayer* mapLayer() {
    GameWorld* world = game ? game->world : nullptr;
    return world ? world->getMapLayer() : nullptr;
}

// A boat model's logic position moved by (dx, dy) tiles, on the screen.
eng::Point screenNear(FishingModel* model, float dx, float dy) {
    MapLayer* map = mapLayer();
    // processSailIn passes its model here untested; without one its harvest effects start at the
    // screen's origin.
    if (!model || !map) return eng::Point(0, 0);
    const eng::Point logic = model->getPosLogic();
    return map->logicToScreen(eng::Point(logic.x + dx, logic.y + dy));
}

}  // namespace

// The tool leaves the inventory before the reply comes, but the boat's record is made only in
// processSailOut. False means that nothing was sent.
bool BoatFishing::doFishing(int index, const std::string& tool, bool bought) {
    if (!dataMgr) return false;
    if (dataMgr->getNumItemInventory(tool) < 1) {
        // The dialog's callback brings no berth, so the whole request is remembered before the
        // dialog opens.
        pendingIndex = index;
        pendingTool = tool;
        if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
            dialog->initWithItem(tool, 1);
            dialog->setEventMissItemListener(this);
        }
        return false;
    }
    sendSailOut(index, tool, bought);
    dataMgr->addItemInventory(tool, -1, false);
    // A net the dialog bought for it goes back with the refused purchase, and its ruby comes back.
    FishingObject::share()->getRefunds().holdBought(cmd::kSailOutFishing, tool, 1);
    // undoRefused is given only a command number, so the berth has to be remembered here.
    pendingSailOut = index;
    if (FishingModel* model = modelOf(index)) {
        model->doFishing();
        if (effMgr) effMgr->addEffUseItem(screenNear(model, 1.5f, 1.0f), tool, -1, 0, 1);
    }
    if (guiMgr && guiMgr->contextFishingBoat) guiMgr->contextFishingBoat->hide();
    return true;
}

// The item map is ignored, as the remembered tool is enough. doFishing counts the inventory again,
// so if the tool is still missing the dialog simply opens once more.
void BoatFishing::onDoMissItemListener(std::map<std::string, int>) {
    doFishing(pendingIndex, pendingTool, true);
}

bool BoatFishing::doSailIn(int index) {
    FishBoatObject* boat = getBoatObject(index);
    // checkHarvestItem comes last because it shows messages to the player; a boat that is absent
    // or still fishing must be turned down silently.
    if (!boat || !boat->isDone() || !checkHarvestItem(index)) return false;
    sendSailIn(index);
    // Nothing is taken, but a refusal must put the boat back at sea.
    FishingObject::share()->getRefunds().hold(cmd::kSailInFishing, RefundBook::Items{});
    pendingSailIn = index;
    // The start is saved before it is zeroed, for undoRefused to restore. With a start of 0
    // getState reports 1 while the reply is awaited; the tool stays, since processSailIn still
    // reads the experience from it.
    pendingSailInStart = boat->getStart();
    boat->setStart(0);
    return true;
}

int BoatFishing::getRubiQuickSailIn(int index) {
    FishBoatObject* boat = getBoatObject(index);
    if (!boat) return 0;
    const long total = boat->getTimeFishing();
    // For a trip of 3600 seconds begun at 1000, a call at 1600 passes a total of 3600 and 600
    // elapsed.
    const long elapsed = static_cast<long>(GameClock::now() - boat->getStart());
    return Utility::getRubiWithTime(FishingConfig::share()->getRubiQuickSailIn(boat->getTool()), total,
                                    elapsed);
}

bool BoatFishing::doQuickSailIn(int index) {
    FishBoatObject* boat = getBoatObject(index);
    if (!boat || !dataMgr) return false;
    // The same time-scaled price that the progress window shows and takes.
    const int price = getRubiQuickSailIn(index);
    if (!dataMgr->checkUseGem(price, true)) return false;
    // The boat is left as it is until processQuickSailIn, which is why undoRefused needs no branch
    // for this command.
    sendQuickSailIn(index);
    FishingObject::share()->getRefunds().hold(cmd::kQuickSailIn, "ruby", price);
    return true;
}

bool BoatFishing::doBuildBoat(int index) {
    if (!dataMgr) return false;
    const std::map<std::string, int> needs = FishingConfig::share()->getItemExpandBoat(index);
    // All needs are checked before the first is taken. With 5 of one item and 3 of another
    // required, a player holding 5 and 2 loses nothing.
    for (const auto& [item, count] : needs)
        if (dataMgr->getNumItemInventory(item) < count) return false;
    for (const auto& [item, count] : needs) dataMgr->addItemInventory(item, -count, false);
    sendBuild(index);
    // The map held for a refusal is the very one just subtracted, so both amounts agree.
    FishingObject::share()->getRefunds().hold(cmd::kBuildBoatFishing, needs);
    return true;
}

void BoatFishing::undoRefused(int command) {
    if (command == cmd::kSailInFishing) {
        // The boat is back at sea with its catch, as before the tap.
        if (FishBoatObject* boat = getBoatObject(pendingSailIn)) boat->setStart(pendingSailInStart);
    } else if (command == cmd::kSailOutFishing) {
        // doFishing made no change to the boat's record, so drawing the model from it again is
        // enough to undo the tap.
        if (FishingModel* model = modelOf(pendingSailOut)) model->refresh();
    }
}

void BoatFishing::sendSailOut(int index, const std::string& tool, bool bought) {
    sendPacket<SendSailOutFishing>(index, tool, bought);
}
void BoatFishing::sendSailIn(int index) {
    sendPacket<SendSailInFishing>(index);
}
void BoatFishing::sendQuickSailIn(int index) {
    sendPacket<SendQuickSailIn>(index);
}
// No tap stands behind this request, so it registers its own hold; the empty item list says that
// there is nothing to give back.
void BoatFishing::sendGetOutPutData(int index) {
    sendPacket<SendGetBoatOutPutData>(index);
    FishingObject::share()->getRefunds().hold(cmd::kGetBoatOutputData, RefundBook::Items{});
}
void BoatFishing::sendBuild(int index) {
    sendPacket<SendBuildBoatFishing>(index);
}

void BoatFishing::processSailOut(int index, const std::string& tool) {
    // The new record replaces any old one and has its done flag off, so updateTime watches the
    // trip. It must exist before the model plays, because playStartFishing looks up the tool to
    // choose the net.
    boats[index] = std::make_unique<FishBoatObject>(tool, static_cast<long>(GameClock::now()), index);
    if (FishingModel* model = modelOf(index)) model->playStartFishing();
}

// Of the reply only the berth is used; what the player receives is the catch stored earlier.
void BoatFishing::processSailIn(ReceiveSailInFishing* reply) {
    const int index = reply->index;
    auto found = catches.find(index);
    if (found == catches.end() || found->second.empty()) {
        // Nothing to hand out, yet the boat came in: it is free for the next trip.
        if (found != catches.end()) catches.erase(found);
        if (FishBoatObject* boat = getBoatObject(index)) boat->reset();
        if (FishingModel* model = modelOf(index)) model->refresh();
        return;
    }
    FishingModel* model = modelOf(index);
    if (model) model->playStartHarvest();
    const eng::Point origin = screenNear(model, 1.0f, 1.0f);
    eng::Point from = origin;
    // The catch is moved out and erased before anything is handed out, so a second reply for this
    // berth takes the empty branch above and gives nothing twice. The loop works on its own copy,
    // as the map entry is gone.
    const std::vector<OutputObjectBoat> entries = std::move(found->second);
    catches.erase(found);
    LobsterPool* pool = FishingObject::share()->getLobsterPool();
    GUINetFish* netScreen = guiMgr ? guiMgr->netFish : nullptr;
    for (size_t k = 0; k < entries.size(); ++k) {
        const OutputObjectBoat& entry = entries[k];
        // The effects follow one another: entries 0, 1 and 2 start after 0, 0.15 and 0.3.
        const float delay = 0.15f * static_cast<float>(k);
        if (FishingConfig::isFoodLobster(entry.itemId)) {
            // Lobsters go into the pool by the boat, wherever they stand in the catch.
            if (pool) pool->doProduce(entry.count);
            // An earlier fish may have moved the starting point to its place on the net screen, so
            // a lobster sets it back to the boat.
            from = origin;
        } else {
            if (dataMgr) dataMgr->addItemInventory(entry.itemId, entry.count, false);
            // Places on the net screen count from 1 and follow the whole catch, lobsters included:
            // the entry with k = 2 starts from place 3.
            if (netScreen) from = netScreen->getPosIndexFish(static_cast<int>(k) + 1);
        }
        if (effMgr) effMgr->addEffHarvest(from, entry.itemId, entry.count, delay, nullptr, 0);
    }
    FishBoatObject* boat = getBoatObject(index);
    if (!boat) return;
    // The experience depends on the tool, so it must be read before reset clears it.
    const int exp = FishingConfig::share()->getExpCollectFishing(boat->getTool());
    if (exp > 0 && dataMgr) {
        dataMgr->addExp(exp);
        if (model && effMgr) effMgr->addEffHarvest(origin, "exp", exp, 0, nullptr, 0);
    }
    // The model is not refreshed here, because playStartHarvest has started a chain of animations
    // that leads back to the submarine, and a refresh would cut it short.
    boat->reset();
}

void BoatFishing::storeCatch(ReceiveGetBoatOutputData* reply) {
    // Indexing creates the berth's entry even if every item is skipped below, and clearing it
    // makes a repeated reply replace the catch instead of adding to it.
    std::vector<OutputObjectBoat>& kept = catches[reply->index];
    kept.clear();
    // A bad entry is dropped alone and the rest of the reply still counts. Counts of 0 and 100000
    // pass, -1 and 100001 do not.
    for (const OutputObjectBoat& entry : reply->items) {
        // The item becomes a picture path and a storage key; the count goes straight into the storage.
        if (entry.count < 0 || entry.count > kMaxCatchCount || !isPlainItemId(entry.itemId)) {
            eng::log("boat %d: catch entry \"%s\" x %d skipped", reply->index, entry.itemId.c_str(),
                     entry.count);
            continue;
        }
        kept.push_back(entry);
    }
}

bool BoatFishing::isPlainItemId(const std::string& id) {
    if (id.empty()) return false;
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can be. "net_2" passes, while "a/b" and "a.b" fail.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void BoatFishing::processQuickSailIn(ReceiveGetBoatOutputData* reply) {
    storeCatch(reply);
    FishBoatObject* boat = getBoatObject(reply->index);
    if (!boat) return;
    // The start is moved back until the trip is just over. At 5000 with a trip of 600 it becomes
    // 4399, and 4399 + 600 = 4999 lies before 5000. Without the extra 1 the sum would equal the
    // present, and the strict comparison in getState would still answer 2.
    boat->setStart(static_cast<long>(GameClock::now() - boat->getTimeFishing() - 1));
    // Setting the flag here keeps updateTime from requesting a catch that has already arrived.
    boat->setDone(true);
    FishingModel* model = modelOf(reply->index);
    if (!catches[reply->index].empty() && model) {
        model->addProduct(boat->getTool());
        model->playAniHarvest();
    }
}

void BoatFishing::processGetOutputDataFishing(ReceiveGetBoatOutputData* reply) {
    storeCatch(reply);
    const std::vector<OutputObjectBoat>& kept = catches[reply->index];
    if (kept.empty()) return;
    // Only the picture is missing at this point: updateTime started the net's harvest movement
    // when it sent the request.
    if (FishingModel* model = modelOf(reply->index)) model->addProduct(kept.back().itemId);
}

void BoatFishing::processBuildBoat(ReceiveBuildBoatFishing* reply) {
    addNewBoat(reply->index);
    if (FishingModel* model = modelOf(reply->index)) {
        // The order matters: the record makes refresh create the submarine, and playStartSubMarine
        // does nothing without one.
        model->refresh();
        model->playStartSubMarine();
    }
}

void BoatFishing::initBoat(const std::vector<FishBoatObject>& list) {
    cleanList();
    for (const FishBoatObject& record : list) {
        auto& slot = boats[record.getIndex()];
        // The map was emptied above, so a filled slot means that the list names a berth twice; the
        // later record wins.
        if (slot) {
            slot->copy(record);
        } else {
            slot = std::make_unique<FishBoatObject>(record);
            // Whatever flag the record carries is dropped, so updateTime finds a finished trip
            // anew and asks for its catch.
            slot->setDone(false);
        }
    }
}

void BoatFishing::addNewBoat(int index) {
    // An existing record is reset in place, so pointers to it stay valid; a new one starts idle
    // with a start of 0.
    auto& slot = boats[index];
    if (slot) {
        slot->reset();
    } else {
        slot = std::make_unique<FishBoatObject>(std::string(), 0, index);
    }
}

void BoatFishing::updateTime(float) {
    const long long t = GameClock::now();
    for (auto& [index, boat] : boats) {
        // Idle boats have a start of 0 and are passed over. The comparison is strict: a trip of
        // 600 begun at 1000 is still running at 1600 and over at 1601.
        if (boat->isDone() || boat->getStart() <= 0 || boat->getStart() + boat->getTimeFishing() >= t)
            continue;
        // The flag is set before the request goes out, so the next tick skips this boat.
        boat->setDone(true);
        if (FishingModel* model = modelOf(index)) model->playAniHarvest();
        sendGetOutPutData(index);
    }
}

void BoatFishing::clean() {
    pendingIndex = 0;
    pendingTool.clear();
    cleanList();
    clearOutput();
}

void BoatFishing::cleanList() {
    boats.clear();
}

void BoatFishing::clearOutput() {
    catches.clear();
}

// The pointer is borrowed from the map: it dies when processSailOut replaces the record or
// cleanList runs, so it should not be kept.
FishBoatObject* BoatFishing::getBoatObject(int index) {
    auto it = boats.find(index);
    return it != boats.end() ? it->second.get() : nullptr;
}

// Null means that no catch is stored, an empty list that a reply came but none of its entries was
// kept. checkHarvestItem refuses both.
const std::vector<OutputObjectBoat>* BoatFishing::getOutputObjectFishing(int index) const {
    auto it = catches.find(index);
    return it != catches.end() ? &it->second : nullptr;
}

// The answer 0 covers a missing boat as well as an idle one.
long BoatFishing::getTimeStartFishing(int index) {
    FishBoatObject* boat = getBoatObject(index);
    return boat ? boat->getStart() : 0;
}

void BoatFishing::showText(int index, const char* key) {
    MapLayer* map = mapLayer();
    if (!effMgr || !map) return;
    FishingModel* model = modelOf(index);
    const eng::Point at = map->locationToScreen(model ? model->getPosition() : eng::Point(0, 0));
    effMgr->addEffText(at, CCLocalizedString(key, key), 3);
}

// Lobsters go to the pool and everything else to the warehouse, so the two sums are checked
// separately. Both have to fit in full, as a catch is never split.
bool BoatFishing::checkHarvestItem(int index) {
    const std::vector<OutputObjectBoat>* entries = getOutputObjectFishing(index);
    if (!entries || entries->empty()) return false;
    int lobsters = 0;
    int others = 0;
    // The sum goes through sat::addTo because storeCatch limits the count of an entry but not the
    // number of entries: 21475 entries of 100000 would exceed the int maximum of 2147483647.
    for (const OutputObjectBoat& entry : *entries)
        sat::addTo(FishingConfig::isFoodLobster(entry.itemId) ? lobsters : others, entry.count);
    Inventory* inventory = dataMgr ? dataMgr->getInventory() : nullptr;
    // A catch of lobsters alone needs no warehouse room, so it fits even without an inventory.
    const bool fits = others == 0 || (inventory && inventory->canAddItemInWare(others));
    // Any lobster of the catch needs room in a built pool, not only a catch that begins with one.
    if (lobsters > 0) {
        LobsterPool* pool = FishingObject::share()->getLobsterPool();
        // A missing pool is treated as state 1, which also guarantees that the pool pointer is set
        // once the state checks below are passed.
        const int state = pool ? pool->getState() : 1;
        if (state == 1) {
            showText(index, "text_error_no_lobster_machine");
            return false;
        }
        if (state == 3 || state == 4) {
            showText(index, "text_error_not_built_done_lobster_machine");
            return false;
        }
        if (state != 2) return false;
        // Room for exactly the catch is enough: 4 lobsters pass with 4 free slots and fail with 3.
        if (pool->getSlotEmpty() < lobsters) {
            showText(index, pool->isMaxLevel() ? "text_error_full_lobster_machine"
                                               : "text_error_full_lobster_machine_upgrade");
            return false;
        }
        if (fits) return true;
        // Here the pool has room but the warehouse does not. A catch that begins with a lobster
        // gets a text over the boat; another one goes on to the full-inventory window below.
        if (FishingConfig::isFoodLobster(entries->front().itemId)) {
            showText(index, "Text_full_ware_house");
            return false;
        }
    }
    if (fits) return true;
    if (guiMgr && guiMgr->fullInventory) guiMgr->fullInventory->showWithType(false);
    if (guiMgr && guiMgr->netFish) guiMgr->netFish->hide();
    return false;
}

int BoatFishing::getNumFishProductHarvest(int index) const {
    const std::vector<OutputObjectBoat>* entries = getOutputObjectFishing(index);
    int total = 0;
    if (entries)
        for (const OutputObjectBoat& entry : *entries)
            if (FishingConfig::isFoodFish(entry.itemId)) sat::addTo(total, entry.count);
    return total;
}
