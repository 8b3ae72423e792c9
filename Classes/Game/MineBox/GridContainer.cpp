/*
 * Draws one cell of the mine map and turns taps, tool hits and feeding into calls on the mine
 * world. The grid item holds the type and the remaining need that choose the picture.
 * updateImage() rebuilds the picture only while needUpdateImage is set, a flag eatFood() raises
 * after changing the need, but works out darkness and protection from the world on each call.
 * Feeding runs from feed(), or from the dialog for missing food, through eatFood() to the "eat"
 * movement, whose end comes back to onAnimationEvent() and refreshes the cell.
 */
#include "Game/MineBox/GridContainer.h"

#include <algorithm>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/CLayerPinchZoom.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/MineBox/EffAnimationAutoRelease.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapSprite.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/ColorCapable.h"
#include "engine/touch/Touch.h"

namespace {

constexpr float kFallbackCell = 64;
// Both are fractions of the cell height, measured downwards from the cell's origin, so the larger
// one is the lower position.
constexpr float kPressDown = 0.68f;
constexpr float kRest = 0.63f;
constexpr float kPressTime = 0.06f;
constexpr float kBounceBack = 0.12f;
constexpr float kEatPause = 1.0f;
// Opacities of the cloud over a hidden cell; an open cell uses 0.
constexpr int kHalfLight = 150;
constexpr int kDark = 255;

MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}
MineMap* mineLayer() {
    MineMapWorld* w = world();
    return w ? w->getMineMap() : nullptr;
}
// Without a mine map, effects keep their natural size.
float mapScale() {
    MineMap* map = mineLayer();
    return map ? map->getScale() : 1.0f;
}
// Accepts a null animation, so callers need not check whether their animation could be created.
void play(QELAnimation* animation, const char* movement) {
    if (animation && animationMgr) animationMgr->playA(animation, movement, -1);
}
QELAnimation* guiAnimation(const std::string& name) {
    return animationMgr ? animationMgr->createGuiAnimation(name, true) : nullptr;
}

}  // namespace

GridContainer* GridContainer::create() {
    auto* node = new GridContainer();
    node->autorelease();
    return node;
}

// Takes the cell size from the tile picture and keeps 64 by 64 if that picture is missing or
// smaller than 1 either way. The content node is added first, so the protection, skull and effect
// pictures added after it at the same depth are drawn above the cell's own picture.
GridContainer::GridContainer() {
    cellWidth = cellHeight = kFallbackCell;
    if (MineMapSprite* tile = MineMapSprite::create("mineMap/newTile_size.png")) {
        if (tile->getWidth() >= 1 && tile->getHeight() >= 1) {
            cellWidth = tile->getWidth();
            cellHeight = tile->getHeight();
        }
    }
    contentNode = eng::Node::create();
    addChild(contentNode);
    protectSprite = ZSprite::create("mineMap/protect.png");
    if (protectSprite) {
        protectSprite->setAnchorPoint(eng::Point(0, 1));
        protectSprite->setPosition(eng::Point(0, -0.1f * protectSprite->getContentSize().height));
        addChild(protectSprite);
        protectSprite->setVisible(false);
    }
    skullAni = guiAnimation("daulau");
    if (skullAni) {
        play(skullAni, "idle");
        skullAni->setPosition(eng::Point(0.5f * cellWidth, -0.75f * cellHeight));
        addChild(skullAni);
    }
    effectSprite = ZSprite::create("mineMap/effect.png");
    if (effectSprite) {
        effectSprite->setAnchorPoint(eng::Point(0, 1));
        addChild(effectSprite);
        effectSprite->setVisible(false);
    }
}

GridContainer::~GridContainer() = default;

// --- Queries ---

eng::Point GridContainer::getPosLogic() const {
    // The item's own position comes first; the one given to setPosLogic() serves a cell that has
    // no item.
    return gridItem ? gridItem->getPosLogic()
                    : eng::Point(static_cast<float>(posLogicX), static_cast<float>(posLogicY));
}

int GridContainer::getType() const {
    return gridItem ? gridItem->getType() : 0;
}

std::string GridContainer::getTypeId() const {
    return gridItem ? gridItem->getTypeId() : "";
}

// Without an item or a world the cell counts as hidden, which also makes canTouch() refuse it.
bool GridContainer::isHide() const {
    if (!gridItem) return true;
    MineMapWorld* w = world();
    const eng::Point p = gridItem->getPosLogic();
    return !w || w->isHideAt(static_cast<int>(p.x), static_cast<int>(p.y));
}

// A hidden cell is half lit when an open cell lies within two steps, the four far corners
// excepted, which leaves 20 neighbours to test. An open cell at (x + 2, y + 1) gives light, one at
// (x + 2, y + 2) does not.
bool GridContainer::isHalfLight() const {
    if (!gridItem || !isHide()) return false;
    MineMapWorld* w = world();
    if (!w) return false;
    const int x = static_cast<int>(gridItem->getPosLogic().x);
    const int y = static_cast<int>(gridItem->getPosLogic().y);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            if ((dx == 0 && dy == 0) || (std::abs(dx) == 2 && std::abs(dy) == 2)) continue;
            // The board test comes first, so the world is not asked about a neighbour beyond the
            // edge.
            if (w->isInBoard(x + dx, y + dy) && w->isOpenGrid(x + dx, y + dy)) return true;
        }
    return false;
}

bool GridContainer::isProtected() const {
    if (!gridItem) return false;
    MineMapWorld* w = world();
    const eng::Point p = gridItem->getPosLogic();
    // Without a world the answer is false, the opposite default from isHide().
    return w && w->isProtected(static_cast<int>(p.x), static_cast<int>(p.y));
}

bool GridContainer::canTouch() const {
    return gridItem && gridItem->getType() != MineGridItem::kFloor && !isHide() && isVisible();
}

bool GridContainer::canEat() const {
    return gridItem && gridItem->isMonster() && gridItem->getNumberRequired() != 0;
}

// Digging needs a "dat" cell outside any protected region with at least one hit left; walls and
// monsters are refused here.
bool GridContainer::canActack() const {
    return gridItem && !isProtected() && gridItem->isDat() && gridItem->getNumberRequired() >= 1;
}

bool GridContainer::isTouched(eng::Touch* touch) {
    MineMap* map = mineLayer();
    if (!touch || !gridItem || !map) return false;
    // The map's screen coordinates start at the visible origin, so the touch is shifted before it
    // is turned into a cell.
    const eng::Point screen = touch->getLocation() - eng::Director::getInstance()->getVisibleOrigin();
    return map->screenToLogic(screen) == gridItem->getPosLogic();
}

// Uses the box of the protection picture as the cell's box, even while that picture is invisible.
// With no zoom layer above the cell, or no such picture, the cell counts as in view.
bool GridContainer::isInViewArea() {
    const auto* layer = dynamic_cast<const CLayerPinchZoom*>(getParent());
    for (const eng::Node* n = getParent(); n && !layer; n = n->getParent())
        layer = dynamic_cast<const CLayerPinchZoom*>(n);
    if (!layer || !protectSprite) return true;
    const eng::Size& size = protectSprite->getContentSize();
    const eng::Point& anchor = protectSprite->getAnchorPoint();
    const eng::Point origin = getPosition() + protectSprite->getPosition() -
                              eng::Point(anchor.x * size.width, anchor.y * size.height);
    const eng::Rect& view = layer->getViewArea();
    return !(origin.x + size.width < view.getMinX() || origin.y + size.height < view.getMinY() ||
             origin.x > view.getMaxX() || origin.y > view.getMaxY());
}

// Goes through the direct children only, and stops their running actions before setting the
// colour.
void GridContainer::setColorModel(const eng::Color3B& colour) {
    for (eng::Node* child : getChildren()) {
        if (auto* coloured = dynamic_cast<eng::ColorCapable*>(child)) {
            child->stopAllActions();
            coloured->setColor(colour);
        }
    }
}

// --- Look ---

void GridContainer::setPosLogic(int x, int y) {
    posLogicX = x;
    posLogicY = y;
}

// The cell hangs below its origin, hence the negative y. With a cell 64 high the picture rests at
// -40.32 and is pressed to -43.52, so it sinks by 3.2.
eng::Point GridContainer::restPoint() const {
    return eng::Point(0.5f * cellWidth, -kRest * cellHeight);
}

eng::Point GridContainer::pressPoint() const {
    return eng::Point(0.5f * cellWidth, -kPressDown * cellHeight);
}

// Wakes a monster once its own cell or one of the four cells beside it is open; a diagonal
// neighbour is not enough. The flag is only ever set here, not cleared.
void GridContainer::updateActive() {
    if (!gridItem || !gridItem->isMonster()) return;
    MineMapWorld* w = world();
    if (!w) return;
    const int x = static_cast<int>(gridItem->getPosLogic().x);
    const int y = static_cast<int>(gridItem->getPosLogic().y);
    static const int hx[] = {0, 1, 0, -1, 0};
    static const int hy[] = {0, 0, 1, 0, -1};
    for (int k = 0; k < 5; ++k)
        if (w->isInBoard(x + hx[k], y + hy[k]) && w->isOpenGrid(x + hx[k], y + hy[k])) {
            gridItem->setActive(true);
            return;
        }
}

// Runs in two parts: the picture is rebuilt on demand, then cover, visibility and skull are set on
// every call. The skull is hidden at the start and shown again at the end if the cell still calls
// for it.
void GridContainer::updateImage() {
    if (skullAni) skullAni->setVisible(false);
    if (needUpdateImage) {
        contentNode->removeAllChildren();
        cellImage = nullptr;
        monsterAni = nullptr;
        // Let go of it: it leaves layer 1 by itself when its movement ends.
        hitAni = nullptr;
        if (gridItem) {
            // A used-up cell becomes floor before the picture is chosen, so a monster whose need
            // has reached 0 gets no picture in this same pass.
            if ((gridItem->isDat() || gridItem->isMonster() || gridItem->isGiftBox()) &&
                gridItem->getNumberRequired() == 0)
                gridItem->setType(MineGridItem::kFloor);
            const eng::Point foot(0.5f * cellWidth, -cellHeight);
            if (gridItem->isMonster()) {
                monsterAni = guiAnimation(gridItem->getAnimationName());
                if (monsterAni) {
                    contentNode->addChild(monsterAni);
                    monsterAni->setAnimationListener(this);
                    monsterAni->setPosition(foot);
                    if (gridItem->getType() == MineGridItem::kLastMonster) monsterAni->setScale(0.7f);
                    play(monsterAni, "idle");
                    if (ZSprite* shadow = ZSprite::create("mineMap/bong.png"))
                        monsterAni->addChild(shadow, -1);
                }
            } else if (gridItem->isGiftBox()) {
                monsterAni = guiAnimation(gridItem->getAnimationName());
                if (monsterAni) {
                    contentNode->addChild(monsterAni);
                    monsterAni->setPosition(foot);
                    play(monsterAni, "idle");
                }
            } else if (gridItem->getType() != MineGridItem::kFloor) {
                cellImage = new Image(gridItem->getImage());
                contentNode->addChild(cellImage);
                // The level picks a picture laid over the cell: 2 adds "mineMap/nut2.png", 0 adds
                // nothing.
                const int level = gridItem->getLevelImage();
                if (level > 0) cellImage->addChild(new Image("mineMap/nut" + std::to_string(level) + ".png"));
                cellImage->setPos(restPoint().x, restPoint().y);
            }
        }
    }
    needUpdateImage = false;
    setVisible(true);
    int opacity = 0;
    // An open cell has cover 0, a half-lit one 150 and a dark one 255. In full darkness monsters
    // and chests are hidden altogether; in half light they stay visible under the cover.
    if (isHide()) {
        opacity = isHalfLight() ? kHalfLight : kDark;
        if (opacity == kDark && gridItem && (gridItem->isMonster() || gridItem->isGiftBox()))
            setVisible(false);
    }
    // The fade starts only when the value changes, so repeated updates don't restart a fade that
    // is still running.
    if (opacity != coverOpacity) {
        coverOpacity = opacity;
        MineMap* map = mineLayer();
        if (MineMapSprite* cloud = map ? map->getCloud(posLogicX, posLogicY) : nullptr)
            cloud->runAction(eng::FadeTo::create(0.5f, static_cast<uint8_t>(opacity)));
    }
    // Walls and floor get no skull even inside a protected region.
    if (isProtected() && gridItem && gridItem->getType() != MineGridItem::kWall &&
        gridItem->getType() != MineGridItem::kFloor && skullAni)
        skullAni->setVisible(true);
}

// --- Taps ---

void GridContainer::onModelSelected(eng::Touch* touch) {
    if (isVisible() && !isMoving()) doSelected(touch);
}

// The order of the checks matters: a hidden cell gives no reaction, a protected one only shows its
// message, even if it holds a chest, and a chest opens the gift popup instead of being attacked.
void GridContainer::doSelected(eng::Touch*) {
    MineMapWorld* w = world();
    if (!gridItem || isHide() || !w) return;
    if (isProtected()) {
        MineMap* map = mineLayer();
        if (effMgr && map)
            effMgr->addEffText(map->logicToScreen(gridItem->getPosLogic()),
                               CCLocalizedString("text_protect_region_mine_map", ""), 0);
        return;
    }
    if (gridItem->isGiftBox()) {
        CSound::shared()->playEffectById("mine_map_open_chest", false);
        GUIReiceiveGift* popup = guiMgr ? guiMgr->receiveGift : nullptr;
        if (!popup) return;
        std::vector<ObjectItemGift> gifts = gridItem->getGifts();
        std::vector<ObjectItemGift*> list;
        for (ObjectItemGift& gift : gifts) list.push_back(&gift);
        // The cell registers itself with the popup, whose answer comes back through onReceive() or
        // onClose(). The gift is asked for there and not here.
        popup->addItemList(list, this);
        popup->showGui(true);
        popup->setTextTitle(CCLocalizedString("text_title_receive_gift_mine_map", ""));
        popup->setScaleTitle(1.3f);
        return;
    }
    // The selected tool counts from 0 while the attack takes numbers from 1, so selection 0 is
    // sent as tool 1.
    if (canActack()) w->attackByTool(w->getSelectedTool() + 1, eng::Point(gridItem->getPosLogic()));
}

// The gift is requested even when there is no HUD; only the refresh and the highlights depend on
// it. Closing the popup comes here as well, with one highlight instead of two.
void GridContainer::openChest(int bubbles) {
    MineMapWorld* w = world();
    if (w) w->doGetGiftAt(posLogicX, posLogicY);
    GuiMineMain* hud = guiMgr ? guiMgr->mineMain : nullptr;
    if (!hud) return;
    hud->refreshGiftBox();
    for (int i = 0; i < bubbles; ++i) hud->playGiftBoxHightLight();
}

void GridContainer::onReceive() {
    openChest(2);
}

void GridContainer::onClose() {
    openChest(1);
}

void GridContainer::onModelTouch(eng::Touch*) {
    // Only diggable cells and walls sink under the finger, and not while a hit is moving the same
    // picture.
    if (!canTouch() || !gridItem || !(gridItem->isDat() || gridItem->isWall()) || !cellImage || onAction)
        return;
    cellImage->stopAllActions();
    cellImage->runAction(eng::MoveTo::create(kPressTime, pressPoint()));
}

void GridContainer::onModelCancelTouch(eng::Touch*) {
    // A running hit already ends at the rest point, so it is not cut short here.
    if (!cellImage || onAction) return;
    cellImage->stopAllActions();
    cellImage->runAction(eng::MoveTo::create(kPressTime, restPoint()));
}

// --- Hits ---

void GridContainer::setHitAnimation(QELAnimation* animation, const eng::Point& at, const char* movement) {
    Layer* effects = layerMgr ? layerMgr->getLayerByIndex(1) : nullptr;
    if (!animation || !effects) return;
    hitAni = animation;
    effects->addChild(animation, 0);
    animation->setScale(mapScale());
    // The effect sits on layer 1 and not inside the map, so its point goes from the cell through
    // world space to that layer, and the map's scale is applied separately.
    animation->setPosition(effects->convertToNodeSpace(contentNode->convertToWorldSpace(at)));
    play(animation, movement);
    // Gone from layer 1 once its movement ends (or when the player leaves the mine).
    EffAnimationAutoRelease::watch(animation, movement);
}

void GridContainer::removeHitAnimation() {
    if (!hitAni) return;
    hitAni->removeFromParent();
    hitAni = nullptr;
}

void GridContainer::beHitByTool(int tool) {
    if (!gridItem) return;
    // With no hits left the cell's picture is cleared at once and the "nodat" effect plays in its
    // place. Otherwise only tool 1 makes the picture dip.
    if (gridItem->getNumberRequired() < 1) {
        contentNode->removeAllChildren();
        cellImage = nullptr;
        hitAni = nullptr;
        setHitAnimation(guiAnimation("nodat"), eng::Point(cellWidth, -0.5f * cellHeight), "no");
        return;
    }
    if (tool != 1 || !cellImage) return;
    // Keeps touches from moving the picture until the sequence ends, 0.06 + 0.12 = 0.18 s later,
    // when resetOnAction() lifts the block.
    onAction = true;
    cellImage->stopAllActions();
    cellImage->runAction(eng::Sequence::create(eng::MoveTo::create(kPressTime, pressPoint()),
                                               eng::MoveTo::create(kBounceBack, restPoint()),
                                               eng::CallFunc::create(this, &GridContainer::resetOnAction)));
    removeHitAnimation();
    setHitAnimation(guiAnimation("nut_dat_1"), eng::Point(0.5f * cellWidth, -0.5f * cellHeight), "dap");
}

void GridContainer::resetOnAction() {
    onAction = false;
}

void GridContainer::refresh() {
    removeHitAnimation();
    // Smoke left from an earlier refresh is taken off first, so that one cell shows one cloud at a
    // time.
    if (smokeAni) smokeAni->removeFromParent();
    smokeAni = guiAnimation("smoke");
    if (smokeAni) {
        addChild(smokeAni);
        smokeAni->setAnimationListener(this);
        smokeAni->setPosition(eng::Point(0.5f * cellWidth, -cellHeight));
        play(smokeAni, "1");
    }
    if (MineMapWorld* w = world()) w->updateMineWorld();
}

// --- Monsters ---

void GridContainer::feed() {
    // Feeding is all or nothing. It is refused while the last meal's pause runs or while the world
    // can't send more. With 3 in stock and 5 needed nothing is taken: the dialog opens, and
    // onDoMissItemListener() carries on once the missing food is paid for.
    if (!gridItem || !readyToEat || !dataMgr) return;
    if (MineMapWorld* w = world(); w && !w->canSendMore()) return;
    const std::string food = gridItem->getFoodRequired();
    if (!CStringUtils::isItemId(food)) {
        eng::log("mine monster without a usable food, not fed");
        return;
    }
    const int need = gridItem->getNumberRequired();
    const int have = dataMgr->getNumItemInventory(food);
    if (have < need) {
        if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
            dialog->initWithItem(food, need);
            dialog->setEventMissItemListener(this);
        }
        return;
    }
    eatFood(need, need, 0);
}

void GridContainer::onDoMissItemListener(std::map<std::string, int> missing) {
    if (!gridItem || !dataMgr) return;
    const std::string food = gridItem->getFoodRequired();
    if (!CStringUtils::isItemId(food)) return;
    auto it = missing.find(food);
    // Food not named in the dialog's result counts as none bought.
    const int bought = it == missing.end() ? 0 : it->second;
    // Paid with ruby: the monster eats its whole need, the food just bought and the player's own, as the
    // server takes it for a feeding sent with count 0.
    const int need = gridItem->getNumberRequired();
    eatFood(need, need, bought);
}

// Callers must have checked the grid item and the data manager, which are used here without a
// test. For a need of 5 with 2 bought, 5 leave the storage, 3 are noted as the player's own for a
// refusal, and the count sent is 0.
void GridContainer::eatFood(int count, int takenFromStorage, int bought) {
    MineMapWorld* w = world();
    // Copied before the need is set to 0, so the world is given the item as it was before the
    // meal.
    const MineGridItem before = *gridItem;
    const std::string food = gridItem->getFoodRequired();
    gridItem->setNumberRequired(0);
    dataMgr->addItemInventory(food, -takenFromStorage, true);
    addEffUseItem(food, count);
    if (w) {
        // A refusal gives back the player's own food; what the dialog bought was never sold.
        w->noteFeeding(before, std::max(0, takenFromStorage - bought), bought);
        w->sendFeedMonster(posLogicX, posLogicY, bought > 0 ? 0 : count);
    }
    doEat(count);
    needUpdateImage = true;
}

void GridContainer::doEat(int) {
    CSound::shared()->playEffectById("ani_feed", false);
    play(monsterAni, "eat");
    // Blocks another feeding for one second, however long the "eat" movement lasts; doWait() lifts
    // the block.
    readyToEat = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(kEatPause),
                                    eng::CallFunc::create(this, &GridContainer::doWait)));
}

void GridContainer::doWait() {
    readyToEat = true;
}

void GridContainer::addEffUseItem(const std::string& itemId, int count) {
    MineMap* map = mineLayer();
    if (!effMgr || !map) return;
    // Half a cell is added both ways to aim at the middle of the cell, and the count is passed as
    // negative because the food is used up.
    effMgr->addEffUseItem(map->logicToScreen(getPosLogic() + eng::Point(0.5f, 0.5f)), itemId, -count, 0, 1);
}

void GridContainer::touchMonster() {
    if (gridItem && gridItem->isMonster()) play(monsterAni, "selected");
}

void GridContainer::onAnimationEvent(int, const char* movement) {
    // Reported from inside the animation's own update: what follows may take it off the cell, so it
    // lives on to the end of the frame.
    for (QELAnimation* reporter : {monsterAni, smokeAni}) {
        if (!reporter) continue;
        reporter->retain();
        reporter->autorelease();
    }
    // A null name becomes an empty one, which matches no branch.
    const std::string name = movement ? movement : "";
    if (name == "no" || name == "dap") {
        refresh();
    } else if (name == "selected") {
        play(monsterAni, "idle");
    } else if (name == "eat") {
        // The type is updated before refresh(), so the world update it triggers already works with
        // the new type.
        if (gridItem) gridItem->updateType();
        refresh();
    } else if (name == "1" && smokeAni) {
        // "1" is the movement refresh() starts on the smoke; the pointer is cleared so that the
        // next refresh doesn't try to remove it again.
        smokeAni->setVisible(false);
        smokeAni->removeFromParent();
        smokeAni = nullptr;
    }
}

void GridContainer::addEffect() {
    if (effectSprite) effectSprite->setVisible(true);
}

void GridContainer::removeEffect() {
    if (effectSprite) effectSprite->setVisible(false);
}
