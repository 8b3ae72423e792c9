/*
 * Takes the mine from ruin through rebuilding to a building that yields ore. initMine adopts the
 * start time and ores of a reply, setTimeBuildSince turns the time into a stage and refresh draws
 * it. Finishing and mining take effect locally as soon as their packet is sent, and
 * processRequestRefused takes back what a refusal makes wrong. Ore waits in two queues,
 * listProduct with sprites and oreWithoutIcon behind it, and harvestProduct collects from the
 * front.
 */
#include "Game/Deco/Mine.h"

#include <algorithm>
#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/net/ReceiveGetDataMine.h"
#include "Game/Deco/net/SendBuildMine.h"
#include "Game/Deco/net/SendFinishBuildMine.h"
#include "Game/Deco/net/SendHarvestMine.h"
#include "Game/Deco/net/SendMining.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Product.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Utility.h"

namespace {

constexpr int kOreIcon = 1000;
// Bounds the list of mining requests that still wait for an answer.
constexpr size_t kMaxInFlight = 64;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

MapLayer* farmMap() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

}  // namespace

Mine::Mine(int, const std::string&) : FoundationBuilding(kShowedKey) {
    Model::init(modelCode(ModelKind::Mine), "mine");
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(getTypeId(), true) : nullptr;
    if (node) {
        node->setListenerLoaded(this);
        addChild(node);
        setAnimation(node);
        standOnTiles(node);
        play(node, "idle1");
    }
    setArea(eng::Size(2, 2));
    const eng::Point tile(-18, 17);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
    updateVertexZ();
    readConfig();
    // The bone may not be available yet; addEventCompleteLoadAni repeats the search once the
    // animation has loaded.
    findProductSpot();
    isFinishedFlag = false;
}

Mine::~Mine() {
    // A load that completes later must not report to a destroyed mine.
    if (getAnimation()) getAnimation()->setListenerLoaded(nullptr);
}

void Mine::readConfig() {
    const ConfigRow* row = config ? findRow(config->getMineTable(), "mine") : nullptr;
    levelUnlock = cellInt(row, "level");
    buildPrice = cellInt(row, "buildPrice");
    expFinishBuild = cellInt(row, "expFinishBuild");
    buildDuration = cellInt(row, "buildTime");
}

void Mine::play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

void Mine::findProductSpot() {
    QELAnimation* node = getAnimation();
    qel::Bone* bone = node ? node->getBone("bone_product") : nullptr;
    if (!bone) return;
    posProduct = bone->getCenterPointData();
    // The bone just marks where ore lies, so its own picture is hidden after its centre has been
    // read.
    bone->setVisible(false);
}

void Mine::addEventCompleteLoadAni(QELAnimation*) {
    findProductSpot();
    // Ore that arrived before the load was placed around the old spot and has to move to the one
    // just found.
    sortResetPosProduct();
}

// --- State ---

void Mine::initMine(ReceiveGetDataMine* reply) {
    if (!reply) return;
    // The stage must be known before refresh, and the old foundation gone, so that the drawing
    // starts from the new state.
    setTimeBuildSince(reply->buildStart);
    removeFoundation();
    refresh();
    // Adds to the ore already listed, so a reused mine has to go through clean first.
    addOres(reply->ores);
    sortResetPosProduct();
}

void Mine::setTimeBuildSince(long long since) {
    buildSince = static_cast<int>(since);
    // A pooled mine may come from a finished one: only a built state keeps its finish applied.
    isFinishedFlag = since == 0;
    // The stage is derived from the start time and not stored by the server reply, so the same
    // call also restores it after a refused finish.
    state = stageSince(since);
}

void Mine::hideStill() {
    if (QELAnimation* main = getAnimation()) main->setVisible(false);
}

void Mine::showStill(int stage) {
    QELAnimation* main = getAnimation();
    if (main) main->setVisible(true);
    play(main, stage == kBuilt ? "idle2" : "idle1");
}

bool Mine::isTouched(eng::Touch* touch) {
    if (!isVisible()) return false;
    QELAnimation* main = getAnimation();
    // Tests the picture that is on show: the still mine if visible, otherwise the foundation that
    // stands in for it.
    if (main && main->isVisible()) return isTouchOn(main, touch);
    return isTouchOnFoundation(touch);
}

// --- Taps ---

void Mine::doSelected(eng::Touch* touch) {
    invisibleArrowFirst();
    Model::doSelected(touch);
    processSelected(touch, false);
    QELAnimation* main = getAnimation();
    // Reads the state after processSelected, so a change made by this very tap already counts. A
    // mine that is not fully opaque keeps its current movement.
    if (main && main->getOpacity() == 255) {
        if (state == kRuined) play(main, "idle1");
        if (state == kBuilt) play(main, "idle2");
    }
}

// A tap passes its touch and no confirmation; after a gold purchase the call comes back with a
// null touch and confirmed set, which is why the touch is tested before use.
void Mine::processSelected(eng::Touch* touch, bool confirmed) {
    if (!dataMgr) return;
    if (dataMgr->getMyInfo()->getLevel() < levelUnlock) {
        if (touch && effMgr)
            effMgr->addEffText(
                screenPointOf(touch),
                localized("text_unlock_mine") + " " + Utility::convertIntLongToString(levelUnlock), 1);
        return;
    }
    if (state == kRuined) {
        offerRepair(buildPrice, confirmed, "text_not_enough_money_repair_mine",
                    "text_confirm_money_do_repair_mine");
    } else if (state == kReady) {
        sendPacket<SendFinishBuildMine>(false);
        requests.sent(cmd::kFinishBuildMine);
        // Applies the finish without waiting for the answer; isFinishedFlag keeps a later call
        // from applying it twice.
        processBuiltDone();
    }
}

void Mine::sendRepair(bool bought) {
    sendPacket<SendBuildMine>(bought);
    requests.sent(cmd::kBuildMine);
}

void Mine::onDoMissItemListener(std::map<std::string, int> items) {
    if (items.empty()) return;
    // Bought gold resumes the repair, already confirmed. Anything else is taken as a mining tool
    // and used at once, the first entry of the map alone.
    if (takeBoughtGold(items)) {
        processSelected(nullptr, true);
        return;
    }
    doMiningItem(items.begin()->first, true);
}

void Mine::onDoLassItemListener(std::map<std::string, int>) {
    if (!dataMgr) return;
    payRepair(buildPrice, false);
}

// --- Replies ---

void Mine::processUnlockBuilt() {
    settleRepair();
    // The answer brings no start time into this call, so the game clock's present time is used.
    buildSince = static_cast<int>(GameClock::now());
    state = kRebuilding;
    refresh();
}

void Mine::processBuiltDone() {
    rubyFinishPending = false;
    // May be reached by the tap and again by the answer, but the experience must be granted once.
    // The pending mark is cleared before this check, so it does not outlive the finish.
    if (isFinishedFlag) return;
    isFinishedFlag = true;
    finishBuild(expFinishBuild);
}

void Mine::processRequestRefused(int command) {
    if (command == cmd::kBuildMine) {
        refundRepair();
    } else if (command == cmd::kFinishBuildMine && rubyFinishPending && !isFinishedFlag) {
        // The ruby finish set the state ahead of the answer: the clock decides again.
        rubyFinishPending = false;
        // Passing the stored start time through again recomputes both the stage and the finish
        // flag, which replaces the state set by doBuitDoneUsingRuby.
        setTimeBuildSince(buildSince);
        refresh();
        askBalance(Balance::ruby);
    } else if (command == cmd::kMining && !minings.empty()) {
        // Answers are matched by order, so the oldest open request is the refused one.
        const Mining mining = minings.front();
        minings.pop_front();
        if (mining.bought) {
            askBalance(Balance::ruby);
        } else if (dataMgr) {
            // Returns the tool that doMiningItem took from the stock when it sent the request. For
            // a tool bought with rubies the balance is asked for instead.
            dataMgr->addItemInventory(mining.tool, 1, false);
        }
    }
}

void Mine::doBuitDoneUsingRuby() {
    sendPacket<SendFinishBuildMine>(true);
    requests.sent(cmd::kFinishBuildMine);
    // Marks the state below as set in advance, so that a refusal knows it has something to undo.
    rubyFinishPending = true;
    state = kReady;
    refresh();
}

// --- Mining ---

void Mine::miningItem(eng::Touch* touch, itemContext item) {
    if (!isTouched(touch) || !dataMgr) return;
    if (dataMgr->getNumItemInventory(item.id) < 1) {
        if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
            dialog->initWithItem(item.id, 1);
            // The purchase comes back through onDoMissItemListener, which then mines with the
            // bought tool.
            dialog->setEventMissItemListener(this);
        }
    } else {
        doMiningItem(item.id, false);
    }
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

void Mine::doMiningItem(const std::string& tool, bool boughtWithRuby) {
    play(getAnimation(), "idle3");
    CSound::shared()->playEffectById("obj_big_rock_explosion", false);
    sendPacket<SendMining>(tool, boughtWithRuby);
    // Records what was used and how it was paid for, which a refusal needs to choose between
    // returning the tool and asking for the balance.
    minings.push_back(Mining{tool, boughtWithRuby});
    // The 65th open request pushes out the oldest.
    if (minings.size() > kMaxInFlight) minings.pop_front();
    if (dataMgr) dataMgr->addItemInventory(tool, -1, true);
    if (effMgr) effMgr->addEffUseItem(screenPosition(), tool, -1, 0, 1);
}

void Mine::pushDataMining(const std::vector<std::string>& ores) {
    // An accepted request leaves the queue here, a refused one in processRequestRefused. The queue
    // may already be empty after clean.
    if (!minings.empty()) minings.pop_front();
    addOres(ores);
    sortResetPosProduct();
}

void Mine::addOres(const std::vector<std::string>& ores) {
    // Ore is collected first in, first out: one no store keeps would stand first for good, the
    // warehouse "full" at every tap and every ore behind it out of reach.
    const std::string* unkept = nullptr;
    int left = 0;
    for (const std::string& id : ores) {
        // Without a config nothing can be checked and the ore is accepted.
        if (config && config->getIdStoreByType(id) == -1) {
            if (!unkept) unkept = &id;
            ++left;
            continue;
        }
        addOre(id);
    }
    // One line for the whole batch: three unknown ores log the id of the first and a count of 3.
    if (unkept) eng::log("mine ore %s is no item of the stores, left out (%d such)", unkept->c_str(), left);
}

void Mine::addOre(const std::string& id) {
    // Beyond the icon limit an ore waits as a bare id, in order, until harvestProduct frees a
    // place.
    if (listProduct.size() >= static_cast<size_t>(kMostOreIcons)) {
        oreWithoutIcon.push_back(id);
        return;
    }
    auto* ore = new Product();
    if (!ore->init(kOreIcon, id)) {
        delete ore;
        return;
    }
    ore->autorelease();
    // The list holds its own reference besides the parent's, so an ore taken out of the node tree
    // stays alive as long as it is listed.
    listProduct.emplace_back(ore);
    addChild(ore);
}

void Mine::sortResetPosProduct() {
    for (size_t i = 0; i < listProduct.size(); ++i) {
        // Numbers start at 1 for the ore to be collected next. Those past kVisibleOre are placed
        // too, but stay hidden until they move up.
        setPosProduct(listProduct[i], static_cast<int>(i) + 1);
        listProduct[i]->setVisible(i < static_cast<size_t>(kVisibleOre));
    }
}

void Mine::setPosProduct(Product* ore, int number) {
    if (number == 1) ore->setIconFirst();
    // The spread grows up to the fifth ore and stays there. The first gets b = 0 and lies exactly
    // on the spot, whatever the random divisors are.
    const int k = std::min(number, 5);
    const float b = ore->getWidth() * (k - 1) * 0.5f;
    const float side = k % 2 == 1 ? -1.0f : 1.0f;
    const int r1 = utility ? utility->randomBetween(1, 4) : 1;
    const int r2 = utility ? utility->randomBetween(3, 7) : 3;
    // Odd numbers go left, even ones right. Number 3 with a width of 40 has b = 40; with r1 = 2 it
    // lies 20 to the left, and with r2 = 4 it lies 10 higher.
    float x = posProduct.x + side * b / static_cast<float>(r1);
    MapLayer* map = farmMap();
    const float half = map ? map->getTileSize().width / 2 : 0;
    // Keeps the ore within half a tile of the mine's origin, on the side it was meant for.
    if (map && std::fabs(x) > half) x = side * half;
    const float y = posProduct.y + b / static_cast<float>(r2);
    ore->setPosition(eng::Point(x, y));
    // Lower numbers are drawn on top: the first gets 99, the fifth and later ones 95.
    ore->setZOrder(100 - k);
    ore->addEff();
}

bool Mine::harvestProduct() {
    if (listProduct.empty() || !dataMgr) return false;
    Product* ore = listProduct.front();
    const std::string id = ore->getItemId();
    // Checked before anything is changed, so with a full warehouse the ore stays first in line and
    // no packet goes out.
    if (!dataMgr->canAddItemInventory(id, 1)) {
        if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
        if (effMgr) effMgr->addEffText(screenPosition(), localized("Text_full_ware_house"), 0);
        return false;
    }
    if (id == "ore_gold") AchivementMgr::getInstance()->updateAchivement(18, 1, -1);
    if (effMgr) effMgr->playCollectEffect(getPosition() + ore->getPosition());
    // Holds the ore while its list entry and its place in the node tree go; the raw pointer is
    // still needed for removeFromParent.
    eng::RefPtr<Product> taken = std::move(listProduct.front());
    listProduct.erase(listProduct.begin());
    ore->removeFromParent();
    taken = nullptr;
    if (!oreWithoutIcon.empty()) {
        // The oldest waiting id moves into the freed place, which keeps the order of collection.
        addOre(oreWithoutIcon.front());
        oreWithoutIcon.pop_front();
    }
    // No ore is named in this call, so collecting strictly from the front is what tells which one
    // is meant.
    sendPacket<SendHarvestMine>();
    MapLayer* map = farmMap();
    // Rewards fly from the middle of the area: tile (-18, 17) with a size of 2 by 2 gives (-17,
    // 18).
    const eng::Point from =
        map ? map->logicToScreen(getPosLogic() + eng::Point(getArea().width / 2, getArea().height / 2))
            : eng::Point();
    const int exp = config ? config->getExpHarvestMineWithType(id) : 0;
    if (exp > 0) {
        dataMgr->addExp(exp);
        if (effMgr) effMgr->addEffHarvest(from, "exp", exp, 0, nullptr, 0);
    }
    if (effMgr) effMgr->addEffHarvest(from, id, 1, 0.2f, nullptr, 0);
    dataMgr->addItemInventory(id, 1, true);
    // The remaining ores each move up by one, which may bring a hidden one into view.
    sortResetPosProduct();
    if (listProduct.empty()) play(getAnimation(), "idle2");
    return true;
}

void Mine::onAnimationEvent(int, const char* name) {
    // doMiningItem plays a movement of the same name on the main animation; the checks for stage
    // and foundation limit this to the end of the building.
    if (!name || std::string(name) != "idle3" || state != kReady || !foundation) return;
    // Reported from inside the foundation's own update: it goes at the end of the frame.
    foundation->retain();
    foundation->autorelease();
    removeFoundation();
}

// --- Markers ---

void Mine::visibleArrowFirst() {
    // Adds stage and level to the base class's arrow: it points at a mine that is still a ruin and
    // that the player may already repair.
    if (!dataMgr || state != kRuined || dataMgr->getMyInfo()->getLevel() < levelUnlock) return;
    showArrowFirst();
}

void Mine::clean() {
    FoundationBuilding::clean();
    for (eng::RefPtr<Product>& ore : listProduct) {
        // Taken out of the node tree first, since dropping the list's reference alone would leave
        // the sprite on the mine.
        ore->removeFromParent();
        ore = nullptr;
    }
    listProduct.clear();
    oreWithoutIcon.clear();
    // Open requests are forgotten with the rest, so a refusal arriving later finds no entry and
    // returns no tool.
    minings.clear();
    rubyFinishPending = false;
}
