/*
 * Shows one tutorial step at a time on a surface whose parts are built once and then hidden or
 * shown as each step needs. Talk and demonstration steps set stepOpen, and hide() turns that flag
 * into the step's completion through the tutorial manager. Action steps leave the flag alone and
 * work on the map instead, moving the view and pointing the arrow. Each step starts with
 * initContent() and clean(), then shows its own parts, because clean() hides what the step before
 * left on show. The arrow is held here but is a child of the map layer.
 */
#include "Game/Tutorial/GUITutorial.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/Deco/OrderTable.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/ConfigTutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "engine/action/Ease.h"
#include "engine/action/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

constexpr int kFixedObject = 11;
constexpr int kVisitorOrder = 90;
const Point kArrowHome(35, 35);

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

std::string text(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

// The arrow tells the node dump whether the tutorial is over and whether it stands where the
// tutorial's own pointing put it, rather than lent to a building pointing at itself: an arrow of an
// ended tutorial on show is a fault a screenshot can show.
class TutorialArrow : public Image {
  public:
    explicit TutorialArrow(const std::string& frame) : Image(frame) {}

    void pointedAt(const Point& at) {
        pointed = true;
        spot = at;
    }
    std::string describe() const override {
        std::string out =
            tutorialMgr && !tutorialMgr->isFinishTutorial() ? "tutorial=running" : "tutorial=finished";
        // Anything that moves the arrow elsewhere makes its position differ from spot, and the
        // pointer mark drops out of the dump.
        if (pointed && getPosition() == spot) out += " pointer=tutorial";
        return out;
    }

  private:
    bool pointed = false;
    Point spot;
};

}  // namespace

GUITutorial::~GUITutorial() {}

std::string GUITutorial::animationName(const std::string& name, int market) {
    // Three demonstrations have an armature for each language: "tut_chicken" in market 2 becomes
    // "tut_chicken_id", while any other name, or an unlisted market, keeps the plain name.
    if (name != "tut_chicken" && name != "tut_machine" && name != "tut_minemap") return name;
    switch (market) {
        case 1:
        case 4:
            return name + "_eng";
        case 2:
            return name + "_id";
        case 3:
            return name + "_th";
        default:
            return name;
    }
}

// Moves the arrow to the current map layer if it hangs elsewhere or nowhere. The reference held in
// arrow keeps it alive between the removal and the new addChild.
void GUITutorial::attachArrow() {
    MapLayer* map = mapLayer();
    if (!arrow || !map || arrow->getParent() == map) return;
    if (arrow->getParent()) arrow->removeFromParentAndCleanup(false);
    map->addChild(arrow, kArrowZ);
}

void GUITutorial::initGUI() {
    if (!arrow) {
        arrow = new TutorialArrow(kArrowFrame);  // held: it outlives the map layers it is lent to
        arrow->setVisible(false);
        attachArrow();
        if (MapLayer* map = mapLayer()) arrow->setPosition(map->logicToLocation(kArrowHome));
    }
    // While stepOpen is false this hides the overlay without completing a step.
    hide();
}

void GUITutorial::initContent() {
    // Without a surface the flag stays false, so a later call can still build the content.
    if (contentInit || !surface) return;
    contentInit = true;
    const Size visible = Director::getInstance()->getVisibleSize();
    Image* guide = addImage("guiTut/imgNpcTut.png", kGuide, 0, 0);
    const float gw = guide ? guide->getWidth() : 0;
    const float gh = guide ? guide->getHeight() : 0;
    if (guide) guide->setPos(gw / 2, gh / 2);
    Image* bubble = addImage("guiOrderNPC/imageTipNPC.png", kBubble, 0, 0);
    float bx = 0;
    float by = 0;
    float bw = 0;
    float bh = 0;
    if (bubble) {
        bubble->setScale(1.15f);
        bw = bubble->getWidth() * 1.15f;
        bh = bubble->getHeight() * 1.15f;
        // The bubble overlaps the guide: with centred images its left edge lies at 0.8 of the
        // guide's width. A guide 200 wide and a bubble 300 wide give bx = 160 + 150 = 310.
        bx = gw * 0.8f + bw / 2;
        by = gh * 0.75f + bh / 2;
        bubble->setPos(bx, by);
    }
    lblIntro = addLabelBM(kIntroLabel, "text intro", FONT_LARGE, bw * 0.9f);
    if (lblIntro) {
        lblIntro->setAnchorPoint(Point(0.5f, 0.5f));
        lblIntro->setPos(bx, by + 0.6f * lblIntro->getHeight());
    }
    iconExp = addImage("guiInfo/iconExp.png", kIconExp, bx - bw * 0.25f, by - bh * 0.3f);
    iconGold = addImage("guiInfo/iconGold.png", kIconGold, bx + bw * 0.1f, by - bh * 0.3f);
    // The two bonus labels share their ids with the icons, so visibleBonus() reaches icon and
    // label with one id.
    lblExp = addLabelBM(kIconExp, "0", FONT_OUTLINE_SMALL, -1);
    if (lblExp) lblExp->setPos(bx - bw * 0.15f, by - bh * 0.3f);
    lblGold = addLabelBM(kIconGold, "0", FONT_OUTLINE_SMALL, -1);
    if (lblGold) lblGold->setPos(bx + bw * 0.2f, by - bh * 0.3f);

    background = addImage("bg_common_popup.png", kPanel, visible.width / 2, visible.height / 2);
    const float w = background ? background->getWidth() : 0;
    const float h = background ? background->getHeight() : 0;
    if (BaseButton* check = addButton(kCheck, "guiInventory/btnCheck.png")) {
        // The button sits on the panel's lower right corner, drawn 0.4 of its size inward: on a
        // view 1000 wide, with a panel of 600 and a button of 100, x is 500 + 300 - 40 = 760.
        check->setPosition(visible.width / 2 + w / 2 - 0.4f * check->image->getWidth(),
                           visible.height / 2 - h / 2 + 0.4f * check->image->getHeight());
        check->addBehavior(new BubbleBehavior());
        check->image->addEffTint();
    }
    lblTitle = LabelBM::create("title table", FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (lblTitle) {
        lblTitle->setAnchorPoint(Point(0.5f, 0.5f));
        lblTitle->setPos(visible.width / 2, visible.height / 2 + 0.4f * h);
        surface->addChild(lblTitle);
    }
    visibleIntroNPC(false);
}

// Hides the step's parts, the arrow included, so a caller that wants one of them must show it
// afterwards. It does not touch stepOpen.
void GUITutorial::clean() {
    if (!contentInit) return;
    if (background) background->setVisible(false);
    visibleIntroNPC(false);
    if (lblIntro) lblIntro->setVisible(false);
    if (lblTitle) lblTitle->setVisible(false);
    if (arrow) arrow->setVisible(false);
    if (animTut) animTut->setVisible(false);
    setVisibleBtn(kCheck, false);
}

void GUITutorial::visibleIntroNPC(bool visible) {
    for (int id : {kBubble, kGuide})
        if (Image* image = getImage(id)) image->setVisible(visible);
}

void GUITutorial::setTextIntro(const std::string& key) {
    if (lblIntro) lblIntro->setText(text(key).c_str());
}

void GUITutorial::setTextTitle(const std::string& key) {
    if (lblTitle) lblTitle->setText(text(key).c_str());
}

// An animation with the same armature is kept and played again. A different one is removed and its
// pointer cleared first, which lets the creation below run; the comparison uses the name after the
// language suffix is added.
void GUITutorial::setAnimation(const std::string& name, const std::string& movement) {
    const std::string armature = animationName(name, ConfigBuild::LANGUAGE_VERSION);
    if (animTut && animTut->getArmature() && animTut->getArmature()->getName() != armature) {
        animTut->removeFromParent();
        animTut = nullptr;
    }
    if (!animTut && animationMgr && surface) {
        animTut = animationMgr->createGuiAnimation(armature, true);
        if (animTut) {
            animTut->setAnimationListener(this);
            const Size visible = Director::getInstance()->getVisibleSize();
            animTut->setPosition(visible.width / 2, visible.height / 2);
            surface->addChild(animTut);
        }
    }
    if (animTut && animationMgr) animationMgr->playA(animTut, movement, -1);
}

void GUITutorial::onAnimationEvent(int, const char* movementName) {
    // An event from an animation that clean() has hidden is ignored, or it would bring the check
    // button back over another step.
    if (!animTut || !animTut->isVisible()) return;
    if (BaseButton* check = getButton(kCheck); check && !check->getVisible()) check->setVisible(true);
    if (movementName && animationMgr) animationMgr->playA(animTut, movementName, 10);
}

void GUITutorial::visibleBonus(const ConfigTutorial&, bool) {
    // The bonus row is built but never shown.
    for (int id : {kIconExp, kIconGold}) {
        if (Image* image = getImage(id)) image->setVisible(false);
        if (LabelBM* label = getLabelBM(id)) label->setVisible(false);
    }
}

void GUITutorial::initWithTutNpc(const ConfigTutorial& step) {
    initContent();
    // From here on, closing the overlay through hide() completes the step.
    stepOpen = true;
    clean();
    visibleIntroNPC(true);
    setTextIntro(step.text_intro);
    if (lblIntro) lblIntro->setVisible(true);
    visibleBonus(step, false);
    show();
}

void GUITutorial::initWithTutMov(const ConfigTutorial& step) {
    initContent();
    stepOpen = true;
    clean();
    setTextTitle(step.title_tut);
    // The animation must be set before the lines below: this call may replace animTut, and an
    // animation that is kept was hidden by clean() and has to be made visible again.
    setAnimation(step.animation, step.key_animation);
    if (background) background->setVisible(true);
    if (lblTitle) lblTitle->setVisible(true);
    if (animTut) animTut->setVisible(true);
    if (!animTut || !animTut->hasMovement(step.key_animation.c_str())) {
        // The check button comes with the animation's first event: without the animation or its
        // movement the step could be closed only by a tap outside the panel, which a player would
        // not find.
        eng::log("tutorial: no demonstration %s (movement \"%s\"), its check shown",
                 animationName(step.animation, ConfigBuild::LANGUAGE_VERSION).c_str(),
                 step.key_animation.c_str());
        setVisibleBtn(kCheck, true);
    }
    visibleBonus(step, false);
    show();
}

// Neither sets stepOpen nor calls show(): an action step is completed by its command's packets,
// not by closing the overlay.
void GUITutorial::initWithTutAction(const ConfigTutorial& step) {
    initContent();
    clean();
    visibleBonus(step, false);
    MapLayer* map = mapLayer();
    if (step.pos_map != Point(0, 0) && map) {
        GameWorld* w = game ? game->world : nullptr;
        const Model* target = w ? w->getModelByPosLogic(step.pos_map, false) : nullptr;
        // An object's picture stands on its footprint, whose top corner is its tile: the arrow points
        // at the footprint's middle, on the picture, not at the corner above it.
        const Point middle =
            target ? Point(target->getArea().width / 2, target->getArea().height / 2) : Point();
        // A target at (10, 20) with an area of 3 by 2 has its middle at (1.5, 1), so the arrow
        // goes to tile (11.5, 21). With no model there, the step's own tile is used.
        const Point point = map->logicToLocation(step.pos_map + middle);
        Point focus = point;
        // For these two commands the view centres beside the target while the arrow's point stays
        // on it: tile (10, 20) gives a focus of (8.5, 21.5).
        if (step.cmd_action == cmd::kPlaceObject || step.cmd_action == cmd::kPutAnimalIntoCoop)
            focus = map->logicToLocation(step.pos_map + Point(-1.5f, 1.5f));
        showArrowAndMoveMap(point, focus);
        // The call above shows the arrow as well as moving the map; for placing an object only the
        // map's move is wanted on screen.
        if (step.cmd_action == cmd::kPlaceObject) invisibleArrow();
    }
    GameWorld* world = game ? game->world : nullptr;
    if (step.cmd_action == cmd::kDeliverOrder && step.type_id_action == kFixedObject &&
        step.type_model_action == "orderTable" && world) {
        if (OrderTable* table = world->getOrderTable()) table->updateOrder();
        // The board's orders may have come before the step (they are asked for at level 4); when they
        // come after it, the order manager says so as it starts the board.
        const NpcOrderMgr::SlotMap* board = npcOrderMgr ? npcOrderMgr->getOrderMap(2) : nullptr;
        if (board && !board->empty()) eng::log("tutorial: board step with %zu orders", board->size());
        if (auto* truck = dynamic_cast<Car*>(world->getNpcById(NpcOrderMgr::kTruckId))) {
            // A hidden truck is brought out by its tutorial drive, and one standing in sight is
            // pointed at now. A truck already on the move gets neither here.
            if (!truck->isVisible()) {
                truck->setVisible(true);
                truck->playTutOrder();
            } else if (!truck->isMoving()) {
                showArrowAndMoveMap(truck->getPosition(), truck->getPosition());
            }
        }
    }
    if (step.cmd_action == cmd::kDeliverOrder && step.type_id_action == kVisitorOrder && npcOrderMgr)
        npcOrderMgr->showNpcOrderTut();
}

void GUITutorial::finishTutorial() {
    initContent();
    clean();
    visibleIntroNPC(true);
    setTextIntro("text_intro_tut_finish");
    if (lblIntro) lblIntro->setVisible(true);
    // Cleared so that closing the farewell does not complete a step.
    stepOpen = false;
    show();
}

void GUITutorial::show() {
    initContent();
    // The scaling plays only when the surface was hidden; a step that follows on a visible overlay
    // changes its parts in place.
    if (surface && !surface->isVisible()) {
        surface->setVisible(true);
        surface->runAction(Ease::backOut(ScaleTo::create(0.8f, 1.0f)));
    }
    if (hasFog()) showFog();
}

void GUITutorial::hide() {
    if (surface) surface->stopAllActions();
    BaseGUI::hide();
    if (!stepOpen) return;
    // Cleared before the call, so a second hide() cannot complete the same step again, and a step
    // opened during doAddBonus() keeps the flag it sets.
    stepOpen = false;
    if (tutorialMgr) tutorialMgr->doAddBonus();
}

// Leaves stepOpen as it is, so after a later show() the next hide() still completes the step.
void GUITutorial::hideGui() {
    if (surface) surface->stopAllActions();
    BaseGUI::hide();
}

void GUITutorial::showArrowAndMoveMap(const Point& point, const Point& focus) {
    if (MapLayer* map = mapLayer()) map->moveViewPointToCenter(focus);
    if (!arrow) return;
    attachArrow();
    // Raised by half its height so that a centred arrow has its lower edge on the point: an arrow
    // 80 high aimed at y = 300 is placed at 340.
    arrow->setPosition(point.x, point.y + arrow->getHeight() / 2);
    // The cast holds because initGUI() creates the arrow as a TutorialArrow. The spot is recorded
    // after the move, so describe() finds the two equal.
    static_cast<TutorialArrow*>(arrow.get())->pointedAt(arrow->getPosition());
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
    eng::log("tutorial: arrow at (%.0f, %.0f)", point.x, point.y);
}

void GUITutorial::visibleArrow() {
    // clean() hides the arrow too, so it must run before the arrow is shown. The arrow appears
    // wherever it was last placed.
    clean();
    if (arrow) arrow->setVisible(true);
}

void GUITutorial::invisibleArrow() {
    if (arrow) arrow->setVisible(false);
}

void GUITutorial::onButtonRelease(int id, Touch*) {
    // Goes through hide(), not hideGui(), so the check button completes the open step.
    if (id == kCheck) hide();
}

bool GUITutorial::onTouchBegan(Touch* touch, Event* event) {
    // A touch on the visible panel is claimed here and does not reach the base class. In a talk
    // the panel is hidden, so every touch goes on to it.
    if (background && background->isVisible() && background->containsTouchLocation(touch)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}
