/*
 * Draws the beehive tree, places bees on spots read from the picture's bones, and turns touches
 * into harvests, popups and hints. Building the picture fills two tables, beehive animations by
 * index and bee spots by key, which the touch tests and bee placement then read. The record is
 * either set from outside or created by a purchase, in which case this model owns it until
 * setAutoId passes it on. The bees are bare pointers that the update and move methods call
 * through, so a bee has to be taken off the list before it is destroyed.
 */
#include "Game/Honey/BeehiveTreeModel.h"

#include <algorithm>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/MapLayer.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/touch/Touch.h"

namespace {

constexpr int kSpotsPerBeehive = 6;
constexpr int kActionCollectHoney = 3601;

// Beehive 0 with spot 3 gives "0_3": beehives count from 0, spots from 1.
std::string spotKey(int beehive, int spot) {
    return std::to_string(beehive) + "_" + std::to_string(spot);
}

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

// Gives null when there is no animation manager or it yields no node, so callers test the result.
QELAnimation* createPlaying(const std::string& name, const char* movement) {
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(name, false) : nullptr;
    if (node) animationMgr->playA(node, movement, -1);
    return node;
}

}  // namespace

BeehiveTreeModel::BeehiveTreeModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    if (const BeehiveTree_Config* config = HoneyConfig::shared()->getBeehiveTreeConfig())
        setArea(eng::Size(static_cast<float>(config->width), static_cast<float>(config->height)));
    if (QELAnimation* node = createPlaying("beehive_tree_1", "idle")) {
        addChild(node);
        setAnimation(node);
    }
}

BeehiveTreeModel::~BeehiveTreeModel() {
    // The pointer is only dropped here: a record still owned through bought is freed by that
    // member, and one already handed over is not this model's to delete.
    record = nullptr;
}

void BeehiveTreeModel::setImgByLevel(int level) {
    // The new picture is created before the old one is touched, so a failure leaves the old
    // picture and its tables intact.
    QELAnimation* tree = createPlaying("beehive_tree_" + std::to_string(level), "idle");
    if (!tree) return;
    if (QELAnimation* old = getAnimation()) old->removeFromParent();
    addChild(tree);
    setAnimation(tree);
    // These entries belong to the picture just removed: the animations were its children and the
    // spots were measured on them. Left in place, touch tests would call through stale pointers.
    beehiveAnis.clear();
    beeSpots.clear();
    // Without a record the tree is drawn with no beehives, and both tables stay empty.
    const int count = record ? record->getNumBeehiveCur() : 0;
    for (int i = 0; i < count; ++i) {
        QELAnimation* hive = createPlaying("beehive", "smoke");
        if (!hive) continue;
        tree->addChild(hive);
        beehiveAnis[i] = hive;
        // The bone only marks where the beehive hangs, so it is hidden once its position is read.
        // Bones count from 1, so beehive 0 hangs at "beehive_1".
        if (qel::Bone* bone = tree->getBone(getBoneBeehive(i + 1))) {
            hive->setPosition(bone->getCenterPointData());
            tree->setBoneVisible(getBoneBeehive(i + 1), false);
        }
        for (int n = 1; n <= kSpotsPerBeehive; ++n) {
            qel::Bone* spot = hive->getBone(getBonePosBee(n));
            if (!spot) continue;
            hive->setBoneVisible(getBonePosBee(n), false);
            // The bone's centre is relative to the beehive, and adding the beehive's position
            // turns it into tree coordinates. The beehive must therefore be positioned first: a
            // bone at (5, 2) in a beehive at (40, 90) is stored as (45, 92).
            beeSpots[spotKey(i, n)] = spot->getCenterPointData() + hive->getPosition();
        }
    }
}

void BeehiveTreeModel::upgradeSuccess() {
    showHint("text_upgrade_success");
    // The level drawn is the record's plus one, so a record that was already raised would show the
    // picture one level too far. The bees are placed again afterwards because the rebuild replaces
    // the spot table.
    if (record) setImgByLevel(record->getLevel() + 1);
    updatePosBees();
}

void BeehiveTreeModel::setAniPlayBeehive(int index, const std::string& movement) {
    auto it = beehiveAnis.find(index);
    if (it == beehiveAnis.end() || !animationMgr) return;
    animationMgr->playA(it->second, movement, -1);
}

void BeehiveTreeModel::setAniPlayBeehive(BeehiveObject* beehive) {
    if (!beehive) return;
    setAniPlayBeehive(beehive->getIndex(), beehive->canHarvest() ? "full" : "smoke");
}

std::string BeehiveTreeModel::getBoneBeehive(int number) {
    return "beehive_" + std::to_string(number);
}

std::string BeehiveTreeModel::getBonePosBee(int number) {
    return "bone_pos_" + std::to_string(number);
}

// Reads the tree's bone rather than the beehive animation, so it also works for a beehive that has
// no picture. Without a tree picture or bone the result is (0, 0).
eng::Point BeehiveTreeModel::getPosBoneBeehive(int index) const {
    QELAnimation* tree = getAnimation();
    qel::Bone* bone = tree ? tree->getBone(getBoneBeehive(index + 1)) : nullptr;
    return bone ? bone->getCenterPointData() : eng::Point();
}

eng::Point BeehiveTreeModel::getPosBee(int beehiveIndex, int beeIndex) const {
    const int r = utility ? utility->randomBetween(1, kSpotsPerBeehive) : 1;
    // Any bee index (a new bee's is -1) gives each spot with equal chance.
    int n = (beeIndex + r) % kSpotsPerBeehive;
    // In C++ the remainder keeps the sign of the sum: bee index -5 with r = 1 gives -4, which
    // becomes 2 and so spot 3. A spot that is not in the table yields (0, 0).
    if (n < 0) n += kSpotsPerBeehive;
    auto it = beeSpots.find(spotKey(beehiveIndex, n + 1));
    return it == beeSpots.end() ? eng::Point() : it->second;
}

// Where beehives overlap, the lowest index wins, as the map is walked in key order. The result is
// -1 when nothing is hit or there is no record.
int BeehiveTreeModel::checkOnTouchBeehive(const eng::Point& point) const {
    if (!record) return -1;
    for (const auto& [index, hive] : beehiveAnis) {
        if (hive->isTouch(point)) return index;
    }
    return -1;
}

int BeehiveTreeModel::checkBeeOnTouchBeehive(const eng::Point& point) const {
    if (!record) return -1;
    for (const auto& [index, hive] : beehiveAnis) {
        // Room is tested before the touch, so a beehive without space is passed over and one
        // overlapping it can still be found.
        if (record->canPutBeeOnBeehive(index, 1) && hive->isTouch(point)) return index;
    }
    return -1;
}

// More than a test: on success it writes the beehive index and this tree's id into the bee's
// record. A failed call leaves the record unchanged.
bool BeehiveTreeModel::canAddBee(BeeModel* bee) {
    if (!bee || !bee->getParent()) return false;
    // The bee's position is relative to its own parent, so it goes through world space before it
    // can be compared in this tree's coordinates.
    const eng::Point world = bee->getParent()->convertToWorldSpace(bee->getPosition());
    const int index = checkBeeOnTouchBeehive(convertToNodeSpace(world));
    if (index < 0) return false;
    if (BeeObject* beeRecord = bee->getBeeObj()) {
        beeRecord->setBeehiveIndex(index);
        beeRecord->setTreeAutoId(getAutoId());
    }
    return true;
}

bool BeehiveTreeModel::addBee(BeeModel* bee) {
    if (!bee) return false;
    bee->setZOrder(2);
    // Duplicates are not checked: a bee added twice is updated twice per tick, until removeBee
    // drops both entries in one call.
    bees.push_back(bee);
    bee->setBeehiveTree(this);
    bee->refreshPos();
    return true;
}

void BeehiveTreeModel::removeBee(BeeModel* bee) {
    bees.erase(std::remove(bees.begin(), bees.end(), bee), bees.end());
}

BeeModel* BeehiveTreeModel::getBeeModelNew() const {
    for (BeeModel* bee : bees) {
        if (bee->getBeeObj() && bee->getBeeObj()->getBeeIndex() == -1) return bee;
    }
    return nullptr;
}

bool BeehiveTreeModel::canHarvestAnyBeehive() const {
    return record && record->canHarvestAnyBeehive();
}

void BeehiveTreeModel::addProduct(const std::string& itemId, int count, int beehiveIndex) {
    QELAnimation* tree = getAnimation();
    if (!effMgr || !tree) return;
    // Both effects start at the beehive's bone in world coordinates. Without a beehive section the
    // experience effect is given a count of 0.
    const eng::Point from = tree->convertToWorldSpace(getPosBoneBeehive(beehiveIndex));
    effMgr->addEffHarvest(from, itemId, count, 0, nullptr, 0);
    const Beehive_Config* config = HoneyConfig::shared()->getBeehiveConfig();
    effMgr->addEffHarvest(from, "exp", config ? config->harvestExp : 0, 0.2f, nullptr, 0);
}

void BeehiveTreeModel::updatePosBees() {
    for (BeeModel* bee : bees) bee->refreshPos();
}

void BeehiveTreeModel::updateTime(float dt) {
    Model::updateTime(dt);
    for (BeeModel* bee : bees) bee->updateTime(dt);
}

void BeehiveTreeModel::setBeehiveTreeObj(BeehiveTreeObject* tree) {
    // Setting the bought record again must not free it, as it is about to be used. Any other
    // pointer, null included, ends the ownership and deletes the bought one.
    if (bought.get() != tree) bought.reset();
    record = tree;
}

void BeehiveTreeModel::setAutoId(int id) {
    Model::setAutoId(id);
    if (!record) return;
    // The record gets its id before the manager receives it, and ownership is released before the
    // hand-over, so the record does not have two owners at once.
    record->setAutoId(id);
    if (bought.get() == record) (void)bought.release();  // the manager owns it from here
    HoneyObjectMgr::shared()->addBeehiveTreeObj(record);
}

void BeehiveTreeModel::onMovingModel(eng::Touch* touch) {
    Model::onMovingModel(touch);
    // The bees stay hidden during the drag; doneMove and doMoved both show them again.
    for (BeeModel* bee : bees) bee->setVisible(false);
}

void BeehiveTreeModel::onButtonDrag(const eng::Point& point, int action, std::string) {
    if (action != kActionCollectHoney || !record) return;
    const int index = checkOnTouchBeehive(point);
    // A drag can cross the same beehive many times. After a harvest its nectar is 0, so with a
    // store above 0 the later events do nothing.
    if (index >= 0 && record->canHarvestBeehive(index)) record->doHarvestBeehive(index);
}

void BeehiveTreeModel::doneMove() {
    Model::doneMove();
    for (BeeModel* bee : bees) bee->setVisible(true);
}

void BeehiveTreeModel::showHint(const char* key) {
    MapLayer* map = mapLayer();
    // Without an effect manager or a map the hint is dropped silently, and the caller carries on.
    if (!effMgr || !map) return;
    effMgr->addEffText(map->locationToScreen(getPosition()), CCLocalizedString(key, key), 0);
}

// Works in two stages: first a beehive is chosen and handled, then the flower hints follow if the
// first stage did not return. A touched beehive wins over the fallback.
void BeehiveTreeModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    if (!touch) return;
    const eng::Point at = convertToNodeSpace(screenPointOf(touch));
    int chosen = -1;
    int fallback = -1;
    for (const auto& [index, hive] : beehiveAnis) {
        if (hive->isTouch(at)) {
            chosen = index;
            break;
        }
        const BeehiveObject* beehive = record ? record->getBeehiveObject(index) : nullptr;
        // Overwritten on each pass, so the last beehive with bees remains: if 0 and 2 have bees
        // and 1 has none, a touch on the trunk picks 2.
        if (beehive && beehive->getNumBees() > 0) fallback = index;
    }
    if (chosen < 0) chosen = fallback;
    bool popupOpened = false;
    if (chosen >= 0) {
        const BeehiveObject* beehive = record ? record->getBeehiveObject(chosen) : nullptr;
        // A beehive ready for harvest, or one without a record, ends the selection with neither
        // popup nor hint.
        if (!beehive || beehive->canHarvest()) return;
        if (beehive->getNumBees() < 1) {
            showHint("need_put_bee_in_beehive");
            if (guiMgr && guiMgr->shop) guiMgr->shop->showTabPetWhenByCoop("bee");
            return;
        }
        if (guiMgr && guiMgr->progressbarBeehive) {
            guiMgr->progressbarBeehive->initWithModelAction(this, chosen);
            popupOpened = true;
        }
    } else if (canHarvestAnyBeehive()) {
        // No beehive was touched and none of those drawn has bees, yet one can be harvested, so
        // the hints below are skipped.
        return;
    }
    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    const char* flowerHint = nullptr;
    // A chosen beehive that got this far has at least one bee, so this branch is taken only when
    // none was chosen.
    if (record && !record->hasAnyBeeInBeehive()) {
        showHint("need_put_bee_in_beehive");
        if (guiMgr && guiMgr->shop) guiMgr->shop->showTabPetWhenByCoop("bee");
        return;
    }
    // Having no flower at all and having only flowers that are no longer alive give different
    // hints; one living flower gives none.
    if (!honey->hadAnyBushFlower()) {
        flowerHint = "need_put_bush_flower";
    } else if (!honey->hadAnyBushFlowerLive()) {
        flowerHint = "warning_buy_bush_flower_more";
    }
    if (!flowerHint) return;
    showHint(flowerHint);
    if (popupOpened && guiMgr && guiMgr->progressbarBeehive) guiMgr->progressbarBeehive->setVisible(true);
}

void BeehiveTreeModel::onCreatWhenBuy() {
    // An existing record is kept, so a repeated call does not replace it.
    if (record) return;
    bought = std::make_unique<BeehiveTreeObject>();
    bought->setTreeModel(this);
    record = bought.get();
}

void BeehiveTreeModel::clean() {
    Model::clean();
    // Cleared before bought is freed, so record does not point at a deleted object. A record
    // already handed over is only forgotten here.
    record = nullptr;
    bought.reset();
    for (BeeModel* bee : bees) bee->removeFromParent();
    bees.clear();
}

void BeehiveTreeModel::doMoved() {
    for (BeeModel* bee : bees) {
        bee->setVisible(true);
        bee->refreshBeehiveMoved();
    }
}
