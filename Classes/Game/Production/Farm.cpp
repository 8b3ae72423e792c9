/*
 * Takes a crop from sowing to harvest. setImageFarmInit draws the ground and adds a hidden sparkle
 * node; sowSeed then swaps the type id from the empty marker to the crop, adds a node for it and
 * signs a contract. updateTime measures the clock against that contract, stepping the stage and
 * moving to state 2 once the crop is ripe. doHarvest drops the contract and enters state 4, and
 * doneHarvest, normally reached when the harvest movement ends, returns the field to bare ground.
 * Type id, state and contract must change together, because hasSeed, the movement names and the
 * growth check read them separately.
 */
#include "Game/Production/Farm.h"

#include <algorithm>
#include <cstdio>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Production/Contract.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/node/ColorCapable.h"

int Farm::discountTimeConst = 0;

namespace {

constexpr const char* kSparkleArmature = "eff_field_special";
constexpr int kSparkleZOrder = 3;
constexpr int kCropZOrder = 1;
constexpr int kLastStage = 4;

// The growth quarter of a contract: a quarter of its effective time, at least one second.
long long quarterOf(const Contract& contract) {
    // A contract under 4 seconds would give a quarter of 0, and both stageAt and updateImageByTime
    // divide by it.
    return std::max(1, contract.getContractTime() / 4);
}

// Stage 1 spans the first two quarters, since a quotient of 0 is raised to 1. With a quarter of
// 100 s, 50 s and 150 s give stage 1, 250 s gives 2, and 400 s or more gives 4. A start time ahead
// of the clock also gives 1.
int stageAt(long long elapsed, long long quarter) {
    return static_cast<int>(std::clamp<long long>(elapsed / quarter, 1, kLastStage));
}

}  // namespace

Farm::Farm() {
    drawEffectInterval();
}

// A draw of 11 gives 0.55 and one of 15 gives 0.75. The interval paces both the idle wiggle and
// the sparkle check of this field.
void Farm::drawEffectInterval() {
    const int steps = utility ? utility->randomBetween(11, 19) : 11;
    effectInterval = 0.05f * static_cast<float>(steps);
}

// The type argument is ignored in favour of the field's own code. An empty crop id has to become
// the marker, or hasSeed would report a crop.
bool Farm::init(int, std::string cropId) {
    if (cropId.empty()) cropId = kEmptyField;
    Model::init(modelCode(ModelKind::Field), std::move(cropId));
    setImageFarmInit();
    if (hasSeed() && !addAnimation()) return false;
    setState(1);
    setTapSound("farm_click_dirt");
    return true;
}

void Farm::setImageFarmInit() {
    const ConfigMapSprite* ground =
        config ? config->getConfigSprite(std::string(kEmptyField) + "_1") : nullptr;
    setImageAnchor(ground ? ground->offset : eng::Point(0.5f, 0.5f));
    setImage(ground ? ground->path.c_str() : "img_none.png");
    // The ground picture stands on the field's tile; the crop and the sparkle are drawn from the
    // picture's anchor, as the ground is.
    eng::Node* picture = getImageModel();
    drawingOrigin = picture ? picture->getPosition() : eng::Point();
    // A field that already has its sparkle keeps it, so a repeated init adds no second child.
    if (sparkle || !animationMgr) return;
    sparkle = animationMgr->createAnimationA(kSparkleArmature, true);
    if (!sparkle) return;
    sparkle->setPosition(drawingOrigin);
    sparkle->setVisible(false);
    sparkle->setAnimationListener(this);
    addChild(sparkle, kSparkleZOrder);
}

void Farm::removeCropNode() {
    QELAnimation* node = getAnimation();
    if (!node) return;
    // Pointer and listener are cleared before the node leaves, so nothing it reports later reaches
    // the field.
    setAnimation(nullptr);
    node->setAnimationListener(nullptr);
    // The node may be the one reporting the end of its movement right now: it lives to the frame's end.
    node->retain();
    node->removeFromParent();
    node->autorelease();
}

// Builds the node from the current type id, so that must be set before the call. On failure the
// field is left without a crop node, a case doHarvest handles.
bool Farm::addAnimation() {
    removeCropNode();
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(getTypeId(), true) : nullptr;
    if (!node) return false;
    node->setAnimationListener(this);
    node->setPosition(drawingOrigin);
    addChild(node, kCropZOrder);
    setAnimation(node);
    return true;
}

void Farm::play(const std::string& movement) {
    QELAnimation* node = getAnimation();
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

void Farm::setImageFarm() {
    if (!getAnimation() && hasSeed() && !addAnimation()) return;
    // Growing shows its stage, ripe the last stage, carried from the shop the first; harvesting nothing new.
    const int stage = getState() == 1 ? growthStage : getState() == 2 ? kLastStage : getState() == 0 ? 1 : 0;
    if (hasSeed() && stage > 0) {
        // A crop "x" in state 1 at growth stage 3 plays "x_3"; once ripe it plays "x_4".
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%d", stage);
        play(getTypeId() + suffix);
    }
    // rotate ignores its argument and flips the current flag, so the flag is cleared first;
    // calling rotate alone would turn a mirrored field back.
    if (isRotated()) {
        setRotate(false);
        rotate(true);
    }
}

void Farm::updateTime(float dt) {
    Model::updateTime(dt);
    if (sparkleTimer >= effectInterval) {
        sparkleTimer = 0;
        checkSparkle();
    } else {
        sparkleTimer += dt;
    }
    // While the field is being moved its wiggle and growth wait; the sparkle check above goes on.
    if (isMoving()) return;
    if (getState() == 2) {
        if (idleTimer >= effectInterval) {
            idleTimer = 0;
            // Cleared when a wiggle starts and set again when the "_selected" movement ends, so
            // the timer cannot restart a wiggle that is still playing.
            if (idleReady) {
                playFree();
                idleReady = false;
            }
        } else {
            idleTimer += dt;
        }
    } else if (getState() != 4 && hasContract()) {
        if (canHarvest()) {
            // The state goes first, because setImageFarm picks the ripe stage from it.
            setState(2);
            setImageFarm();
        } else {
            updateImageByTime();
        }
    }
}

// Needs a contract; updateTime checks for one before calling.
void Farm::updateImageByTime() {
    const Contract* contract = getContract();
    const long long elapsed = GameClock::now() - contract->getStartTime();
    const long long quarter = quarterOf(*contract);
    // Only whole multiples of the quarter pass: with a quarter of 100 s, 199 s returns here and
    // 200 s goes on to stage 2.
    if (elapsed % quarter != 0) return;
    const int stage = stageAt(elapsed, quarter);
    // Every frame of a boundary second lands here; the movement restarts only when the stage moves.
    if (stage == growthStage) return;
    growthStage = stage;
    setImageFarm();
}

void Farm::setContract(std::unique_ptr<Contract> value) {
    NPCAction::setContract(std::move(value));
    // Derives the stage from the start time, so a contract set midway shows the right picture: 250
    // s into a 400 s contract is stage 2. A null contract leaves the stage as it was.
    if (const Contract* set = getContract())
        growthStage = stageAt(GameClock::now() - set->getStartTime(), quarterOf(*set));
}

void Farm::playFree() {
    if (hasSeed() && getAnimation() && getState() == 2) play(getTypeId() + "_selected");
}

bool Farm::sowSeed(std::string seedId, char bought, bool allowDialog) {
    // The refusals come before any change, so a field that is not sown keeps its state and the
    // silo its seed.
    if (getState() != 1 || hasSeed() || !dataMgr) return false;
    if (dataMgr->getInventory()->getNumSilo(seedId) < 1) {
        if (allowDialog && game && !game->actionBatches.seeding() && guiMgr && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithItem(seedId, 1);
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return false;
    }
    if (!hadAutoId()) return false;
    CSound::shared()->playEffectById("farm_plan_tree", false);
    // addAnimation looks the crop up by this id and setImageFarm builds the movement name from it,
    // so it changes before both.
    typeId = seedId;
    setState(1);
    growthStage = 1;
    addAnimation();
    setImageFarm();
    signContract();
    // The discount is written on the contract, so this has to follow signContract.
    if (!AutoPlayObject::share()->isExpireDogCareAuto()) getContract()->setDiscountTime(50);
    dataMgr->addItemInventory(seedId, -1, true);
    if (game) game->actionBatches.addSeeding(seedId, getAutoId(), bought != 0);
    addEffUseItem(seedId);
    return true;
}

int Farm::doHarvest(bool showFull) {
    if (getState() != 2 || !canDoActionHarvest(showFull)) return -1;
    CSound::shared()->playEffectById("farm_anicultural", false);
    play(getTypeId() + "_harvest");
    setContract(nullptr);
    setState(4);
    const int count = addProduct();
    if (game) game->actionBatches.addHarvestField(getAutoId());
    // A wiggle cut short by the harvest may not report its end; without this reset the next ripe
    // crop might never wiggle.
    idleTimer = 0;
    idleReady = true;
    // Without a crop node no movement will end the harvest: it ends now.
    if (!getAnimation()) doneHarvest();
    return count;
}

void Farm::harvest() {
    doHarvest(true);
}

int Farm::harvestAuto() {
    // A refusal arrives as -1 and is raised to 0, so a caller can add up the results of many
    // fields.
    return std::max(0, doHarvest(false));
}

void Farm::doneHarvest() {
    removeCropNode();
    addEffAddProduct();
    typeId = kEmptyField;
    growthStage = 1;
    setState(1);
    // With the type id back at the marker no movement is played here; a rotated field is just
    // mirrored again.
    setImageFarm();
}

void Farm::onAnimationEvent(int, const char* movementName) {
    if (!movementName || !hasSeed()) return;
    const std::string name = movementName;
    // Matching both name and state lets doneHarvest run once per harvest, as it resets both.
    if (name == getTypeId() + "_harvest" && getState() == 4) {
        doneHarvest();
    } else if (name == getTypeId() + "_selected") {
        idleReady = true;
    }
}

void Farm::refreshDispathDiscount() {
    if (Contract* contract = getContract()) contract->setDiscountTime(discountTimeConst);
    if (!sparkle) return;
    if (discountTimeConst == 0) {
        sparkle->setVisible(false);
        return;
    }
    sparkle->setVisible(true);
    if (animationMgr) animationMgr->playA(sparkle, "1", -1);
}

void Farm::checkSparkle() {
    if (!sparkle || discountTimeConst == 0) return;
    const qel::Armature* armature = sparkle->getArmature();
    if (armature && !armature->getAnimation()->getIsComplete()) return;
    // A draw of 3 hides the sparkle until a later check, a draw of 8 replays it. Without the
    // generator it stays hidden.
    const int r = utility ? utility->randomBetween(0, 10) : 0;
    sparkle->setVisible(r > 5);
    if (r > 5) sparkle->play("1", -1, -1, 0);
}

void Farm::onAnimationListen(QELAnimation* node) {
    // The field listens to its crop node too, so the armature name singles out the sparkle; the
    // crop must stay visible.
    if (node && node->getArmature() && node->getArmature()->getName() == kSparkleArmature)
        node->setVisible(false);
}

void Farm::rotate(bool) {
    setRotate(!isRotated());
    applyFlip();
}

void Farm::setColor(const eng::Color3B& color) {
    // Tints the ground picture alone; the crop and the sparkle keep their colours.
    if (auto* ground = dynamic_cast<eng::ColorCapable*>(getImageModel())) ground->setColor(color);
}

void Farm::clean() {
    NPCAction::clean();
    growthStage = 1;
    idleTimer = 0;
    idleReady = true;
    drawEffectInterval();
    state = 1;
}

void Farm::onDoMissItemListener(std::map<std::string, int> items) {
    // Nothing was short when the dialog was paid: there is no seed to sow again.
    if (items.empty()) return;
    // The dialog was opened for a single seed kind, so the first entry is enough. sowSeed repeats
    // its checks, as the field may have changed while the dialog was open.
    sowSeed(items.begin()->first, 1, true);
    if (game) game->doSendMsgAction();
}
