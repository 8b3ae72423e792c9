/*
 * Shows one tutorial step of the mine at a time by hiding the parts of the previous step and
 * switching on those the new one needs. The two step kinds that the player closes, talk and popup,
 * set bonusPending, and the next hide clears it and calls the world's doAddBonus. Action steps
 * leave that flag alone and work through the arrow, which is a child of the mine layer and not of
 * this screen. initGUI must have run first, since it creates the labels and pictures that the step
 * methods fill in.
 */
#include "Game/MineBox/GuiIntroduceMineMap.h"

#include <algorithm>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/Deco/OrderTable.h"
#include "Game/GameWorld.h"
#include "Game/MineBox/ConfigTutorialMineMap.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/action/Ease.h"
#include "engine/action/ScaleTo.h"
#include "engine/director/Director.h"

namespace {

// Values of typeIdAction that initWithTutAction pairs with kDeliverOrder: the first leads to the
// order table and the truck, the second to npcOrderMgr.
constexpr int kFixedObject = 11;
constexpr int kVisitorOrder = 90;

MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}
MineMap* mineLayer() {
    MineMapWorld* w = world();
    return w ? w->getMineMap() : nullptr;
}
std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

}  // namespace

GuiIntroduceMineMap::~GuiIntroduceMineMap() {
    // The arrow hangs on the mine layer, so it would stay there after this screen is gone unless
    // it is taken off here.
    if (arrow) arrow->removeFromParent();
}

void GuiIntroduceMineMap::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    Image* guide = addImage("NPC/monster_1.png", IMG_GUIDE, 0, 0);
    guide->setScale(0.7f);
    guide->setScaleRoot(0.7f);
    guide->setPos(guide->getWidth() / 2, guide->getHeight() / 2);
    Image* bubble = addImage("guiOrderNPC/imageTipNPC.png", IMG_BUBBLE, 0, 0);
    bubble->setPos(guide->getWidth() * 0.8f + bubble->getWidth() / 2,
                   guide->getHeight() * 0.63f + bubble->getHeight() / 2);
    introLabel = addLabelBM(LABEL_INTRO, "text intro", FONT_LARGE, bubble->getWidth() * 0.9f);
    if (introLabel) {
        introLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // The height used here is that of the placeholder text, and the centre stays put
        // afterwards. A placeholder 40 high puts the centre 24 above the bubble's middle; a later
        // text 80 high then reaches down to 16 below it. That is why placeGift measures the label
        // again.
        introLabel->setPos(bubble->getPositionX(),
                           bubble->getPositionY() + introLabel->getContentSize().height * 0.6f);
    }
    Image* expIcon = addImage("guiInfo/iconExp.png", IMG_EXP, 0, 0);
    expIcon->setPos(bubble->getPositionX() - expIcon->getWidth(),
                    bubble->getPositionY() - bubble->getHeight() * 0.42f + expIcon->getHeight());
    Image* goldIcon = addImage("guiInfo/iconGold.png", IMG_GOLD, 0, 0);
    goldIcon->setPos(expIcon->getPositionX() + 2 * expIcon->getWidth(), expIcon->getPositionY());
    if (LabelBM* exp = addLabelBM(LABEL_EXP, "0", FONT_OUTLINE_SMALL, -1))
        exp->setPos(expIcon->getPositionX() + expIcon->getWidth(), expIcon->getPositionY());
    if (LabelBM* gold = addLabelBM(LABEL_GOLD, "0", FONT_OUTLINE_SMALL, -1))
        gold->setPos(goldIcon->getPositionX() + goldIcon->getWidth(), goldIcon->getPositionY());
    giftImage = new Image("product/tool_pickaxe.png");
    giftImage->setScale(0.6f);
    giftImage->setScaleRoot(0.6f);
    bubble->addChild(giftImage);
    placeGift();
    giftLabel = LabelBM::create("+50", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (giftLabel) {
        giftLabel->setAnchorPoint(eng::Point(1, 0.5f));
        // In the picture's own space, where its width is not scaled: the count ends at its left edge.
        const float ownWidth = giftImage->getSprite() ? giftImage->getSprite()->getWidth() : 0.0f;
        giftLabel->setPosition(eng::Point(-ownWidth / 2, 0));
        giftImage->addChild(giftLabel);
    }
    visibleIntroNPC(false);
    Image* popup = addImage("bg_common_popup.png", IMG_POPUP, v.width / 2, v.height / 2);
    background = popup;
    if (BaseButton* check = addButton(BTN_CHECK, "guiInventory/btnCheck.png")) {
        // The button sits on the lower right corner of the popup, mostly inside it. With a popup
        // of 600 by 400 centred at (500, 300) and a button of 100 by 100, it lands at (760, 140).
        check->setPosition(v.width / 2 + popup->getWidth() / 2 - check->image->getWidth() * 0.4f,
                           v.height / 2 - popup->getHeight() / 2 + check->image->getHeight() * 0.4f);
        check->addBehavior(new BubbleBehavior());
        check->image->addEffTint();
    }
    titleLabel = addLabelBM(LABEL_TITLE, "title table", FONT_OUTLINE_LARGE, -1);
    if (titleLabel) titleLabel->setPos(v.width / 2, v.height / 2 + popup->getHeight() * 0.375f);
    secondIntroLabel = LabelBM::create(localized("text_intro_tut_minemap_8").c_str(), FONT_OUTLINE_SMALL,
                                       popup->getWidth() * 0.88f, eng::TextHAlignment::Center);
    if (secondIntroLabel) {
        secondIntroLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // A child of the popup, so its position counts from the popup and not from the screen's
        // corner.
        secondIntroLabel->setPosition(eng::Point(0, v.height * 0.21f));
        popup->addChild(secondIntroLabel);
    }
    arrow = new Image("guiTut/imgArrowTut.png");
    getArrow();
    // A starting place only; showArrowAndMoveMap sets the real one for each action step.
    if (MineMap* map = mineLayer()) arrow->setPosition(map->logicToLocation(eng::Point(60, 60)));
    // bonusPending is still false here, so this first hide does not reach the world.
    hide();
}

Image* GuiIntroduceMineMap::getArrow() {
    MineMap* map = mineLayer();
    // Moves the arrow to the current mine layer when it hangs on another one or on none. The
    // RefPtr keeps it alive between the removal and the new parent. Without a mine layer the arrow
    // is returned as it stands, and it is null before initGUI has made it.
    if (arrow && map && arrow->getParent() != map) {
        arrow->removeFromParent();
        map->addChild(arrow, kArrowZOrder);
    }
    return arrow.get();
}

// The gift and its count under the guide's text, a little apart, and inside the bubble: at a fixed
// height a text of two lines ran over them. The pickaxes fly from where the gift is drawn.
void GuiIntroduceMineMap::placeGift() {
    Image* bubble = getImage(IMG_BUBBLE);
    if (!giftImage || !bubble) return;
    const float half = giftImage->getHeight() / 2;
    float y = -0.32f * giftImage->getHeight();
    if (introLabel) {
        const float textBottom = introLabel->getPositionY() - bubble->getPositionY() -
                                 introLabel->getAnchorPoint().y * introLabel->getHeight();
        // All heights count from the bubble's middle. With a gift 100 high, a bubble 300 high and
        // the text ending at -10, this gives -10 - 9 - 50 = -69, which is lower than the default
        // -32 and so wins.
        y = std::min(y, textBottom - kGiftGap * bubble->getHeight() - half);
    }
    // Applied last, so staying inside the bubble outranks the gap to the text. In the same example
    // the limit is -126 + 50 = -76: a text ending at -30 would ask for -89 and gets -76.
    y = std::max(y, -kGiftLowest * bubble->getHeight() + half);
    giftImage->setPos(bubble->getWidth() * 0.3f, y);
    // The gift's position is relative to the bubble, hence the way through world space into layer
    // 1. Without that layer giftPos keeps its former value.
    if (Layer* effects = layerMgr ? layerMgr->getLayerByIndex(1) : nullptr)
        giftPos = effects->convertToNodeSpace(bubble->convertToWorldSpace(giftImage->getPosition()));
}

// Hides the parts that the step kinds switch on, so a caller must run it before showing its own.
// It leaves the surface and bonusPending as they are, and the exp and gold parts are left to
// visibleBonus.
void GuiIntroduceMineMap::clean() {
    for (int id : {IMG_POPUP, IMG_GUIDE, IMG_BUBBLE})
        if (Image* image = getImage(id)) image->setVisible(false);
    for (LabelBM* label : {introLabel, secondIntroLabel, titleLabel})
        if (label) label->setVisible(false);
    if (arrow) arrow->setVisible(false);
    if (giftImage) giftImage->setVisible(false);
    if (animation) animation->setVisible(false);
    if (BaseButton* check = getButton(BTN_CHECK)) check->setVisible(false);
}

void GuiIntroduceMineMap::visibleIntroNPC(bool visible) {
    for (int id : {IMG_BUBBLE, IMG_GUIDE})
        if (Image* image = getImage(id)) image->setVisible(visible);
}

void GuiIntroduceMineMap::setTextIntro(const std::string& key) {
    if (introLabel) introLabel->setText(localized(key).c_str());
}

void GuiIntroduceMineMap::setTextTitle(const std::string& key) {
    if (titleLabel) titleLabel->setText(localized(key).c_str());
}

void GuiIntroduceMineMap::setSecondIntro(const std::string& key) {
    if (secondIntroLabel) secondIntroLabel->setText(localized(key).c_str());
}

void GuiIntroduceMineMap::visibleBonus(const ConfigTutorialMineMap&, bool) {
    for (int id : {IMG_EXP, IMG_GOLD})
        if (Image* image = getImage(id)) image->setVisible(false);
    for (int id : {LABEL_EXP, LABEL_GOLD})
        if (LabelBM* label = getLabelBM(id)) label->setVisible(false);
}

void GuiIntroduceMineMap::setAnimation(const std::string& name, const std::string& movement) {
    // An animation is kept when its armature already has the wanted name, so consecutive steps
    // with the same one only change the movement. One without an armature counts as different and
    // is replaced.
    if (animation && (!animation->getArmature() || animation->getArmature()->getName() != name)) {
        animation->removeFromParent();
        animation = nullptr;
    }
    if (!animation && animationMgr) {
        animation = animationMgr->createGuiAnimation(name, true);
        if (animation) {
            const eng::Size v = eng::Director::getInstance()->getVisibleSize();
            // Makes the animation's events arrive in onAnimationEvent, which reveals the check
            // button.
            animation->setAnimationListener(this);
            animation->setPosition(eng::Point(v.width / 2, v.height / 2));
            surface->addChild(animation);
        }
    }
    // Reached for a kept animation as well as a new one; if creation failed the pointer is null
    // and nothing is played.
    if (animation && animationMgr) animationMgr->playA(animation, movement, -1);
}

void GuiIntroduceMineMap::initWithTutNpc(const ConfigTutorialMineMap& step) {
    // Arms the next hide, which will report the step to the world.
    bonusPending = true;
    clean();
    visibleIntroNPC(true);
    visibleBonus(step, false);
    setTextIntro(step.textIntro);
    if (introLabel) introLabel->setVisible(true);
    MineMapWorld* w = world();
    // The gift appears on the step numbered one above the world's bonus step: with a bonus step of
    // 2 it shows on step 3. placeGift has to come after setTextIntro, because it measures the
    // height of the text now in the label.
    if (w && giftImage && step.stepNumber == w->getPickaxeBonusStep() + 1) {
        placeGift();
        giftImage->setVisible(true);
    }
    show();
}

void GuiIntroduceMineMap::initWithTutMov(const ConfigTutorialMineMap& step) {
    bonusPending = true;
    // This also hides the check button, and nothing below shows it again: it returns with the
    // first event of the visible animation.
    clean();
    setTextTitle(step.titleTut);
    setSecondIntro(step.textIntro);
    setAnimation(step.animation, step.keyAnimation);
    if (Image* popup = getImage(IMG_POPUP)) popup->setVisible(true);
    for (LabelBM* label : {titleLabel, secondIntroLabel})
        if (label) label->setVisible(true);
    if (animation) animation->setVisible(true);
    visibleBonus(step, false);
    show();
}

void GuiIntroduceMineMap::initWithTutAction(const ConfigTutorialMineMap& step, eng::Point point) {
    clean();
    visibleBonus(step, false);
    // One negative coordinate is enough to fall back to the cell configured for the step.
    if (point.x < 0 || point.y < 0) point = step.posMap;
    // Aims at the middle of the cell: cell (4, 7) becomes (4.5, 7.5).
    point = point + eng::Point(0.5f, 0.5f);
    eng::Point centre = point;
    MineMap* map = mineLayer();
    if (map) {
        if (step.cmdAction == cmd::kPlaceObject || step.cmdAction == cmd::kPutAnimalIntoCoop) {
            // For these two commands the view centres on a spot away from the arrow: from (4.5,
            // 7.5) it goes to (3, 9). It must be computed before the next line, which overwrites
            // point with a location on the layer.
            centre = map->logicToLocation(eng::Point(point.x - 1.5f, point.y + 1.5f));
            point = map->logicToLocation(point);
        } else {
            point = map->logicToLocation(point);
            centre = point;
        }
        showArrowAndMoveMap(point, centre);
    }
    // Must follow showArrowAndMoveMap, which makes the arrow visible: the map still moves for this
    // command, but no arrow is left on it.
    if (step.cmdAction == cmd::kPlaceObject) invisibleArrow();
    GameWorld* farm = game ? game->world : nullptr;
    if (step.cmdAction == cmd::kDeliverOrder && step.typeIdAction == kFixedObject && farm) {
        if (step.typeModelAction != "orderTable") return;
        if (OrderTable* table = farm->getOrderTable()) table->updateOrder();
        if (auto* truck = dynamic_cast<Car*>(farm->getNpcById(NpcOrderMgr::kTruckId))) {
            // A hidden truck is shown and plays its tutorial order. One that is already visible
            // and standing still gets the arrow of the farm's tutorial instead, and one on the
            // move gets neither.
            if (!truck->isVisible()) {
                truck->setVisible(true);
                truck->playTutOrder();
            } else if (!truck->isMoving() && guiMgr && guiMgr->tutorial) {
                guiMgr->tutorial->showArrowAndMoveMap(truck->getPosition(), truck->getPosition());
            }
        }
    } else if (step.cmdAction == cmd::kDeliverOrder && step.typeIdAction == kVisitorOrder && npcOrderMgr) {
        npcOrderMgr->showNpcOrderTut();
    }
}

void GuiIntroduceMineMap::showArrowAndMoveMap(const eng::Point& point, const eng::Point& centre) {
    MineMap* map = mineLayer();
    Image* marker = getArrow();
    if (!map || !marker) return;
    map->moveViewPointToCenter(centre);
    // Raised by half its height so that the arrow stands above the point and does not cover it.
    marker->setPos(point.x, point.y + marker->getHeight() / 2);
    marker->setVisible(true);
    marker->addEffArrowVertical();
}

void GuiIntroduceMineMap::finishStep() {
    clean();
    invisibleArrow();
}

void GuiIntroduceMineMap::show() {
    // A step that begins while the screen is still open changes the contents only; the opening
    // scale and the fog are not started again.
    if (!surface || surface->isVisible()) return;
    surface->setVisible(true);
    surface->runAction(eng::Ease::backOut(eng::ScaleTo::create(0.8f, 1.0f)));
    if (fogEnabled) showFog();
}

void GuiIntroduceMineMap::hide() {
    // The opening scale from show may still be running and would go on changing the surface's
    // scale while it closes.
    if (surface) surface->stopAllActions();
    BaseGUI::hide();
    if (!bonusPending) return;
    // Cleared before the call, so a hide reached from doAddBonus cannot report the step twice, and
    // a new step started there keeps the flag it sets.
    bonusPending = false;
    if (MineMapWorld* w = world()) w->doAddBonus();
}

// Closes the screen without telling the world. bonusPending is not cleared, so a later hide still
// reports the step.
void GuiIntroduceMineMap::hideGui() {
    if (surface) surface->stopAllActions();
    BaseGUI::hide();
}

void GuiIntroduceMineMap::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CHECK) hide();
}

bool GuiIntroduceMineMap::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    Image* popup = getImage(IMG_POPUP);
    // A touch that begins on the visible popup is claimed here and does not go through
    // BaseGUI::onTouchBegan.
    if (popup && popup->getVisible() && popup->containsTouchLocation(touch)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GuiIntroduceMineMap::onAnimationEvent(int, const char* name) {
    // clean hides an animation but keeps it alive, so events can still come from a step that is
    // over; they must not bring the check button back.
    if (!animation || !animation->isVisible()) return;
    BaseButton* check = getButton(BTN_CHECK);
    if (check && !check->getVisible()) check->setVisible(true);
    // Plays the movement named in the event again, so the popup keeps moving while it waits for
    // the player.
    if (animationMgr && name) animationMgr->playA(animation, name, 10);
}

void GuiIntroduceMineMap::finishTutorial() {
    clean();
    visibleIntroNPC(true);
    setTextIntro("text_intro_tut_finish");
    // The farewell is not a step: with the flag cleared, closing it does not call doAddBonus.
    bonusPending = false;
    if (introLabel) introLabel->setVisible(true);
    show();
}

void GuiIntroduceMineMap::visibleArrow() {
    // clean hides the arrow too, so it has to run before the arrow is shown.
    clean();
    if (Image* marker = getArrow()) marker->setVisible(true);
}

void GuiIntroduceMineMap::invisibleArrow() {
    if (arrow) arrow->setVisible(false);
}
