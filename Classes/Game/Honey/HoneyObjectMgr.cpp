/*
 * Owns the beehive tree and bush flower records by id and keeps them in step with the server. An
 * action takes its price or changes the farm, sends a request and keeps what a refusal must give
 * back, in the refund book, in a queue or in both. onListenerNetwork matches each answer to the
 * oldest open request and applies or undoes it. Data replies rebuild the records with their map
 * models, and doUpdateBeeWorking then sends idle bees to flowers. Records and models point at each
 * other, so a record's model has to let go of it before the record is deleted.
 */
#include "Game/Honey/HoneyObjectMgr.h"

#include <algorithm>
#include <queue>
#include <set>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/Honey/net/ResponseCollectHoney.h"
#include "Game/Honey/net/ResponseDataBeehiveTree.h"
#include "Game/Honey/net/ResponseDataBushFlower.h"
#include "Game/Honey/net/ResponsePlaceBee.h"
#include "Game/Honey/net/ResponseQuickFullNectar.h"
#include "Game/Honey/net/ResponseUpgradeBeehive.h"
#include "Game/Honey/net/SendCollectHoney.h"
#include "Game/Honey/net/SendCutBushFlower.h"
#include "Game/Honey/net/SendGetGeneralData.h"
#include "Game/Honey/net/SendPutBee.h"
#include "Game/Honey/net/SendQuickFullNectar.h"
#include "Game/Honey/net/SendUpgradeBeehiveTree.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

HoneyObjectMgr* HoneyObjectMgr::instance = nullptr;

namespace {

GameWorld* world() {
    return GameWorld::current();
}

const Beehive_Config* beehiveConfig() {
    return HoneyConfig::shared()->getBeehiveConfig();
}

void hideUpgradeScreen() {
    if (guiMgr && guiMgr->upgradeBeehive) guiMgr->upgradeBeehive->hide();
}

// Bee prices and limits follow the trees.
void refreshShop() {
    if (guiMgr && guiMgr->shop) guiMgr->shop->refresh(false);
}

// Stores the record under its id: a different record held there is deleted, and the record leaves any
// other entry it was held in, so no record is ever owned twice.
template <class Record>
void storeRecord(std::map<int, std::unique_ptr<Record>>& records, Record* record, int id) {
    if (!record) return;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->second.get() == record && it->first != id) {
            // Let go before erasing: erase would otherwise delete the very record that is about to
            // be stored. A record moving from id 0 to id 57 leaves entry 0 this way and stays
            // alive.
            it->second.release();
            records.erase(it);
            break;
        }
    }
    // The lookup makes an empty slot for a new id. Resetting a slot to the pointer it already
    // holds would delete the record, hence the comparison.
    std::unique_ptr<Record>& slot = records[id];
    if (slot.get() != record) slot.reset(record);
}

template <class Record>
Record* findRecord(const std::map<int, std::unique_ptr<Record>>& records, int id) {
    auto it = records.find(id);
    return it == records.end() ? nullptr : it->second.get();
}

}  // namespace

// The first call also signs the manager up for network replies, through init. The instance is set
// before init runs.
HoneyObjectMgr* HoneyObjectMgr::shared() {
    if (!instance) {
        instance = new HoneyObjectMgr();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void HoneyObjectMgr::init() {
    // Without a game or its client listener nothing is registered, and shared() calls init just
    // once, so the listener should exist before the manager is first asked for.
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

void HoneyObjectMgr::destroy() {
    delete instance;
    // Cleared so that a later shared() builds a new manager instead of returning the deleted one.
    instance = nullptr;
}

// Takes itself out of the places that hold a pointer to it, the network listener and the
// missing-item dialog, so that neither calls a deleted manager. The records go with their maps.
HoneyObjectMgr::~HoneyObjectMgr() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    if (guiMgr && guiMgr->infoItemMiss) guiMgr->infoItemMiss->setEventMissItemListener(nullptr);
}

// --- Network ---

namespace {
// A command has to be listed here as well as handled below: onListenerNetwork turns away anything
// this list does not take before it looks at the command.
const ListenedCommands& kListened = ListenedCommands::declare(
    "HoneyObjectMgr", ReplySocket::game,
    {cmd::kPutBee, cmd::kCollectHoney, cmd::kUpgradeBeehiveTree, cmd::kCutBushFlower, cmd::kBeehiveTreeData,
     cmd::kBushFlowerData, cmd::kQuickFullNectar});
}  // namespace

const ListenedCommands& HoneyObjectMgr::listenedCommands() const {
    return kListened;
}

// Returns true when the reply was dealt with, which includes dropped, refused and unreadable ones,
// and false for commands it does not handle. Collects and ruby fills finish in their own blocks;
// the other actions pass through the refund book first and reach the switch only if they were
// accepted.
bool HoneyObjectMgr::onListenerNetwork(int command, const char* payload, int length) {
    if (!kListened.takes(command)) return false;
    const int error = RefundBook::errorOf(payload, length);
    // An action's answer settles the oldest of its kind in flight; an answer to none is dropped, so
    // that it can neither fill, upgrade nor pay anything.
    const bool action = command == cmd::kPutBee || command == cmd::kCollectHoney ||
                        command == cmd::kUpgradeBeehiveTree || command == cmd::kCutBushFlower ||
                        command == cmd::kQuickFullNectar;
    // Collects and cuts are looked up in their own queues, because undoing them takes more than a
    // price. The other actions count as open while the refund book holds something under their
    // command.
    const bool inFlight = command == cmd::kCollectHoney    ? !collects.empty()
                          : command == cmd::kCutBushFlower ? !cuts.empty()
                                                           : refunds.isHolding(command);
    if (action && !inFlight) {
        eng::log("honey reply %d answers no request, dropped", command);
        return true;
    }
    // A refused action gives back what it took; its reply has nothing to apply.
    // What a collect emptied and a cut removed is kept here, whatever the reply carries.
    if (command == cmd::kCollectHoney) {
        if (error) {
            eng::log("honey collect refused (error %d)", error);
            undoRefusedCollect();
            return true;
        }
        const Collect asked = collects.front();
        // Taken off before the reply is read, so an unreadable reply still uses up its request.
        // Left in the queue, it would be matched with the next answer, and that one would be
        // applied to the wrong beehive.
        collects.pop_front();
        ResponseCollectHoney reply(payload, length);
        // Tree and beehive come from the queued request, not from the reply.
        if (readReply(reply, ReplyBody::wholeOrRefused)) processCollectHoney(asked.treeAutoId, asked.index);
        return true;
    }
    // There is no return here: the cutting tool is held in the refund book, and the common step
    // further down settles it.
    if (command == cmd::kCutBushFlower) {
        if (error != 0)
            undoRefusedCut();
        else
            cuts.pop_front();
    }
    if (command == cmd::kQuickFullNectar) {
        // Only the refund book was asked whether a fill is open. The queue has an entry too,
        // because doQuickFullNectarBeehive adds to both together.
        const Collect asked = quickFills.front();
        quickFills.pop_front();
        if (refunds.settle(command, error)) return true;
        ResponseQuickFullNectar reply(payload, length);
        if (readReply(reply, ReplyBody::wholeOrRefused))
            processQuickFullNectar(asked.treeAutoId, asked.index);
        return true;
    }
    // Data replies also pass here, so the book is asked first whether it holds anything for the
    // command. A refused bee must also leave the map, and the shop shows its limits anew.
    if (refunds.isHolding(command) && refunds.settle(command, error)) {
        if (command == cmd::kPutBee) dropRefusedBee();
        if (command == cmd::kPutBee) doUpdateBeeWorking();
        if (command == cmd::kPutBee || command == cmd::kUpgradeBeehiveTree) refreshShop();
        return true;
    }
    switch (command) {
        case cmd::kPutBee: {
            ResponsePlaceBee reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processPutBee(reply);
            return true;
        }
        case cmd::kUpgradeBeehiveTree: {
            ResponseUpgradeBeehive reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processUpgradeBeehive(reply);
            return true;
        }
        case cmd::kBeehiveTreeData: {
            // A reply nobody asked for is dropped here, since applying it would throw away the
            // tree records now in use.
            if (!dataRequests.answered(command)) return true;
            ResponseDataBeehiveTree reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetBehiveTree(reply);
            return true;
        }
        case cmd::kBushFlowerData: {
            if (!dataRequests.answered(command)) return true;
            ResponseDataBushFlower reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetBushFlower(reply);
            return true;
        }
        case cmd::kCutBushFlower:
            // Only a refusal has something to do (above); the flower is gone already.
            return true;
        default:
            return false;
    }
}

void HoneyObjectMgr::doGetDataInfoHoney() {
    SendGetGeneralData request;
    request.setCommandId(cmd::kGetHoneyData);
    request.putData();
    sendRequest(request);
    noteDataAsked();
}

// One honey request brings two replies, trees and flowers. Each is noted under its own command,
// because onListenerNetwork checks them one by one and drops a reply that was not noted.
void HoneyObjectMgr::noteDataAsked() {
    dataRequests.sent(cmd::kBeehiveTreeData);
    dataRequests.sent(cmd::kBushFlowerData);
}

void HoneyObjectMgr::sendPutBee(int treeAutoId, int beehiveIndex, int boughtWithRuby) {
    SendPutBee request;
    request.putData(treeAutoId, beehiveIndex, boughtWithRuby);
    sendRequest(request);
}

void HoneyObjectMgr::sendUpgradeBeehiveTree(int boughtWithRuby) {
    SendUpgradeBeehiveTree request;
    request.putData(boughtWithRuby);
    sendRequest(request);
}

// The request carries the beehive's index alone; the tree's id stays behind in the queue entry
// that doCollectHoney made.
void HoneyObjectMgr::sendCollectHoney(int, int beehiveIndex) {
    SendCollectHoney request;
    request.putData(beehiveIndex);
    sendRequest(request);
}

void HoneyObjectMgr::sendCutBushFlower(int flowerAutoId, int boughtWithRuby) {
    SendCutBushFlower request;
    request.putData(flowerAutoId, boughtWithRuby);
    sendRequest(request);
}

// --- Data replies ---

void HoneyObjectMgr::processGetBehiveTree(const ResponseDataBeehiveTree& reply) {
    clearBeehiveTreeData();
    // The reply replaces the farm's state, so a collect from before it must no longer be undone on
    // the new records. An answer that finds the queue empty is dropped.
    collects.clear();
    GameWorld* w = world();
    const int nectarStore = beehiveConfig() ? beehiveConfig()->nectarStore : 0;
    const BeehiveTree_Config* treeTable = HoneyConfig::shared()->getBeehiveTreeConfig();
    // The number of entries serves as the highest level: with three entries, levels 0 to 3 are
    // taken and level 4 is left out.
    const int maxLevel = treeTable ? static_cast<int>(treeTable->infoLevel.size()) : 0;
    for (const Beehive_Tree_Data& entry : reply.trees) {
        // A level the table does not hold prices no upgrade and draws no picture: the tree is left out
        // (without the table there is nothing to hold it against).
        if (entry.level < 0 || (treeTable && !treeTable->infoLevel.empty() && entry.level > maxLevel)) {
            eng::log("beehive tree %d at level %d beyond the table's %d, left out", entry.autoId, entry.level,
                     maxLevel);
            continue;
        }
        int nectarTotal = entry.nectarTotal;
        if (nectarTotal < 0) {
            eng::log("beehive tree %d with %d nectar, taken as none", entry.autoId, nectarTotal);
            nectarTotal = 0;
        }
        // Without a world, or with a model of another type, the tree gets no picture. Its record
        // is still made, so counts and bee scheduling work without the map.
        auto* model =
            w ? dynamic_cast<BeehiveTreeModel*>(w->createModel(ModelKind::BeehiveTree, "beehive_tree"))
              : nullptr;
        const eng::Point tile(static_cast<float>(entry.x), static_cast<float>(entry.y));
        if (model) {
            model->setPosLogic(tile);
            model->setPostionFromLogicPos(tile);
            w->addModel(model);
            model->setAutoId(entry.autoId);
        }
        // Owned by the trees map from storeRecord on; the model only points at it.
        auto* tree = new BeehiveTreeObject();
        tree->setData(entry.autoId, entry.level, nectarTotal);
        storeRecord(trees, tree, entry.autoId);
        if (model) {
            model->setBeehiveTreeObj(tree);
            tree->setTreeModel(model);
        }
        // The tree holds the beehives of its level and each beehive the bees it takes: a reply may list
        // as many as its frame holds, and each would cost a record, a map model and its flight.
        const size_t hives =
            std::min(entry.beehives.size(), static_cast<size_t>(std::max(0, tree->getNumBeehiveCur())));
        if (hives < entry.beehives.size())
            eng::log("beehive tree %d at level %d: %zu beehives past its %zu left out", entry.autoId,
                     entry.level, entry.beehives.size() - hives, hives);
        for (size_t h = 0; h < hives; ++h) {
            const Beehive_Data& hiveEntry = entry.beehives[h];
            // Beehives are kept under the index the reply gives them, which need not be their
            // place in the list.
            const int i = hiveEntry.index;
            // A beehive holds no less than none and no more than its store.
            const int nectar = std::clamp(hiveEntry.nectar, 0, std::max(0, nectarStore));
            if (nectar != hiveEntry.nectar)
                eng::log("beehive %d of tree %d with %d nectar, taken as %d", i, entry.autoId,
                         hiveEntry.nectar, nectar);
            auto* beehive = new BeehiveObject();
            // Nectar has been limited above: with a store of 10, a reply of 14 becomes 10 and one
            // of -3 becomes 0.
            beehive->setData(nectar, static_cast<int>(hiveEntry.bees.size()), i, entry.autoId);
            tree->setBehive(i, beehive);
            beehive->setBeehiveTree(tree);
            // A visited farm's occupied beehives are shown full.
            if (!Game::isMyFarm() && !hiveEntry.bees.empty()) beehive->setNectar(nectarStore);
        }
        // The pictures are laid out for the beehives the record now holds: drawn before them, the tree
        // would show none, and none could be tapped or collected.
        if (model) model->setImgByLevel(entry.level + 1);
        // Bees come in a second pass because their home positions are taken from the tree's model,
        // whose pictures were laid out just above.
        for (size_t h = 0; h < hives; ++h) {
            const Beehive_Data& hiveEntry = entry.beehives[h];
            const int i = hiveEntry.index;
            BeehiveObject* beehive = tree->getBeehiveObject(i);
            // Nothing is stored under this index, so its bees have no home and are skipped.
            if (!beehive) continue;
            if (model) model->setAniPlayBeehive(beehive);
            for (size_t b = 0; b < hiveEntry.bees.size(); ++b) {
                // Asked before each bee, as the bees already put in use up the room. The first one
                // refused ends the list, and the log gives the number left over.
                if (!beehive->canPutBee(1)) {
                    eng::log("beehive %d of tree %d: %zu bees past the %d it takes left out", i, entry.autoId,
                             hiveEntry.bees.size() - b, beehive->getNumBees());
                    break;
                }
                const Bee_Data& beeEntry = hiveEntry.bees[b];
                const int j = beeEntry.index;
                auto* bee = new BeeObject();
                bee->setData(beeEntry.state, entry.autoId, i, beeEntry.busyUntil, j);
                bee->setTagetFlower(beeEntry.targetFlowerAutoId);
                beehive->putBeeObj(j, bee);
                bee->setBeehiveObj(beehive);
                auto* beeModel = w ? dynamic_cast<BeeModel*>(w->createModel(ModelKind::Bee, "bee")) : nullptr;
                // A bee without a model still has its record in the beehive; only the drawing is
                // skipped.
                if (!beeModel || !model) continue;
                beeModel->createBeeOnBeehive();
                beeModel->setPosHome(model->getPosition() + model->getPosBee(i, j));
                beeModel->setBeeObj(bee);
                bee->setBeeModel(beeModel);
                model->addBee(beeModel);
                beeModel->createBeeOnBeehive();
                beeModel->updatePosInit();
            }
        }
    }
    // Idle bees set out at once if flowers with nectar are already held; with none, the call
    // returns without sending a bee.
    doUpdateBeeWorking();
    refreshShop();
    // Runs after the bees are placed and sent out, since a flower counts as finished only while no
    // bee is bound to it.
    for (const auto& [id, flower] : flowers) {
        if (flower->isRealDead() && flower->getBushFlowerModel()) flower->getBushFlowerModel()->setImageDie();
    }
}

void HoneyObjectMgr::processGetBushFlower(const ResponseDataBushFlower& reply) {
    clearBushFlowerData();
    // The new list tells which flowers stand, so an earlier cut must not bring one back on top of
    // it.
    cuts.clear();
    // Each flower stands on a tile of its own: no more can stand than the map has tiles, and a reply
    // may list as many as its frame holds, each a record and a map model.
    constexpr size_t kSide = GameWorld::kMaxTile - GameWorld::kMinTile;
    constexpr size_t kMapTiles = kSide * kSide;
    const size_t kept = std::min(reply.flowers.size(), kMapTiles);
    if (kept < reply.flowers.size())
        eng::log("bush flowers: %zu past the map's %zu tiles left out", reply.flowers.size() - kept,
                 kMapTiles);
    // Nor do two stand on one tile, or one flower stand twice.
    std::set<std::pair<int, int>> tiles;
    std::set<int> ids;
    size_t doubled = 0;
    for (size_t i = 0; i < kept; ++i) {
        const Bush_Flower_Data& entry = reply.flowers[i];
        // The id is noted only if the tile was free. A flower 7 listed on a taken tile is skipped,
        // yet a later entry for 7 on a free tile is still placed. An entry refused for its id,
        // though, has already claimed its tile.
        if (!tiles.insert({entry.x, entry.y}).second || !ids.insert(entry.autoId).second) {
            ++doubled;
            continue;
        }
        placeBushFlower(entry);
    }
    if (doubled > 0) eng::log("bush flowers: %zu on a tile or with an id listed before left out", doubled);
}

// Makes the record of one flower and, if there is a world, its map model, and links the two. Used
// both for data replies and for putting back a flower whose cut was refused. The record is
// returned even when no model could be made.
BushFlowerObject* HoneyObjectMgr::placeBushFlower(const Bush_Flower_Data& entry) {
    GameWorld* w = world();
    auto* model =
        w ? dynamic_cast<BushFlowerModel*>(w->createModel(ModelKind::BushFlower, "bush_flower")) : nullptr;
    if (model) {
        // A flower recycled from the farm before still names the record the clear above deleted.
        model->setBushFlowerObject(nullptr);
        const eng::Point tile(static_cast<float>(entry.x), static_cast<float>(entry.y));
        model->setPosLogic(tile);
        model->setPostionFromLogicPos(tile);
        model->setAutoId(entry.autoId);
        w->addModel(model);
    }
    auto* flower = new BushFlowerObject();
    if (entry.nectar < 0)
        eng::log("bush flower %d with %d nectar, taken as none", entry.autoId, entry.nectar);
    // The bee count starts at 0, as the flower entry has no bees in it.
    flower->setData(std::max(0, entry.nectar), 0, entry.autoId);
    storeRecord(flowers, flower, entry.autoId);
    if (model) {
        model->setBushFlowerObject(flower);
        flower->setBushFlowerModel(model);
    }
    return flower;
}

void HoneyObjectMgr::undoRefusedCollect() {
    const Collect collect = collects.front();
    collects.pop_front();
    BeehiveTreeObject* tree = getBeehiveTree(collect.treeAutoId);
    BeehiveObject* beehive = tree ? tree->getBeehiveObject(collect.index) : nullptr;
    if (!beehive) return;
    // Set, not added: with a store of 10 and 2 nectar brought since the collect, the beehive goes
    // back to 10 and not to 12.
    beehive->setNectar(collect.nectar);
    if (tree->getBeehiveModel()) tree->getBeehiveModel()->setAniPlayBeehive(beehive);
    // The beehive can be harvested again, so a window open on this tree has to offer the bag.
    refreshTreeContext(tree);
    doUpdateBeeWorking();
}

// Puts a cut flower back from the copy that completeCut queued, since its record was deleted when
// the cut was sent. The tool is not handled here but by the refund book.
void HoneyObjectMgr::undoRefusedCut() {
    const Bush_Flower_Data cut = cuts.front();
    cuts.pop_front();
    eng::log("flower cut refused: flower %d stays", cut.autoId);
    // A flower with this id already has a record again, and a second one would replace it.
    if (getBushFlower(cut.autoId)) return;
    // The cut model would leave the map when its animation ends: it goes now, and a new one stands in
    // its place, so that one flower stands on the tile.
    if (GameWorld* w = world())
        for (Model* model : w->getListModelByType(ModelKind::BushFlower, "bush_flower"))
            if (model->getAutoId() == cut.autoId) w->removeModel(model);
    placeBushFlower(cut);
}

// --- Scheduling ---

BushFlowerObject* HoneyObjectMgr::getBushFlowerToBeeFly() const {
    BushFlowerObject* best = nullptr;
    for (const auto& [id, flower] : flowers) {
        if (!flower->isBeeCanFlyTo()) continue;
        // Strictly more nectar is needed to replace the choice, so among equals the lowest id
        // wins: with 5 in flower 3 and 9 in flowers 7 and 8, flower 7 is chosen.
        if (!best || flower->getCurNectar() > best->getCurNectar()) best = flower.get();
    }
    return best;
}

// Gathers the idle bees of all trees first and then sends them out one after another, in the order
// that BeeObjectCompare gives. Called after changes that may free a bee or bring nectar, and
// harmless to call again, since bees that are not idle are passed over.
void HoneyObjectMgr::doUpdateBeeWorking() {
    std::priority_queue<BeeObject*, std::vector<BeeObject*>, BeeObjectCompare> idle;
    for (const auto& [treeId, tree] : trees) {
        for (const auto& [index, beehive] : tree->getBeehiveList()) {
            // While willHarvesting() holds, the whole beehive is left out and its bees stay idle.
            if (beehive->willHarvesting()) continue;
            for (const auto& [beeIndex, bee] : beehive->getBeeList()) {
                if (bee && bee->isIdle()) idle.push(bee.get());
            }
        }
    }
    while (!idle.empty()) {
        // Chosen anew for each bee, because the bee sent before may have changed which flower has
        // the most. Once no flower has nectar, the remaining bees stay idle until the next call.
        BushFlowerObject* flower = getBushFlowerToBeeFly();
        if (!flower) break;
        BeeObject* bee = idle.top();
        idle.pop();
        bee->doStartGetNectar(flower);
    }
}

// Adds one nectar to a beehive and then brings up to date what may be open over it: the progress
// popup, the upgrade screen and the tree's window. A tree that is gone ends the call before any of
// this.
void HoneyObjectMgr::doAddNectarInBehive(int beehiveIndex, int treeAutoId) {
    BeehiveTreeObject* tree = getBeehiveTree(treeAutoId);
    if (!tree) return;
    if (BeehiveObject* beehive = tree->getBeehiveObject(beehiveIndex)) {
        beehive->putNectar(1);
        if (tree->getBeehiveModel()) tree->getBeehiveModel()->setAniPlayBeehive(beehive);
    }
    if (!guiMgr) return;
    ProgressbarBeehive* popup = guiMgr->progressbarBeehive;
    if (popup && popup->isVisible() && popup->isBeehiveControlling(beehiveIndex)) popup->setTimeOnProgress();
    GuiUpgradeBeehive* upgrade = guiMgr->upgradeBeehive;
    // showGui doubles as the refresh: it moves the bar and puts the free button in place of the
    // ruby one as soon as canUpgrade() holds.
    if (upgrade && upgrade->isVisible()) upgrade->showGui(tree);
    refreshTreeContext(tree);
}

void HoneyObjectMgr::refreshTreeContext(BeehiveTreeObject* tree) {
    // The window is matched by the tree's model. It must have a tree at all: otherwise a window
    // without one and a record without a model would both give null and count as a match.
    ContextBeehiveTree* context = guiMgr ? guiMgr->contextBeehiveTree : nullptr;
    if (context && tree && context->isVisible() && context->getTree() &&
        context->getTree() == tree->getBeehiveModel())
        context->refreshHoneyBag();
}

// --- Collect ---

void HoneyObjectMgr::doCollectHoney(int beehiveIndex, BeehiveTreeObject* tree) {
    if (!tree) return;
    // The beehive was emptied just before; only a full one is collected.
    const Beehive_Config* config = beehiveConfig();
    // Queued in the order of sending, which is how answers are matched later. The full store is
    // noted as the amount to give back, because the beehive's own count no longer shows it.
    collects.push_back(Collect{tree->getAutoId(), beehiveIndex, config ? config->nectarStore : 0});
    sendCollectHoney(tree->getAutoId(), beehiveIndex);
    // The last full beehive emptied, the bag has nothing more to collect.
    refreshTreeContext(tree);
}

// Offers one drag point to each tree that has a model, converted to that model's own coordinates,
// and leaves it to the model to decide what is hit. The number 3601 equals
// ContextBeehiveTree::kHoneyBagAction.
void HoneyObjectMgr::doCollectHoneyModel(const eng::Point& at) {
    for (const auto& [id, tree] : trees) {
        BeehiveTreeModel* model = tree->getBeehiveModel();
        if (!model) continue;
        model->onButtonDrag(model->convertToNodeSpace(at), 3601, model->getTypeId());
    }
}

// Hands out the product and the experience, which happens only once the server has accepted the
// collect. If the tree or beehive is gone by then, nothing is added. Either way the idle bees are
// scheduled, since the emptied beehive has room again.
void HoneyObjectMgr::processCollectHoney(int treeAutoId, int beehiveIndex) {
    BeehiveTreeObject* tree = getBeehiveTree(treeAutoId);
    const Beehive_Config* config = beehiveConfig();
    if (tree && config && tree->getBeehiveObject(beehiveIndex)) {
        if (dataMgr) {
            dataMgr->addItemInventory(config->product, config->productCount, false);
            dataMgr->addExp(config->harvestExp);
        }
        if (tree->getBeehiveModel())
            tree->getBeehiveModel()->addProduct(config->product, config->productCount, beehiveIndex);
    }
    doUpdateBeeWorking();
}

// --- Upgrade and ruby fill ---

bool HoneyObjectMgr::payRuby(int price) {
    if (!dataMgr || !dataMgr->checkUseGem(price, true)) return false;
    // Charged before the server has answered, so each caller must hold the same amount in the
    // refund book; both callers here do.
    dataMgr->addXu(-price);
    return true;
}

// The free way is tried first, and ruby is used only when canUpgrade() says no. The level does not
// change here: processUpgradeBeehive raises it when the answer comes, and a refused paid upgrade
// gets its ruby back.
void HoneyObjectMgr::doUpgradeBeehiveTree(BeehiveTreeObject* tree) {
    if (!tree) return;
    if (tree->canUpgrade()) {
        sendUpgradeBeehiveTree(0);
        // Nothing was paid, yet an empty hold is needed: without it the answer would seem to
        // belong to no request and would be dropped.
        refunds.hold(cmd::kUpgradeBeehiveTree, RefundBook::Items{});
        hideUpgradeScreen();
        return;
    }
    // Read once, so that the amount charged, held and shown is the same.
    const int price = tree->getRubyUpgrade();
    if (!payRuby(price)) return;
    sendUpgradeBeehiveTree(1);
    refunds.hold(cmd::kUpgradeBeehiveTree, "ruby", price);
    hideUpgradeScreen();
    BeehiveTreeModel* model = tree->getBeehiveModel();
    GameWorld* w = world();
    MapLayer* map = w ? w->getMapLayer() : nullptr;
    if (effMgr && model && map)
        effMgr->addEffUseItem(map->locationToScreen(model->getPosition()), "ruby", -price, 0, 1);
}

void HoneyObjectMgr::processUpgradeBeehive(const ResponseUpgradeBeehive& reply) {
    // The tree may have been cleared since the request; then only the shop is refreshed.
    if (BeehiveTreeObject* tree = getBeehiveTree(reply.treeAutoId)) {
        tree->upgrade(reply.beehiveIndex);
        if (tree->getBeehiveModel()) tree->getBeehiveModel()->upgradeSuccess();
    }
    refreshShop();
}

// Returns the ruby paid, or 0 when nothing was sent: the beehive does not exist, can be harvested
// already, or the ruby was not there. The nectar itself waits for the answer.
int HoneyObjectMgr::doQuickFullNectarBeehive(int beehiveIndex, BeehiveTreeObject* tree) {
    BeehiveObject* beehive = tree ? tree->getBeehiveObject(beehiveIndex) : nullptr;
    if (!beehive || beehive->canHarvest()) return 0;
    const int price = beehive->getRubiQuickFull();
    if (!payRuby(price)) return 0;
    SendQuickFullNectar request;
    request.putData(tree->getAutoId(), beehiveIndex);
    sendRequest(request);
    refunds.hold(cmd::kQuickFullNectar, "ruby", price);
    // Always added along with the hold above, because the answer's handler checks the hold alone
    // and then takes the front of this queue.
    quickFills.push_back(Collect{tree->getAutoId(), beehiveIndex, beehive->getCurNectar()});
    return price;
}

void HoneyObjectMgr::processQuickFullNectar(int treeAutoId, int beehiveIndex) {
    BeehiveTreeObject* tree = getBeehiveTree(treeAutoId);
    BeehiveObject* beehive = tree ? tree->getBeehiveObject(beehiveIndex) : nullptr;
    const Beehive_Config* config = beehiveConfig();
    if (!beehive || !config) return;
    // Worked out when the answer arrives, as bees may have brought nectar since the request. With
    // a store of 10 and 7 inside, the tree's total grows by 3 and the beehive goes to 10.
    const int added = sat::sub(config->nectarStore, beehive->getCurNectar());
    if (added > 0) tree->putNectarTotal(added);
    beehive->setNectar(config->nectarStore);
    if (tree->getBeehiveModel()) tree->getBeehiveModel()->setAniPlayBeehive(beehive);
    // The tree's window, left open over the tree, now offers the honey bag.
    refreshTreeContext(tree);
}

// --- Cut ---

void HoneyObjectMgr::cutBussFlower(Model* model) {
    auto* flowerModel = dynamic_cast<BushFlowerModel*>(model);
    // Remembered before any check, since the missing-item dialog answers later without saying
    // which flower it was for. A call with another kind of model clears it.
    pendingCut = flowerModel;
    BushFlowerObject* flower = model ? getBushFlower(model->getAutoId()) : nullptr;
    const BushFlower_Config* config = HoneyConfig::shared()->getBushFlowerConfig();
    // A flower a bee still works on is not cut: the bee's trip would end on nothing.
    if (!flower || !flower->isRealDead() || !config || !dataMgr) return;
    // Without the tool the cut is put off: the dialog is opened with this manager as its listener,
    // and onDoMissItemListener finishes the cut.
    if (dataMgr->getInventory()->getNumWare(config->toolCut) < 1) {
        if (guiMgr && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithItem(config->toolCut, 1);
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return;
    }
    completeCut(flowerModel, 0);
}

// Does the cut for both ways in, with the tool at hand or just bought, and in both takes one tool
// from the inventory. The farm is changed at once; the queue entry and the refund hold carry what
// a refusal needs.
void HoneyObjectMgr::completeCut(BushFlowerModel* model, int boughtWithRuby) {
    BushFlowerObject* flower = model ? getBushFlower(model->getAutoId()) : nullptr;
    const BushFlower_Config* config = HoneyConfig::shared()->getBushFlowerConfig();
    // Checked again because time passes while the dialog is open: the flower may be gone by now.
    if (!flower || !flower->isRealDead() || !config || !dataMgr) return;
    dataMgr->addItemInventory(config->toolCut, -1, true);
    sendCutBushFlower(flower->getAutoId(), boughtWithRuby);
    // A tool the dialog bought for it goes back with the refused purchase, whose ruby comes back.
    refunds.holdBought(cmd::kCutBushFlower, config->toolCut, 1);
    const eng::Point tile = model->getPosLogic();
    // Copied while record and model still exist; undoRefusedCut builds the flower again from these
    // four values.
    cuts.push_back(Bush_Flower_Data{flower->getCurNectar(), static_cast<int>(tile.x),
                                    static_cast<int>(tile.y), flower->getAutoId()});
    model->cut();
    // Deletes the record, so flower must not be used after this line.
    removeBushFlowerObj(flower);
    // A further answer from the dialog then finds no flower and does nothing.
    pendingCut = nullptr;
}

void HoneyObjectMgr::onDoMissItemListener(std::map<std::string, int>) {
    // With no cut pending this passes null, and completeCut returns at once.
    completeCut(pendingCut, 1);
}

// --- Placement and bought bees ---

void HoneyObjectMgr::processPlaceObj(Model* model) {
    if (!model) return;
    if (model->getKind() == ModelKind::BeehiveTree) {
        auto* treeModel = dynamic_cast<BeehiveTreeModel*>(model);
        BeehiveTreeObject* tree = treeModel ? treeModel->getBehiveTreeObj() : nullptr;
        if (!tree) return;
        // A newly placed tree starts with one empty beehive at index 0. It needs to exist before
        // the picture is set, which is drawn for level + 1 just as in the data reply.
        auto* beehive = new BeehiveObject();
        beehive->setAutoId(0);
        beehive->setData(0, 0, 0, tree->getAutoId());
        tree->setBehive(0, beehive);
        beehive->setBeehiveTree(tree);
        treeModel->setImgByLevel(tree->getLevel() + 1);
    } else if (model->getKind() == ModelKind::BushFlower) {
        // A new flower is a new source of nectar, so bees that found none before can start.
        doUpdateBeeWorking();
    }
}

// True as soon as one tree with a model takes the bee; trees without a model are passed over.
bool HoneyObjectMgr::canAddBeeModel(BeeModel* bee) {
    for (const auto& [id, tree] : trees) {
        if (tree->getBeehiveModel() && tree->getBeehiveModel()->canAddBee(bee)) return true;
    }
    return false;
}

bool HoneyObjectMgr::addBeeModel(BeeModel* bee) {
    if (!bee || !bee->getBeeObj()) return false;
    // The bee's record has to name its tree beforehand, as no other tree is tried.
    BeehiveTreeObject* tree = getBeehiveTree(bee->getBeeObj()->getTreeAutoId());
    if (!tree || !tree->getBeehiveModel()) return false;
    return tree->getBeehiveModel()->addBee(bee);
}

// Completes a bee that already stands on its tree as a new model: the reply supplies its place,
// and the record moves into the beehive. Without such a model there is nothing to complete, and
// only the shop is refreshed.
void HoneyObjectMgr::processPutBee(const ResponsePlaceBee& reply) {
    BeehiveTreeObject* tree = getBeehiveTree(reply.treeAutoId);
    BeehiveObject* beehive = tree ? tree->getBeehiveObject(reply.beehiveIndex) : nullptr;
    if (beehive) {
        BeehiveTreeModel* treeModel = tree->getBeehiveModel();
        BeeModel* beeModel = treeModel ? treeModel->getBeeModelNew() : nullptr;
        if (!beeModel) {
            refreshShop();
            return;
        }
        BeeObject* bee = beeModel->getBeeObj();
        if (!bee) {
            bee = new BeeObject();
            bee->setBeeModel(beeModel);
            beeModel->setBeeObj(bee);
        }
        // The three numbers from the server are set before the record is stored and before
        // refreshPos, which follows the bee's new place.
        bee->setBeeIndex(reply.beeIndex);
        bee->setBeehiveIndex(reply.beehiveIndex);
        bee->setTreeAutoId(reply.treeAutoId);
        // Skipped when the beehive already holds this very record, so it is not handed over twice.
        if (beehive->getBeeObj(reply.beeIndex) != bee) beehive->putBeeObj(reply.beeIndex, bee);
        beeModel->setBeeObj(bee);  // the beehive owns the record now
        bee->setBeehiveObj(beehive);
        beeModel->refreshPos();
    }
    doUpdateBeeWorking();
    refreshShop();
}

void HoneyObjectMgr::holdBeePrice(const RefundBook::Items& taken) {
    // This hold is also what marks a bee request as open: an answer to a request made without it
    // would be dropped by onListenerNetwork.
    refunds.holdBought(cmd::kPutBee, taken);
}

void HoneyObjectMgr::dropRefusedBee() {
    // The bee the server did not take leaves its tree and the map.
    for (const auto& [id, tree] : trees) {
        BeehiveTreeModel* model = tree->getBeehiveModel();
        BeeModel* bee = model ? model->getBeeModelNew() : nullptr;
        if (!bee) continue;
        // Taken off the tree's list first, because removing the node from its parent may free it.
        // Only one bee goes, as one refusal answers one request.
        model->removeBee(bee);
        // Its record was never stored in a beehive: it goes with the bee.
        bee->removeFromParent();
        return;
    }
}

// --- Records ---

void HoneyObjectMgr::addBushFlower(BushFlowerObject* flower) {
    // The manager owns the record from here on, and a different record under the same id is
    // deleted.
    if (flower) storeRecord(flowers, flower, flower->getAutoId());
}

void HoneyObjectMgr::addBeehiveTreeObj(BeehiveTreeObject* tree) {
    if (tree) storeRecord(trees, tree, tree->getAutoId());
}

void HoneyObjectMgr::removeBushFlowerObj(BushFlowerObject* flower) {
    if (!flower) return;
    auto it = flowers.find(flower->getAutoId());
    // Erasing deletes the record, so the caller's pointer is dead afterwards. An id that is not
    // held is ignored.
    if (it != flowers.end()) flowers.erase(it);
}

void HoneyObjectMgr::clearBeehiveTreeData() {
    // A tree model may outlive its record (kept on the map or handed out again by the pool), as a
    // flower's does: it must not be left pointing at a freed one.
    for (const auto& entry : trees)
        if (BeehiveTreeModel* model = entry.second->getBeehiveModel())
            if (model->getBehiveTreeObj() == entry.second.get()) model->setBeehiveTreeObj(nullptr);
    trees.clear();
}

void HoneyObjectMgr::clearBushFlowerData() {
    // A flower model may outlive its record (kept on the map or handed out again by the pool): it
    // must not be left pointing at a freed one.
    for (const auto& entry : flowers)
        if (BushFlowerModel* model = entry.second->getBushFlowerModel())
            if (model->getBushFlowerObject() == entry.second.get()) model->setBushFlowerObject(nullptr);
    flowers.clear();
}

void HoneyObjectMgr::updateTime(float) {}

BeehiveTreeObject* HoneyObjectMgr::getBeehiveTree(int autoId) const {
    return findRecord(trees, autoId);
}

BushFlowerObject* HoneyObjectMgr::getBushFlower(int autoId) const {
    return findRecord(flowers, autoId);
}

int HoneyObjectMgr::getCurNumBeehive(int treeAutoId) const {
    const BeehiveTreeObject* tree = getBeehiveTree(treeAutoId);
    return tree ? tree->getNumBeehiveCur() : 0;
}

int HoneyObjectMgr::getNumTotalBees() const {
    int n = 0;
    for (const auto& [id, tree] : trees) n += tree->getNumBeesInTree();
    return n;
}

int HoneyObjectMgr::getNumBeesCanBuy() const {
    int n = 0;
    // Summed over the trees, so the limit changes when a tree is loaded, upgraded or gets a bee;
    // the shop is refreshed at those points.
    for (const auto& [id, tree] : trees) n += tree->getNumBeesCanBuy();
    return n;
}

int HoneyObjectMgr::getLevelBeehiveTree() const {
    // Looks at the tree with the lowest id only and counts from 1: a tree at level 0 gives 1, and
    // 0 means that there is no tree.
    return trees.empty() ? 0 : trees.begin()->second->getLevel() + 1;
}

bool HoneyObjectMgr::hadAnyBushFlowerLive() const {
    for (const auto& [id, flower] : flowers) {
        // Nectar alone decides: an empty flower with a bee still on it does not count as live.
        if (!flower->isDead()) return true;
    }
    return false;
}
