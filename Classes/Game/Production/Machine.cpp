/*
 * Production runs off the game clock rather than a countdown: updateTime compares queueStartTime
 * plus the head's duration with the current second and moves a due head from productQueue to
 * completedProducts. While builtSince is non-zero, the same method only follows the building site
 * and production stands still. Manual and automatic enqueuing meet in pushProduct, and the three
 * ways of collecting meet in collectOldest, so stock changes and packets for them happen in one
 * place. On loading, the upgrade level, the queue and the finished products must be set before
 * initCompletedProduct, which counts the products and picks the movement by level.
 */
#include "Game/Production/Machine.h"

#include <algorithm>
#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Product.h"
#include "Game/Production/GuiUpgradeMachine.h"
#include "Game/Production/net/SendEnqueueProduct.h"
#include "Game/Production/net/SendFinishBuilt.h"
#include "Game/Production/net/SendHarvestProduct.h"
#include "Game/Production/net/SendSpeedUpBuilding.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigTable.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "Utility/UserInfo.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {
// A single machine takes this much longer per product.
constexpr double kSingleMachineSlowdown = 1.5;
// Seconds of the opening before the machine counts as built.
constexpr float kOpenSeconds = 0.2f;
constexpr int kSmelterCollections = 19;
// Finished products drawn on the machine; the others wait hidden.
constexpr int kDrawnProducts = 10;
// From the fifth product on, the pile no longer grows: later ones reuse the fifth one's spread,
// side and drawing order.
constexpr int kWidestPile = 5;
constexpr const char* kProductBone = "product_bone";

// Null while no world is current, so callers test the result before converting coordinates.
MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

const ConfigRow* machineRow(const std::string& id) {
    return config ? findRow(config->getMachineTable(), id) : nullptr;
}

const ConfigRow* productRow(const std::string& id) {
    return config ? findRow(config->getProductTable(), id) : nullptr;
}

Inventory* inventory() {
    return dataMgr ? dataMgr->getInventory() : nullptr;
}

// A missing node or animation manager drops the request, which lets callers play movements without
// testing either first.
void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

QELAnimation* makeAnimation(const std::string& name) {
    return animationMgr ? animationMgr->createAnimationA(name, true) : nullptr;
}

// Takes a node off the map; it lives to the end of the frame, so a node may retire itself from its
// own callback.
void retire(eng::Node* node) {
    // The retain has to come before the removal, because the parent may hold the last reference;
    // the autorelease balances it.
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

// "type:value" (or "item:count") at its first colon; an entry of fewer than two characters, or one
// without a colon, is missing.
bool splitEntry(const std::string& text, std::string& key, int& value) {
    // "time:15" gives key "time" and value 15. Only the first colon splits, and on false both
    // outputs keep what the caller put in them.
    const size_t colon = text.find(':');
    if (text.size() < 2 || colon == std::string::npos) return false;
    key = text.substr(0, colon);
    value = textToInt(text.substr(colon + 1));
    return true;
}
}  // namespace

Machine::~Machine() = default;

// --- Set-up and loading ---

bool Machine::init(int type, std::string machineId) {
    // The base class takes the id first, since the lookups below go by getTypeId.
    Model::init(type, machineId);
    const ConfigRow* row = machineRow(getTypeId());
    if (config) {
        setTapSound(config->getSoundIdByMachine(getTypeId()));
        queueCapacity = config->getSizeInitQueueMachine(getTypeId());
        singleMachine = config->getSingleMachine(getTypeId());
    }
    // Without a row the call fails, but the sound, queue capacity and single-machine flag have
    // already been set from the config.
    if (!row) return false;
    setArea(eng::Size(static_cast<float>(cellInt(row, "width")), static_cast<float>(cellInt(row, "height"))));
    return true;
}

// The clamp keeps the level on or below the top, which atTopLevel relies on because it tests for
// equality.
void Machine::setUpgradeLevel(int level) {
    upgradeLevel = std::clamp(level, 0, GuiUpgradeMachine::MAX_LEVEL);
}

void Machine::addProductQueue(Product* product) {
    if (!product) return;
    productQueue.emplace_back(product);
}

// Products must be added oldest first, as collecting takes the front. completedCount is not
// touched here; initCompletedProduct sets it from the list.
void Machine::addProductComplete(Product* product) {
    if (!product) return;
    completedProducts.emplace_back(product);
}

void Machine::initCompletedProduct() {
    completedCount = static_cast<int>(completedProducts.size());
    for (Product* product : completedProducts) {
        // The parent test keeps a product that is already on the machine from being added as a
        // child twice.
        if (!product->getParent()) addChild(product);
    }
    if (!completedProducts.empty()) completedProducts.front()->setIconFirst();
    sortProductResetPos();
    if (hasProductInQueue()) {
        playMovement("loop");
    } else if (animation) {
        playMovement("idle");
    }
}

Product* Machine::getProduct(int i) const {
    return i >= 0 && i < static_cast<int>(productQueue.size()) ? productQueue[i].get() : nullptr;
}

// --- Production ---

bool Machine::checkProductOfMachine(const std::string& productId) const {
    if (!config || !dataMgr || !dataMgr->getCurrentInfo()) return false;
    const std::vector<std::string> offered =
        config->getProductAtLevel(getTypeId(), dataMgr->getCurrentInfo()->getLevel());
    return std::find(offered.begin(), offered.end(), productId) != offered.end();
}

// Checks run from cheap refusals to the stock test, and nothing is taken from the storage until
// all of them pass. The stock answer steers the rest: 0 opens the missing-items dialog, 2 opens
// the last-item dialog if checkLast is set, 3 refuses with a text, and other values go on to
// pushProduct.
bool Machine::enqueueProduct(const std::string& productId, int bought, bool checkLast) {
    if (!checkProductOfMachine(productId)) return false;
    if (checkMaxEnque()) return false;
    // Only finished products count towards this limit; the queue has its own limit in
    // checkMaxEnque.
    if (getNumItemComplete() >= kMaxCompleted) {
        if (effMgr)
            effMgr->addEffText(screenPoint(),
                               CCLocalizedString("text_warning_full_slot_produce_machine",
                                                 "text_warning_full_slot_produce_machine"),
                               0);
        if (guiMgr && guiMgr->contextMachine) guiMgr->contextMachine->hide();
        return false;
    }
    Inventory* stock = inventory();
    if (!stock) return false;
    const ItemMap recipe = CStringUtils::populateMap(cellText(productRow(productId), "requirement"));
    const int met = stock->isRequirementMeet(recipe);
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    // With checkLast false an answer of 2 falls through and the last items are used. That is how
    // the dialog's own answer gets past this question.
    if (met == 0 || (met == 2 && checkLast)) {
        // The dialog answers later through a listener call that carries no product id this class
        // uses, so the id is kept here until then.
        pendingProduct = productId;
        if (dialog) {
            if (met == 0) {
                dialog->initWithDataMiss(recipe);
            } else {
                dialog->initWithDataLast(recipe);
            }
            // The answer arrives in onDoMissItemListener or onDoLassItemListener, which run
            // enqueueProduct again from the start, so capacity and stock are checked afresh.
            dialog->setEventMissItemListener(this);
        }
        return false;
    }
    if (met == 3) {
        MapLayer* map = mapLayer();
        if (effMgr && map)
            effMgr->addEffText(map->logicToScreen(getPosLogic() - eng::Point(2, 2)),
                               CCLocalizedString("text_get_more_ticket_animal", ""), 0);
        return false;
    }
    pushProduct(productId, recipe, bought);
    playMovement("loop");
    // Each successful enqueue also collects one finished product, silently. If the warehouse is
    // full, the product stays on the machine and the enqueue still counts.
    harvestProductWhenPutItem();
    return true;
}

// Callers must have checked that the inventory exists and the recipe is met; neither is tested
// again here.
void Machine::pushProduct(const std::string& productId, const ItemMap& recipe, int bought) {
    inventory()->useRequirement(recipe);
    addEffDoUsingRequire(recipe);
    // This must be tested before the product is appended. An empty queue has a stale start time,
    // while a running one must keep its start or the head would begin again.
    if (productQueue.empty()) queueStartTime = GameClock::now();
    Product* product = Product::create();
    // A product without a picture still holds its place and id in the queue.
    product->init(1000, productId);
    addProductQueue(product);
    lastProduct = productId;
    // Each enqueue restarts the day for which a single machine stays bound to its product.
    lastInQueueTime = GameClock::now();
    sendPacket<SendEnqueueProduct>(getAutoId(), productId, bought);
}

int Machine::baseTimeProduct(const std::string& productId) const {
    const int time = cellInt(productRow(productId), "time");
    // The cast drops the fraction: a 15 second product takes 22 seconds on a single machine, not
    // 22.5.
    return singleMachine ? static_cast<int>(time * kSingleMachineSlowdown) : time;
}

// The cap at 99 also keeps 100 minus the bonus above zero, which doUpgrade needs because it
// divides by it.
int Machine::boundedTimeBonus(int level) const {
    return std::min(getPercentTimeBonus(level), 99);
}

int Machine::getTimeProduct(const std::string& productId) const {
    // Integer arithmetic rounds down. A base time of 90 with a 15 percent bonus gives 90 * 85 /
    // 100 = 76 seconds.
    return baseTimeProduct(productId) * (100 - boundedTimeBonus(upgradeLevel)) / 100;
}

long long Machine::getTimeRemain() const {
    if (productQueue.empty()) return -1;
    return queueStartTime + getTimeProduct(productQueue.front()->getItemId()) - GameClock::now();
}

// Handles one stage per call: the building site first, and the queue only once builtSince is 0.
void Machine::updateTime(float dt) {
    Model::updateTime(dt);
    // In whole seconds, more than 86399 first holds at 86400, the same second at which
    // getTimeRefresh reaches 0.
    if (singleMachine && !isFreeEnqueue() && GameClock::now() - lastInQueueTime > kSingleMachineDay - 1)
        setFreeEnqueue();
    if (builtSince != 0) {
        // State 1 is the building time, 2 the finished foundation waiting for a tap, 3 the opened
        // machine. Nothing here moves 2 to 3; that takes the server's answer in processDoneBuild.
        if (buildState == 1 && isBuildFinish()) {
            setContentByBuildTime();
            buildState = 2;
        } else if (buildState == 3) {
            openTimer += dt;
            // Clearing builtSince is what makes isDoneBuild true and lets the queue run from the
            // next update on.
            if (openTimer > kOpenSeconds) builtSince = 0;
        }
        return;
    }
    if (productQueue.empty()) return;
    const std::string& head = productQueue.front()->getItemId();
    // A head without a table row has no known duration, so it stays in the queue instead of
    // finishing at once.
    if (!productRow(head)) return;
    const int duration = getTimeProduct(head);
    // At most one product finishes per update; a backlog after a long absence is worked off over
    // the following updates.
    if (GameClock::now() >= queueStartTime + duration) completeHead(duration);
    // Reached only when the queue held something at the start of this call, so the idle movement
    // is started once, as the last product leaves.
    if (productQueue.empty()) playMovement("idle");
}

// The duration must be the one the head was judged due by, because it also moves the start time
// for the next product.
void Machine::completeHead(long long duration) {
    // The raw pointer stays valid below, as the reference is moved into completedProducts before
    // the emptied slot is erased.
    Product* product = productQueue.front();
    completedProducts.push_back(std::move(productQueue.front()));
    productQueue.erase(productQueue.begin());
    ++completedCount;
    if (!product->getParent()) addChild(product);
    sortProductResetPos();
    if (completedCount == 1) product->setIconFirst();
    // The start advances by the duration, not to the present, so no time is lost between products.
    // With start 1000, 60 second products and the clock at 1150, two updates give starts 1060 and
    // 1120, and the third product already has 30 seconds behind it.
    queueStartTime += duration;
    GameWorld* world = GameWorld::current();
    // The window is filled from this machine, so a machine out of focus must leave it alone or it
    // would replace the one being shown.
    if (world && world->getCurForcusModel() == this) refreshQueueWindow();
}

void Machine::refreshQueueWindow() {
    if (guiMgr && guiMgr->contextMachine && guiMgr->contextMachine->isVisible())
        guiMgr->contextMachine->initWithMachine(this);
}

// Shared by taps, enqueuing and automation. The outputs are written only when the result is Done;
// on any other result the product stays where it is and nothing is sent.
Machine::Collect Machine::collectOldest(bool tellFull, std::string* productId, int* items) {
    if (completedProducts.empty()) return Collect::Nothing;
    Inventory* stock = inventory();
    // A missing inventory counts as no room, which also makes the loop in harvestAuto stop.
    if (!stock) return Collect::NoRoom;
    Product* product = completedProducts.front();
    // The id is copied because the product may be destroyed before its last use below.
    const std::string id = product->getItemId();
    const int count = cellInt(productRow(id), "outputNum");
    // The whole output of the product has to fit; it is never split.
    if (!stock->canAddItemInWare(count)) {
        if (tellFull) {
            if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
            if (effMgr)
                effMgr->addEffText(screenPoint(), CCLocalizedString("Text_full_ware_house", "text full"), 0);
        }
        return Collect::NoRoom;
    }
    // The effect needs the product's position, so it is started before the product leaves the
    // machine.
    if (effMgr) effMgr->playCollectEffect(getPosition() + product->getPosition());
    // This reference keeps the product alive between the erase and removeFromParent; clearing it
    // afterwards lets the product go.
    eng::RefPtr<Product> taken = std::move(completedProducts.front());
    completedProducts.erase(completedProducts.begin());
    product->removeFromParent();
    taken = nullptr;
    sortProductResetPos();

    // The packet carries only the machine's id and no product id, so products have to be collected
    // strictly from the front.
    sendPacket<SendHarvestProduct>(getAutoId());
    if (getTypeId() == "smelter") AchivementMgr::getInstance()->updateAchivement(kSmelterCollections, 1, -1);
    const int exp = cellInt(productRow(id), "expCollect");
    // dataMgr needs no test here, since inventory() returned a non-null storage through it.
    dataMgr->addExp(exp);
    MapLayer* map = mapLayer();
    if (effMgr && map) {
        const eng::Size a = getArea();
        const eng::Point from = map->logicToScreen(getPosLogic() + eng::Point(a.width / 2, a.height / 2));
        effMgr->addEffHarvest(from, "exp", exp, 0, nullptr, 0);
        effMgr->addEffHarvest(from, id, count, 0.2f, nullptr, 0);
    }
    dataMgr->addItemInventory(id, count, true);
    completedCount = std::max(0, completedCount - 1);
    if (productId) *productId = id;
    if (items) *items = count;
    return Collect::Done;
}

bool Machine::harvestProduct() {
    if (collectOldest(true) != Collect::Done) return false;
    // A machine with work left keeps its loop movement; only an empty queue brings back idle.
    if (productQueue.empty()) playMovement("idle");
    return true;
}

void Machine::harvestProductWhenPutItem() {
    collectOldest(false);
}

int Machine::getRubiQuickProduct() const {
    if (productQueue.empty()) return 1;
    const std::string& head = productQueue.front()->getItemId();
    const long long duration = getTimeProduct(head);
    const long long remain = queueStartTime + duration - GameClock::now();
    const int base = config ? config->calculateGemFromTimeOfProduct(head, 0) : 0;
    // The last argument is the time already worked, not the time left. With start 1000, duration
    // 100 and the clock at 1030, remain is 70 and 30 is passed.
    return Utility::getRubiWithTime(base, static_cast<long>(duration), static_cast<long>(duration - remain));
}

std::string Machine::doQuickDoneProduct() {
    if (productQueue.empty()) return "";
    const std::string head = productQueue.front()->getItemId();
    // Rewinding the start makes the head due now, and the next updateTime completes it. At second
    // 1000 with a 60 second product the start becomes 940; completeHead then moves it to 1000, so
    // the next product starts with its full time.
    queueStartTime = GameClock::now() - getTimeProduct(head);
    return head;
}

void Machine::addEffDoUsingRequire(const ItemMap& recipe) {
    if (effMgr && !recipe.empty()) effMgr->addEffUseItem(screenPoint(), recipe, nullptr, 1);
}

// --- Single machines ---

long long Machine::getTimeRefresh() const {
    if (isFreeEnqueue()) return 0;
    const long long left = kSingleMachineDay - (GameClock::now() - lastInQueueTime);
    // Keeps the result within 0 to 86399, even right after an enqueue or when the stored time lies
    // ahead of the clock.
    if (left >= kSingleMachineDay) return kSingleMachineDay - 1;
    return std::max(0LL, left);
}

// --- Upgrade ---

std::string Machine::levelEntry(const char* column, int level) const {
    return cellText(machineRow(getTypeId()), std::string(column) + std::to_string(level));
}

// Bonuses add up over the levels, and the sum ends at the first missing entry. With "time:5",
// "exp:10" and "time:10" in the first three levels, level 3 gives 15; level 0 gives 0.
int Machine::getPercentTimeBonus(int level) const {
    int percent = 0;
    for (int n = 1; n <= level; ++n) {
        std::string type;
        int value = 0;
        if (!splitEntry(levelEntry("rewardLevel", n), type, value)) break;
        if (type == "time") percent += value;
    }
    return percent;
}

std::string Machine::getTypeBonusAtLevel(int level) const {
    std::string type;
    int value = 0;
    return splitEntry(levelEntry("rewardLevel", level), type, value) ? type : "";
}

// Adds up only entries of the type that the given level itself grants. With "time:5", "exp:10" and
// "time:10", level 2 gives 10 and level 3 gives 15.
int Machine::getPercentBonusAtLevel(int level) const {
    const std::string wanted = getTypeBonusAtLevel(level);
    int percent = 0;
    for (int n = 1; n <= level; ++n) {
        std::string type;
        int value = 0;
        if (!splitEntry(levelEntry("rewardLevel", n), type, value)) break;
        if (type == wanted) percent += value;
    }
    return percent;
}

std::string Machine::getNameRequireInConfig(int level) const {
    return "requirementLevel" + std::to_string(level);
}

std::string Machine::getNameRewardInConfig(int level) const {
    return "rewardLevel" + std::to_string(level);
}

std::string Machine::getTypeRequireAtLevel(int level) const {
    std::string item;
    int count = 0;
    return splitEntry(levelEntry("requirementLevel", level), item, count) ? item : "";
}

int Machine::getNumberRequireAtLevel(int level) const {
    std::string item;
    int count = 0;
    return splitEntry(levelEntry("requirementLevel", level), item, count) ? count : 0;
}

// Looks at the next level, the one an upgrade would reach; at the top level there is none and the
// result is empty.
std::string Machine::getProductRequire() const {
    return upgradeLevel < GuiUpgradeMachine::MAX_LEVEL ? getTypeRequireAtLevel(upgradeLevel + 1) : "";
}

int Machine::getProductRequireNumber() const {
    return upgradeLevel < GuiUpgradeMachine::MAX_LEVEL ? getNumberRequireAtLevel(upgradeLevel + 1) : 0;
}

int Machine::getConfigGemUpdate(int level) const {
    return textToInt(levelEntry("quickLevel", level));
}

void Machine::doUpgrade() {
    if (upgradeLevel >= GuiUpgradeMachine::MAX_LEVEL) return;
    // Both bonuses are read before the level changes, since the rescaling below needs the old and
    // the new one.
    const long long oldBonus = boundedTimeBonus(upgradeLevel);
    const long long newBonus = boundedTimeBonus(upgradeLevel + 1);
    ++upgradeLevel;
    if (!productQueue.empty() && productRow(productQueue.front()->getItemId())) {
        const std::string& head = productQueue.front()->getItemId();
        const long long oldDuration = baseTimeProduct(head) * (100 - oldBonus) / 100;
        const long long remain = queueStartTime + oldDuration - GameClock::now();
        // The remaining time is scaled, not the whole duration. Base 100, bonus 10 rising to 20,
        // start 1000, now 1045: the old duration is 90 with 45 left, which becomes 80 * 45 / 90 =
        // 40. The start is then 1045 + 40 - 80 = 1005, and 1005 + 80 is again 40 seconds ahead.
        const long long newRemain = (100 - newBonus) * remain / (100 - oldBonus);
        queueStartTime = GameClock::now() + newRemain - getTimeProduct(head);
    }
    // The top level uses its own set of movements, so the current one has to be started again
    // under its new name.
    if (atTopLevel()) playIdleOrWorking();
}

// --- Automation ---

Machine::ItemMap Machine::enqueueProductAuto(const std::string& productId) {
    ItemMap missing;
    // Collecting first can bring the finished products back below kMaxCompleted, so the limit test
    // further down may pass.
    if (isDoneBuild()) harvestProductWhenPutItem();
    Inventory* stock = inventory();
    if (singleMachine || checkMaxEnque() || getNumItemComplete() >= kMaxCompleted || !stock) return missing;
    missing = CStringUtils::populateMap(cellText(productRow(productId), "requirement"));
    switch (stock->isRequirementMeet(missing)) {
        case 1:
            pushProduct(productId, missing, 0);
            missing.clear();
            break;
        case 3:
            missing.clear();
            break;
        // Here the map goes back as the full recipe, not just the shortfall. Automation also ends
        // up here when the stock answer is 2, so it does not use up the last items.
        default:
            break;
    }
    return missing;
}

// Empties the machine oldest first, whatever the products are, but counts only the wanted one.
// After -1, everything collected before the full warehouse stays collected.
int Machine::harvestAuto(const std::string& productId) {
    int gained = 0;
    for (;;) {
        std::string id;
        int items = 0;
        const Collect result = collectOldest(false, &id, &items);
        if (result == Collect::Nothing) return gained;
        if (result == Collect::NoRoom) return -1;
        if (id == productId) gained += items;
    }
}

int Machine::countProductCanHarvest(const std::string& productId) const {
    const ConfigRow* row = productRow(productId);
    const int perProduct = row ? cellInt(row, "outputNum") : 1;
    auto same = [&](const Product* p) { return p->getItemId() == productId; };
    // Queued products count as well as finished ones. Two finished and one queued with an
    // outputNum of 3 give 9.
    const auto products = std::count_if(completedProducts.begin(), completedProducts.end(), same) +
                          std::count_if(productQueue.begin(), productQueue.end(), same);
    return perProduct * static_cast<int>(products);
}

// --- Miss-item answers ---

void Machine::onDoMissItemListener(std::map<std::string, int>) {
    // The map from the dialog is not used; pendingProduct says what to queue. The 1 is sent on to
    // the server as the bought mark, where the last-item answer below sends 0.
    enqueueProduct(pendingProduct, 1, false);
    GameWorld* world = GameWorld::current();
    if (world && world->getCurForcusModel() == this) refreshQueueWindow();
}

void Machine::onDoLassItemListener(std::map<std::string, int>) {
    enqueueProduct(pendingProduct, 0, false);
    GameWorld* world = GameWorld::current();
    if (world && world->getCurForcusModel() == this) refreshQueueWindow();
}

// --- Movements ---

bool Machine::atTopLevel() const {
    return upgradeLevel == GuiUpgradeMachine::MAX_LEVEL;
}

void Machine::playMovement(const char* movement) {
    // At the top level "loop" becomes "loop1". The temporary string lives until play returns, so
    // its pointer must not be kept beyond that call.
    play(animation, atTopLevel() ? (std::string(movement) + "1").c_str() : movement);
}

void Machine::playIdleOrWorking() {
    playMovement(hasProductInQueue() ? "loop" : "idle");
}

eng::Point Machine::screenPoint() const {
    MapLayer* map = mapLayer();
    return map ? map->locationToScreen(getPosition()) : getPosition();
}

// --- Building ---

bool Machine::isBuildFinish() const {
    // Also false once the machine is open, so a true result means a building site whose time is
    // over but whose opening has not completed.
    if (builtSince == 0) return false;
    const int buildTime = config ? config->getBuildTimeMachine(getTypeId()) : 0;
    // With a start of 1000 and a building time of 60, this is false at 1060 and true from 1061.
    return builtSince + buildTime < GameClock::now();
}

// A non-square area goes by its height, and the result is then bounded: 3x2 gives 2, 3x3 gives 3,
// 5x5 gives 4 and 1x1 gives 2.
int Machine::foundationSize(const eng::Size& area) {
    int w = static_cast<int>(area.width);
    int h = static_cast<int>(area.height);
    if (w != h) h = w;
    if (w > 4 || h > 4) w = h = 4;
    if (w <= 1 || h <= 1) w = h = 2;
    return w;
}

void Machine::setBuiltSince(long long start) {
    builtSince = start;
    if (start > 0) {
        buildState = isBuildFinish() ? 2 : 1;
    } else if (start == 0) {
        buildState = 3;
    }
    setContentByBuildTime();
}

// Rebuilds the picture from buildState. The finished foundation lives in foundationAnimation and
// every other look in animation, so the two can stand together while the machine opens.
void Machine::setContentByBuildTime() {
    std::string name;
    bool finishedLook = false;
    if (buildState == 3) {
        name = getTypeId();
        // During the opening builtSince is still set, and the foundation stays so that its
        // movement can play. Once builtSince is 0, it goes.
        if (foundationAnimation && isDoneBuild()) detachFoundation();
    } else {
        const std::string size = std::to_string(foundationSize(getArea()));
        finishedLook = isBuildFinish();
        name = "foundation" + size + "x" + size + (finishedLook ? "finish" : "");
    }
    detachAnimation();
    if (finishedLook) {
        detachFoundation();
        foundationAnimation = makeAnimation(name);
        if (!foundationAnimation) return;
        play(foundationAnimation, "idle");
        addChild(foundationAnimation);
        standOnTiles(foundationAnimation);
        return;
    }
    animation = makeAnimation(name);
    if (!animation) return;
    if (buildState == 3) {
        play(animation, atTopLevel() ? "idle1" : "idle");
    } else {
        play(animation, "idle");
    }
    addChild(animation);
    standOnTiles(animation);
    animation->setListenerLoaded(this);
    // The anchor is taken now and again in addEventCompleteLoadAni, when the animation reports
    // that it has loaded.
    takeProductAnchor(animation);
    applyFlip();
}

void Machine::takeProductAnchor(QELAnimation* node) {
    if (!node) return;
    // The products lie where the picture stands.
    productAnchor = node->getPosition();
    if (qel::Bone* bone = node->getBone(kProductBone)) {
        // The bone only marks the place for the products, so its centre is added to the node's
        // position and the bone itself is hidden.
        productAnchor = node->getPosition() + bone->getCenterPointData();
        bone->setVisible(false);
    }
}

void Machine::detachFoundation() {
    if (!foundationAnimation) return;
    // The listener is cleared first because the retired node outlives this call and must not
    // report to the machine any more.
    foundationAnimation->setAnimationListener(nullptr);
    retire(foundationAnimation);
    foundationAnimation = nullptr;
}

void Machine::detachAnimation() {
    if (!animation) return;
    animation->setListenerLoaded(nullptr);
    retire(animation);
    animation = nullptr;
}

int Machine::getMaxQueueCapacity() const {
    const int initial = config ? config->getSizeInitQueueMachine(getTypeId()) : 0;
    return std::max(initial, ContextMachine::kMaxExpandableCapacity + 1);
}

void Machine::onPlaceOnMap() {
    // A machine taken from the pool keeps its previous use's values; a bought one starts afresh.
    queueCapacity = config ? config->getSizeInitQueueMachine(getTypeId()) : queueCapacity;
    upgradeLevel = 0;
    lastProduct.clear();
    lastInQueueTime = 0;
    GameWorld* world = GameWorld::current();
    if (world && getTypeId() == "smelter") {
        const std::vector<Model*> smelters = world->getListModelByType(ModelKind::Machine, "smelter");
        if (!smelters.empty()) {
            // A new smelter takes over the level of the first one listed; with no such machine it
            // keeps the 0 set above.
            if (auto* first = dynamic_cast<Machine*>(smelters.front())) upgradeLevel = first->upgradeLevel;
        }
    }
    builtSince = GameClock::now();
    buildState = 1;
    setContentByBuildTime();
}

// Shows the machine itself whatever buildState says. Placing it on the map later swaps this
// picture for the foundation through setContentByBuildTime.
void Machine::onCreatWhenBuy() {
    detachAnimation();
    animation = makeAnimation(getTypeId());
    if (!animation) return;
    play(animation, "idle");
    animation->setListenerLoaded(this);
    addChild(animation);
    standOnTiles(animation);
    takeProductAnchor(animation);
}

// One lock covers both building requests, so neither can be sent while the other waits for its
// answer.
bool Machine::doBuilt() {
    if (!buildRequestFree) return false;
    buildRequestFree = false;
    buildRequest = cmd::kSpeedUpBuilding;
    sendPacket<SendSpeedUpBuilding>(getAutoId());
    builtSinceBeforeRuby = builtSince;
    // Clears the charge, so setBuildPaid has to be called after this method for a refusal to give
    // the rubies back.
    buildPaid = 0;
    // Moves the start back by the whole building time. Because isBuildFinish compares strictly,
    // the site counts as finished one second later. The true start was saved above for a refusal.
    builtSince = GameClock::now() - (config ? config->getBuildTimeMachine(getTypeId()) : 0);
    return true;
}

void Machine::sendMsgDoneBuld() {
    if (!buildRequestFree) return;
    buildRequestFree = false;
    buildRequest = cmd::kFinishBuilt;
    sendPacket<SendFinishBuilt>(getAutoId());
}

void Machine::processSpeedUpBuilding() {
    buildRequestFree = true;
    buildPaid = 0;
    builtSinceBeforeRuby = 0;
}

void Machine::processSpeedUpBuildingRefused() {
    eng::log("machine %d: ruby end of the building refused, %d ruby given back", getAutoId(), buildPaid);
    buildRequestFree = true;
    if (dataMgr && buildPaid > 0) dataMgr->addXu(buildPaid);
    buildPaid = 0;
    // The lock kept any opening away, so the machine is still a building site.
    if (builtSinceBeforeRuby > 0 && builtSince != 0) {
        builtSince = builtSinceBeforeRuby;
        // The site goes back to the unfinished look only if the restored time is still running; if
        // it ran out in the meantime, state 2 stands.
        if (buildState == 2 && !isBuildFinish()) {
            buildState = 1;
            setContentByBuildTime();
        }
    }
    builtSinceBeforeRuby = 0;
}

void Machine::processDoneBuildRefused() {
    eng::log("machine %d: opening refused", getAutoId());
    buildRequestFree = true;
}

void Machine::processDoneBuild() {
    buildRequestFree = true;
    if (dataMgr) dataMgr->addExp(3);
    MapLayer* map = mapLayer();
    if (effMgr && map) effMgr->addEffHarvest(map->logicToScreen(getPosLogic()), "exp", 3, 0, nullptr, 0);
    if (!foundationAnimation) return;
    // Taps are shut out until refreshOpen, so the machine cannot be used halfway through its
    // opening.
    selectable = false;
    play(foundationAnimation, "play");
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    foundationAnimation->setAnimationListener(this);
    buildState = 3;
    // Adds the machine's picture while the foundation is still playing, since state 3 is set but
    // builtSince is not yet 0.
    setContentByBuildTime();
    if (!animation) {
        refreshOpen();
        return;
    }
    animation->setOpacity(0);
    // The delay and fade take 0.7 seconds together, longer than kOpenSeconds, which gives
    // updateTime time to clear builtSince before refreshOpen runs.
    animation->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeTo::create(0.5f, 255),
                                               eng::CallFunc::create(this, &Machine::refreshOpen)));
}

// Rebuilds the look after the fade, which drops a foundation still standing once builtSince is 0.
// It is called from an action of the very animation it replaces, so that node must survive the
// call, as retire ensures.
void Machine::refreshOpen() {
    selectable = true;
    setContentByBuildTime();
}

void Machine::onAnimationEvent(int, const char* movement) {
    // Covers a movement that ends while builtSince is still set. After that isBuildFinish is false
    // and setContentByBuildTime removes the foundation instead.
    if (movement && std::string(movement) == "play" && isBuildFinish()) detachFoundation();
}

void Machine::addEventCompleteLoadAni(QELAnimation* node) {
    // Loading can change where the bone lies, so the anchor is read again and the products are
    // placed anew.
    takeProductAnchor(node);
    sortProductResetPos();
}

// --- Taps and touches ---

void Machine::doSelected(eng::Touch* touch) {
    if (!selectable) return;
    Model::doSelected(touch);
    if (isDoneBuild() && productQueue.empty()) {
        playMovement("selected");
    } else if (isBuildFinish() && Game::isMyFarm()) {
        // Only the owner may ask to open the machine.
        sendMsgDoneBuld();
    }
}

void Machine::onModelTouch(eng::Touch* touch) {
    if (selectable) Model::onModelTouch(touch);
}

bool Machine::isTouched(eng::Touch* touch) {
    // With the finished foundation standing alone, animation is null and touches are tested
    // against the foundation.
    return isTouchOn(animation ? animation : foundationAnimation, touch);
}

// --- Finished products on the machine ---

void Machine::setPosProduct(Product* product, int n) {
    if (!product) return;
    if (n == 1) product->setIconFirst();
    n = std::min(n, kWidestPile);
    // For a width of 40 and n = 4, spread is 60 and side is +1. Divisors of 2 and 4 then put the
    // product 30 right of the anchor and 15 above it, at z-order 96. The first product has no
    // spread and lies exactly on the anchor.
    const float spread = product->getWidth() * static_cast<float>(n - 1) * 0.5f;
    const float side = n % 2 == 0 ? 1.0f : -1.0f;
    const int xDivisor = utility ? utility->randomBetween(1, 4) : 1;
    const int yDivisor = utility ? utility->randomBetween(3, 7) : 3;
    // The pile spreads at most half a tile to either side of the picture's middle.
    const float middle = animation ? animation->getPositionX() : 0;
    float x = productAnchor.x + side * spread / static_cast<float>(xDivisor);
    MapLayer* map = mapLayer();
    const float halfTile = map ? map->getTileSize().width / 2 : 0;
    if (map && std::fabs(x - middle) > halfTile) x = middle + halfTile * side;
    const float y = productAnchor.y + spread / static_cast<float>(yDivisor);
    product->setPosition(eng::Point(x, y));
    // Lower places get a higher order, so the oldest product, the next to be collected, is drawn
    // on top.
    product->setZOrder(100 - n);
    product->addEff();
}

// Has to run after each change of completedProducts: places shift by one on collecting, and a
// hidden product moving into the first ten becomes visible. Offsets are drawn at random again each
// time.
void Machine::sortProductResetPos() {
    for (size_t i = 0; i < completedProducts.size(); ++i) {
        setPosProduct(completedProducts[i], static_cast<int>(i) + 1);
        completedProducts[i]->setVisible(i < kDrawnProducts);
    }
}

// --- Pool ---

void Machine::dropProducts(std::vector<eng::RefPtr<Product>>& products) {
    for (eng::RefPtr<Product>& product : products) {
        // Clearing the reference alone would not be enough, as a parent holds its children too and
        // would keep the product on the machine.
        product->removeFromParent();
        product = nullptr;
    }
    products.clear();
}

// Readies the machine for reuse. The level, last product and last enqueue time are not reset here
// but in onPlaceOnMap.
void Machine::clean() {
    Model::clean();
    completedCount = 0;
    builtSince = 0;
    buildState = 1;
    selectable = true;
    queueStartTime = 0;
    queueCapacity = 0;
    openTimer = 0;
    dropProducts(productQueue);
    dropProducts(completedProducts);
    detachFoundation();
    buildRequestFree = true;
    buildPaid = 0;
    builtSinceBeforeRuby = 0;
}
