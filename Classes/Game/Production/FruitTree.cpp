/*
 * Grows a fruit tree through numbered stages, each fruiting stage ending when its last fruit group
 * is picked. A contract times the growth: updateTime turns the tree ripe and puts the groups back
 * on it, and processHarvest picks one group at a time, then steps the stage and signs the next
 * contract. A dead tree can be cut, which removes it when the movement ends, or revived once as a
 * big one. State, stage, isBig and isShowFlower together choose the picture; updateImage applies
 * them, and onAnimationEvent calls it again after a one-off movement.
 */
#include "Game/Production/FruitTree.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextControl.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Production/Contract.h"
#include "Game/Production/net/FruitGroup.h"
#include "Game/Production/net/SendCutFruitTree.h"
#include "Game/Production/net/SendReviveFruitTree.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

namespace {

constexpr int kStateGrowing = 1;
constexpr int kStateRipe = 2;
constexpr int kAchievementFruit = 16;
constexpr int kAchievementBerry = 17;

// Every action that plays once and then returns to the idle loop.
const char* const kOneOffActions[] = {"small_to_big", "big_to_death",  "death_to_big",
                                      "death_cut",    "small_harvest", "big_harvest",
                                      "small_select", "big_select",    "death_select"};

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

void playSound(const std::string& id) {
    if (!id.empty()) CSound::shared()->playEffectById(id.c_str(), false);
}

// A fruit bone: "small_fruit_" or "big_fruit_" and the group number from 1.
std::string fruitBone(const char* prefix, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%d", prefix, number);
    return name;
}

// updateImage uses this, through isPlayingAction, to avoid replacing such a movement with an idle
// loop halfway.
bool isOneOff(const std::string& movement) {
    return std::any_of(std::begin(kOneOffActions), std::end(kOneOffActions),
                       [&](const char* action) { return movement == action; });
}

}  // namespace

FruitTree::~FruitTree() {
    clearListFruitGroup();
}

bool FruitTree::init(int code, std::string id) {
    Model::init(code, id);
    configFruitTree = config ? config->getConfigFruitTree(getTypeId()) : nullptr;
    if (!configFruitTree) return false;
    // initFruitGroup only appends, so groups of an earlier init must go first.
    clearListFruitGroup();
    initFruitGroup();
    setTapSound(configFruitTree->tapSound);
    QELAnimation* node =
        animationMgr ? animationMgr->createAnimationById(configFruitTree->groupAnimation, true) : nullptr;
    if (!node) return false;
    node->setAnimationListener(this);
    setAnimation(node);
    isBig = false;
    isShowFlower = false;
    hasRevive = false;
    // config needs no check here: configFruitTree came from it, and init has already returned if
    // that was null.
    setArea(config->getTileSizeByFruitTree(getTypeId()));
    stage = kStageSmall;
    cutItem = configFruitTree->cutType;
    reviveItem = configFruitTree->reviveType;
    addChild(node);
    // The tree stands on its tiles: drawn from their middle its crown would cover the tile behind.
    standOnTiles(node);
    updateImage();
    hideAllFruit();
    return true;
}

// --- Growth ---

void FruitTree::initFruitGrow(long long start, int value) {
    if (value < kStageSmall || value > kStageCutting) {
        // A stage the tree has no picture or harvest count for; the next harvest would also step it on.
        eng::log("fruit tree %d: stage %d out of range, grown from the start", getAutoId(), value);
        value = kStageSmall;
    }
    stage = value;
    auto contract = std::make_unique<Contract>();
    contract->init(getType(), getTypeId());
    contract->setStartTime(start);
    setContract(std::move(contract));
    // A start of 0 or later is a growth still being timed, and updateGrowStep catches up on the
    // half that may have passed. A negative start marks a tree standing ripe, unless its stage is
    // dead.
    if (start >= 0) {
        setState(kStateGrowing);
        updateGrowStep();
    } else if (stage != kStageDead) {
        // A ripe medium tree has passed its halfway point, and without this flag updateImage would
        // draw it small.
        isBig = true;
        setState(kStateRipe);
    }
    updateImage();
}

void FruitTree::onCreatWhenBuy() {
    stage = kStageSmall;
    updateImage();
}

void FruitTree::onPlaceOnMap() {
    // The growth clock starts when the tree is placed, not when it is bought.
    signContract();
}

void FruitTree::updateTime(float dt) {
    NPCAction::updateTime(dt);
    if (getState() == kStateRipe) return;
    // The base check is named on purpose: this class's own canHarvest requires the ripe state,
    // which is set just below, so calling it here would never let the tree ripen.
    if (NPCAction::canHarvest()) {
        setState(kStateRipe);
        isShowFlower = false;
        const int count = getNumFruit();
        // The groups were marked as picked in the last round; they have to be cleared before
        // updateImage, which shows unpicked groups only.
        for (int i = 0; i < count; ++i) listFruitGroup[i]->harvested = false;
        updateImage();
    }
    updateGrowStep();
}

void FruitTree::updateGrowStep() {
    Contract* contract = getContract();
    if (!contract || stage == kStageDead || getState() == kStateRipe) return;
    const long long elapsed = GameClock::now() - contract->getStartTime();
    // A growth time under two seconds would make the half zero: such a tree turns big after one second.
    const long long half = std::max(1, contract->getContractTime() / 2);
    // With a growth time of 600 s the half is 300 s: at 299 s q is 0, from 300 s on it is at least
    // 1.
    const long long q = elapsed / half;
    if (!isBig && q >= 1) {
        isBig = true;
        // Only the medium stage changes size while growing; small and big trees keep one size and
        // just take the flag.
        if (stage == kStageMedium) playAction("small_to_big");
    }
    if (!isShowFlower && q >= 1) {
        isShowFlower = true;
        // If small_to_big has just started, updateImage leaves it running and changes the flowers
        // and fruits alone.
        updateImage();
    }
}

bool FruitTree::canHarvest() {
    return getState() == kStateRipe && stage != kStageDead;
}

// --- Fruit groups ---

void FruitTree::setListFruitGroup(const std::vector<FruitGroup>& groups) {
    clearListFruitGroup();
    // A tree bears at most its big stage's groups; the server's list may be as long as its frame.
    size_t kept = groups.size();
    // With bigTimes 5 and 8 groups received, 5 are kept and 3 reported in the log. A negative
    // bigTimes is raised to 0 first, since as a size_t it would become huge and limit nothing.
    if (configFruitTree) kept = std::min(kept, static_cast<size_t>(std::max(0, configFruitTree->bigTimes)));
    if (kept < groups.size())
        eng::log("fruit tree %d: %d fruit groups past its %d left out", getAutoId(),
                 static_cast<int>(groups.size() - kept), static_cast<int>(kept));
    for (size_t i = 0; i < kept; ++i) listFruitGroup.push_back(std::make_unique<FruitGroup>(groups[i]));
    updateShowFruit();
}

void FruitTree::clearListFruitGroup() {
    listFruitGroup.clear();
}

// One list serves the three fruiting stages. It is sized for the big stage, and a stage with fewer
// fruits uses its first entries.
void FruitTree::initFruitGroup() {
    const int count = configFruitTree ? configFruitTree->bigTimes : 0;
    for (int i = 0; i < count; ++i) listFruitGroup.emplace_back(new FruitGroup());
}

int FruitTree::getNumFruit() const {
    if (!configFruitTree) return 0;
    int count = 0;
    switch (stage) {
        case kStageSmall:
            count = configFruitTree->smallTimes;
            break;
        case kStageMedium:
            count = configFruitTree->mediumTimes;
            break;
        case kStageBig:
            count = configFruitTree->bigTimes;
            break;
        default:
            break;
    }
    // Capped by the list's length, so callers may index listFruitGroup up to this count:
    // smallTimes 3 with 2 groups gives 2. Dead and cutting trees give 0.
    return std::max(0, std::min(count, static_cast<int>(listFruitGroup.size())));
}

// Turns a group index from 0 into a bone number from 1: index 0 on a medium tree is "big_fruit_1".
// Other stages give an empty name.
std::string FruitTree::getFruit(int i) const {
    const char* prefix = stage == kStageSmall                          ? "small_fruit_"
                         : stage == kStageMedium || stage == kStageBig ? "big_fruit_"
                                                                       : nullptr;
    return prefix ? fruitBone(prefix, i + 1) : std::string();
}

// Looks at the current stage's groups alone, and is also true when there are none.
bool FruitTree::isFinishHarvest() const {
    const int count = getNumFruit();
    for (int i = 0; i < count; ++i) {
        if (!listFruitGroup[i]->harvested) return false;
    }
    return true;
}

// --- Picking ---

void FruitTree::onButtonDrag(const eng::Point& point, int action, std::string) {
    if (action != kActionHarvest || getState() != kStateRipe || !getAnimation()) return;
    const int count = getNumFruit();
    // The state is tested again on each turn because picking the last group steps the stage, after
    // which the count and the bone names belong to the previous one.
    for (int i = 0; i < count && getState() == kStateRipe; ++i) {
        if (listFruitGroup[i]->harvested) continue;
        if (getAnimation()->isTouchBone(getFruit(i).c_str(), point)) processHarvest(i);
    }
}

void FruitTree::processHarvest(int group) {
    if (getState() != kStateRipe || group < 0 || group >= getNumFruit()) return;
    // Asked before anything changes, so a refused pick leaves the group on the tree;
    // harvestFruitAuto relies on that.
    if (!canDoActionHarvest(true)) return;
    playHarvestAnimation();
    addProduct();
    const int amount = getNumProduct();
    addEffAddProduct();
    // The contract goes with the first pick, yet the tree stays ripe until its last group is gone.
    setContract(nullptr);
    // getFruit reads the stage, so the bone has to be hidden before the stage steps on.
    if (QELAnimation* node = getAnimation()) node->setBoneVisible(getFruit(group), false);
    listFruitGroup[group]->harvested = true;
    if (game) game->actionBatches.addHarvestFruit(getAutoId(), group);
    AchivementMgr* achievements = AchivementMgr::getInstance();
    achievements->updateAchivement(kAchievementFruit, amount, GameClock::now());
    // These two kinds count towards both achievements, once as fruit and once as berries.
    if (getTypeId() == "fruit_raspberry" || getTypeId() == "fruit_blackberry")
        achievements->updateAchivement(kAchievementBerry, amount, GameClock::now());
    // With 3 groups the first two picks end here and the third moves the tree on.
    if (!isFinishHarvest()) return;
    setState(kStateGrowing);
    hideAllFruit();
    // The new stage's idle loop is not started here; updateImage does that once the running
    // movement has ended.
    ++stage;
    isShowFlower = false;
    // A medium tree begins its growth small again and turns big at the half.
    isBig = false;
    if (stage == kStageDead) playAction("big_to_death");
    signContract();
}

int FruitTree::harvestFruitAuto() {
    const int count = getNumFruit();
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (listFruitGroup[i]->harvested) continue;
        processHarvest(i);
        // A group the store had no room for stays on the tree and adds nothing.
        if (listFruitGroup[i]->harvested) sum += getNumProduct();
    }
    return sum;
}

void FruitTree::playHarvestAnimation() {
    playAction(stage == kStageSmall ? "small_harvest" : "big_harvest");
}

// --- Cutting and reviving ---

void FruitTree::cut() {
    if (!canCut()) return;
    Inventory* inventory = dataMgr ? dataMgr->getInventory() : nullptr;
    if (!inventory) return;
    if (inventory->getNumWare(cutItem) < 1) {
        // Remembers what the dialog was opened for, so its callback cuts only if the tree had
        // asked for that.
        missAction = kMissCut;
        if (guiMgr && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithItem(cutItem, 1);
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return;
    }
    doActionCut(false);
}

void FruitTree::onDoMissItemListener(std::map<std::string, int>) {
    // The tree may have changed while the dialog was open, so canCut is asked again.
    if (missAction != kMissCut || !canCut()) return;
    // Cleared before the cut, so a repeated callback does nothing.
    missAction = 0;
    doActionCut(true);
}

// Shared by cutting and reviving. A Request needs an autoId field and a putData that takes the
// ruby mark.
template <class Request>
void FruitTree::useToolAndSend(const std::string& item, bool boughtWithRuby) {
    if (dataMgr) dataMgr->addItemInventory(item, -1, true);
    Request request;
    request.autoId = getAutoId();
    request.putData(boughtWithRuby);
    sendRequest(request);
    hideToolWindow();
}

void FruitTree::doActionCut(bool boughtWithRuby) {
    playSound(configFruitTree ? configFruitTree->cutSound : std::string());
    // updateImage has no idle loop for this stage, so the cutting movement is not followed by one.
    stage = kStageCutting;
    playAction("death_cut");
    useToolAndSend<SendCutFruitTree>(cutItem, boughtWithRuby);
}

// hasRevive is reset by init and clean alone, so a standing tree gets one revival.
bool FruitTree::canRevive() const {
    return ConfigBuild::checkFeaturesOpen() && stage == kStageDead && !hasRevive;
}

void FruitTree::revive() {
    if (!canRevive()) return;
    Inventory* inventory = dataMgr ? dataMgr->getInventory() : nullptr;
    if (!inventory) return;
    // Unlike cutting, a missing item opens no dialog here: a text is shown over the tree and the
    // tool window closes.
    if (inventory->getNumWare(reviveItem) < 1) {
        MapLayer* map = mapLayer();
        if (effMgr && map)
            effMgr->addEffText(
                map->locationToScreen(getPosition()),
                CCLocalizedString("text_not_enough_item_revive", "text_not_enough_item_revive"), 0);
        hideToolWindow();
        return;
    }
    doActionRevive();
}

void FruitTree::doActionRevive() {
    playSound(configFruitTree ? configFruitTree->cutSound : std::string());
    // The tree returns in its last fruiting stage, so picking that stage clean makes it dead
    // again.
    stage = kStageBig;
    hasRevive = true;
    // updateGrowStep returns early without a contract, and while the stage is dead or the state
    // ripe, so these are set before it runs.
    signContract();
    setState(kStateGrowing);
    updateGrowStep();
    playAction("death_to_big");
    useToolAndSend<SendReviveFruitTree>(reviveItem, false);
}

void FruitTree::hideToolWindow() {
    if (guiMgr && guiMgr->contextControl) guiMgr->contextControl->setVisible(false);
}

// --- Drawing ---

void FruitTree::playAction(const char* action) {
    if (animationMgr && getAnimation()) animationMgr->playAnimationById(getAnimation(), action, 0);
}

bool FruitTree::isPlayingAction() const {
    QELAnimation* node = getAnimation();
    if (!node || !node->getArmature()) return false;
    // A finished one-off does not count, even while its name is still the current one; otherwise
    // the idle loop could never follow it.
    return isOneOff(node->getCurrentAnimationId()) && !node->getArmature()->getAnimation()->getIsComplete();
}

void FruitTree::updateImage() {
    const char* idle = nullptr;
    switch (stage) {
        case kStageSmall:
            idle = "small_idle";
            break;
        case kStageMedium:
            idle = isBig ? "big_idle" : "small_idle";
            break;
        case kStageBig:
            idle = "big_idle";
            break;
        case kStageDead:
            idle = "death_idle";
            break;
        default:
            break;
    }
    // A running one-off is left to finish, and its end brings updateImage back to start the loop.
    // Flowers and fruits are updated in either case.
    if (idle && animationMgr && getAnimation() && !isPlayingAction())
        animationMgr->playRandomLoopById(getAnimation(), idle);
    updateShowFlower();
    updateShowFruit();
}

void FruitTree::updateShowFlower() {
    QELAnimation* node = getAnimation();
    if (!node) return;
    // One skeleton carries the flowers of both sizes: the one not drawn in this stage stays hidden.
    if (stage == kStageSmall) {
        node->setBoneVisible("small_flower", isShowFlower);
        node->setBoneVisible("big_flower", false);
    } else if ((stage == kStageMedium && isBig) || stage == kStageBig) {
        node->setBoneVisible("big_flower", isShowFlower);
        node->setBoneVisible("small_flower", false);
    }
}

void FruitTree::updateShowFruit() {
    // Hiding everything first removes bones of an earlier stage or size; then the unpicked groups
    // of a ripe tree are shown.
    hideAllFruit();
    QELAnimation* node = getAnimation();
    if (!node || getState() != kStateRipe) return;
    const int count = getNumFruit();
    for (int i = 0; i < count; ++i) {
        if (!listFruitGroup[i]->harvested) node->setBoneVisible(getFruit(i), true);
    }
}

void FruitTree::hideAllFruit() {
    QELAnimation* node = getAnimation();
    if (!node || !configFruitTree) return;
    // One skeleton carries the fruits of both sizes: all of them are hidden, not only this stage's.
    const int count = std::max(
        {configFruitTree->smallTimes, configFruitTree->bigTimes, static_cast<int>(listFruitGroup.size())});
    // With smallTimes 2, bigTimes 4 and 3 groups, bones 1 to 4 of both sizes are hidden.
    for (int i = 1; i <= count; ++i) {
        node->setBoneVisible(fruitBone("small_fruit_", i), false);
        node->setBoneVisible(fruitBone("big_fruit_", i), false);
    }
}

// --- Map object ---

void FruitTree::onAnimationEvent(int, const char* movementName) {
    // The end of the cut removes the tree. The early return matters because clean sets the stage
    // back to small, and updateImage would then draw a living tree.
    if (movementName && std::strcmp(movementName, "death_cut") == 0) {
        clean();
        if (GameWorld* world = GameWorld::current()) world->removeModel(this);
        return;
    }
    updateImage();
}

void FruitTree::doSelected(eng::Touch* touch) {
    NPCAction::doSelected(touch);
    QELAnimation* node = getAnimation();
    if (!node) return;
    const std::string current = node->getCurrentAnimationId();
    // These movements carry the tree from one form to another or end it. A select movement in
    // place of death_cut could keep its end from being reported, and the tree would then stay on
    // the map.
    if (current == "small_to_big" || current == "big_to_death" || current == "death_cut") return;
    switch (stage) {
        case kStageSmall:
            playAction("small_select");
            break;
        case kStageMedium:
            playAction(isBig ? "big_select" : "small_select");
            break;
        case kStageBig:
            playAction("big_select");
            break;
        case kStageDead:
            playAction("death_select");
            break;
        default:
            break;
    }
}

void FruitTree::rotate(bool flag) {
    NPCAction::rotate(flag);
    const eng::Size area = getArea();
    // Runs after the base class has rotated, and drops any fraction so the area stays in whole
    // tiles: 2.9 becomes 2.
    setArea(eng::Size(static_cast<int>(area.width), static_cast<int>(area.height)));
}

void FruitTree::clean() {
    NPCAction::clean();
    hideAllFruit();
    stage = kStageSmall;
    // The groups are reset but kept, so the list retains its length for the next use of the
    // object.
    for (const auto& group : listFruitGroup) group->clean();
    isBig = false;
    isShowFlower = false;
    hasRevive = false;
    missAction = 0;
    setState(kStateGrowing);
}
