/*
 * Turns raw touches on the farm map into picks, taps, holds, drags and pans. The world keeps two
 * models between calls: the focus, which a touch went down on, and the control, which is held for
 * moving. ccTouchesBegan picks a model and sets the focus, updateTime counts the press and
 * promotes the focus to control, ccTouchesMoved drags the control or pans the map, and
 * ccTouchesEnded treats a release on the focus as a tap. A hold can fire only while updateTime
 * keeps being called.
 */
#include "Game/InputHandler.h"

#include <algorithm>
#include <cmath>

#include "Context/ContextMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/AutoPlay/DogCare.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/BaseNPC.h"
#include "Game/Deco/Mine.h"
#include "Game/EventVereDaz/GiftBoxVereDaz.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Hud/GUIMain.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Model.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Tutorial/NPCIntroMap.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/MoveGUI.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Preloader.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"

InputHandler* inputHandler = nullptr;

namespace {
constexpr float kHoldSeconds = 0.25f;

GameWorld* world() {
    return GameWorld::current();
}

// While the loading screen shows, the map takes no touches.
bool loading() {
    return preloader.isVisible();
}

ContextMgr* contextMgr() {
    return guiMgr ? guiMgr->contextMgr.get() : nullptr;
}

void hideContextWindows() {
    if (ContextMgr* context = contextMgr()) context->hideAll();
}

// These two follow the finger directly: they skip the drag threshold, move inside onObjectMove and
// get the release without a new pick.
bool isAutoPlayModel(const Model* model) {
    return model && (model->getKind() == ModelKind::Ufo || model->getKind() == ModelKind::DogCare);
}

// The box's own tile or its picture.
bool hitsBox(Model* box, const eng::Point& tile, eng::Touch* touch) {
    return box && box->isVisible() && (box->getPosLogic() == tile || box->isTouched(touch));
}

bool touches(Model* model, eng::Touch* touch) {
    return model && model->isTouched(touch);
}

// Grows with the screen's scale so that a finger's jitter is no drag: at a scale of 2 the touch
// has to travel more than 80.
float dragDistance() {
    return 40 * ScreenUtils::defaultScale();
}
}  // namespace

InputHandler::InputHandler() {}

void InputHandler::onEnter() {
    eng::Layer::onEnter();
    if (eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher()) {
        dispatcher->addStandardDelegate(this, 0);
    }
}

void InputHandler::onExit() {
    if (eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher()) {
        dispatcher->removeStandardDelegate(this);
    }
    eng::Layer::onExit();
}

bool InputHandler::isTouchPress() const {
    return guiMgr && guiMgr->moveGui && guiMgr->moveGui->isPressDone();
}

void InputHandler::showMoveOverlay(bool visible) {
    if (guiMgr && guiMgr->moveGui) guiMgr->moveGui->setVisible(visible);
}

Model* InputHandler::onTouchBeganNpc(eng::Touch* touch) {
    GameWorld* w = world();
    if (!w) return nullptr;
    for (const auto& entry : w->getNpcs()) {
        if (entry.second->isTouched(touch)) return entry.second;
    }
    return nullptr;
}

// Finds objects whose picture covers the finger though they stand on another tile. It tries 25
// tiles from the highest offset down: for tile (10, 10) it starts at (14, 14), goes on with (14,
// 13) and ends at (10, 10). The first hit wins, so the order decides between overlapping pictures.
Model* InputHandler::onTouchBeganObjetOnMap(eng::Touch* touch) {
    GameWorld* w = world();
    if (!w) return nullptr;
    const eng::Point l = w->getMapLayer()->screenToLogic(Model::screenPointOf(touch));
    for (int dx = 4; dx >= 0; --dx) {
        for (int dy = 4; dy >= 0; --dy) {
            const eng::Point tile(l.x + dx, l.y + dy);
            if (Model* model = w->getModelByPosLogic(tile, false); touches(model, touch)) return model;
            if (Model* model = w->getModelByPosLogic(tile, true); touches(model, touch)) return model;
        }
    }
    Model* fixed[] = {w->getMine(), w->getDock(), w->getTrainGate()};
    for (Model* model : fixed) {
        if (touches(model, touch)) return model;
    }
    if (Model* fishing = w->onTouchBeginFishingModel(touch)) return fishing;
    // The tutorial's tip character stands on the map without a tile of its own.
    Model* tip = tutorialMgr ? tutorialMgr->npcIntroMap : nullptr;
    return tip && tip->isTouched(touch) ? tip : nullptr;
}

// The order of the tests is the priority. The held model comes first, so that a finger on it still
// finds it where other objects overlap; tile objects come last.
Model* InputHandler::getModelByTouch(eng::Touch* touch) {
    GameWorld* w = world();
    if (!w || !touch) return nullptr;
    const eng::Point l = w->getMapLayer()->screenToLogic(Model::screenPointOf(touch));
    if (Model* control = w->getCurControlModel(); touches(control, touch)) return control;
    if (Model* box = w->peekLuckyBox(); hitsBox(box, l, touch)) return box;
    if (Model* box = w->peekGiftBoxVereDaz(); hitsBox(box, l, touch)) return box;
    auto touchableOrNull = [](Model* model) { return model && model->isTouchable() ? model : nullptr; };
    // An NPC that is hit but not touchable ends the search with null; the objects behind it are
    // not tried.
    if (Model* npc = onTouchBeganNpc(touch)) return touchableOrNull(npc);
    if (Model* ufo = w->getUfos(); touches(ufo, touch)) return ufo;
    if (Model* care = w->getDogCare(); touches(care, touch)) return care;
    for (Model* pet : w->getPets()) {
        if (touches(pet, touch)) return pet;
    }
    // The tile's owner is taken without testing its picture. An absent or invisible owner leads to
    // the wider search by picture.
    Model* owner = w->getModelByPosLogic(l, false);
    if (!owner) owner = w->getModelByPosLogic(l, true);
    if (owner && owner->isVisible()) return touchableOrNull(owner);
    return touchableOrNull(onTouchBeganObjetOnMap(touch));
}

Model* InputHandler::modelForTouch(eng::Touch* touch) {
    GameWorld* w = world();
    if (!w || !touch || !w->getMapLayer()->isVisible() || loading()) return nullptr;
    return getModelByTouch(touch);
}

// Converts two opposite corners and takes the minimum and the absolute difference, because a flip
// can swap them: x values of 30 and 10 give a left edge of 10 and a width of 20. On false, area is
// not written.
bool InputHandler::touchAreaOf(const Model* model, eng::Rect& area) {
    const QELAnimation* animation = model ? model->getAnimation() : nullptr;
    if (!animation) return false;
    const eng::Rect bound = animation->getBound();
    if (bound.size.width <= 0 || bound.size.height <= 0) return false;
    const eng::Point& at = animation->getPosition();
    const eng::Point a = model->convertToWorldSpace(at + bound.origin);
    const eng::Point b = model->convertToWorldSpace(at + eng::Point(bound.getMaxX(), bound.getMaxY()));
    area = eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return true;
}

// A pending move is committed first, and only for a placed model (state not 0). The state is read
// again after cancelControl to decide on discarding. False means that nothing was held or that the
// model stays on the map; the caller then clears the control itself.
bool InputHandler::releaseControl(bool clearFocus) {
    GameWorld* w = world();
    Model* control = w->getCurControlModel();
    if (!control) return false;
    if (control->isMoving() && control->getState() != 0) w->moveModel(control->getPosLogic(), control);
    control->cancelControl();
    if (control->getState() != 0) return false;
    control->removeFromParent();
    w->setCurControlModel(nullptr);
    if (clearFocus) w->setCurForcusModel(nullptr);
    return true;
}

void InputHandler::ccTouchesBegan(eng::TouchSet* set, eng::Event* event) {
    GameWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w || !touch || !w->getMapLayer()->isVisible() || loading()) return;
    touchStart = touch->getLocation();
    if (Model* focus = w->getCurForcusModel()) {
        focus->unSelected();
        focus->onModelCancelTouch(touch);
        w->setCurForcusModel(nullptr);
        if (focus->getState() == 0) {
            // A shop object never placed leaves the map.
            focus->removeFromParent();
            // The removed object may also be the held one; the control must not keep pointing to
            // it.
            if (w->getCurControlModel() == focus) w->setCurControlModel(nullptr);
            return;
        }
    }
    holdArmed = dragged = panned = false;
    Model* model = getModelByTouch(touch);
    Model* control = w->getCurControlModel();
    if (model) {
        if (model != control) {
            newlyFocused = false;
            // A discarded model uses up the touch. A committed one does not, so the same touch
            // goes on to focus the model under it.
            if (control && releaseControl(true)) return;
            newlyFocused = true;
            w->setCurControlModel(nullptr);
            w->setCurForcusModel(model);
            hideContextWindows();
        }
        onObjectTouch(model, touch);
    } else {
        newlyFocused = false;
        if (control && releaseControl(false)) return;
        w->setCurControlModel(nullptr);
        hideContextWindows();
        ExpansionMgr::shared()->ccTouchesBegan(set, event);
    }
    // The map gets the touch even when a model was hit, since a drag with nothing held becomes a
    // pan.
    w->getMapLayer()->ccTouchesBegan(set, event);
    movingTouch = nullptr;
    // The local control still has its value from before the release above, so a touch that just
    // put an object down makes no splash.
    if (!model && !control) {
        const eng::Point l = w->getMapLayer()->screenToLogic(Model::screenPointOf(touch));
        eng::log("pos logic %f %f", l.x, l.y);
        if (w->getMapLayer()->isTouchWater(l) && effMgr) {
            effMgr->playEffWaterTouch(w->getMapLayer()->logicToLocation(l));
        }
    }
}

// Arming only starts the wait that updateTime counts; the overlay gets its model now, before it is
// shown.
void InputHandler::onObjectTouch(Model* model, eng::Touch* touch) {
    GameWorld* w = world();
    if (model->canMoveByControl()) {
        holdArmed = true;
        if (model != w->getCurControlModel() && guiMgr && guiMgr->moveGui) guiMgr->moveGui->setModel(model);
    }
    model->onModelTouch(touch);
}

void InputHandler::ccTouchesMoved(eng::TouchSet* set, eng::Event* event) {
    GameWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w || !touch || loading()) return;
    Model* focus = w->getCurForcusModel();
    if (isAutoPlayModel(focus)) {
        onObjectMove(focus, touch);
        return;
    }
    if (!dragged) {
        dragged = touchStart.distance(touch->getLocation()) > dragDistance();
        if (!dragged) return;
    }
    if (Model* control = w->getCurControlModel()) {
        onObjectMove(control, touch);
        return;
    }
    // Nothing is held, so the drag becomes a pan. Clearing the focus and newlyFocused keeps the
    // rest of the gesture from holding or selecting the object it began on.
    ExpansionMgr::shared()->ccTouchesMoved(set, event);
    panned = true;
    w->getMapLayer()->ccTouchesMoved(set, event);
    if (focus) focus->onModelCancelTouch(touch);
    w->setCurForcusModel(nullptr);
    newlyFocused = false;
    showMoveOverlay(false);
}

// For a held model this only records the touch; updateTime moves it once per call, however many
// move events arrive. The UFO and the dog move at once.
void InputHandler::onObjectMove(Model* model, eng::Touch* touch) {
    lastMovePoint = Model::screenPointOf(touch);
    movingTouch = touch;
    if (isAutoPlayModel(model)) model->onMovingModel(touch);
}

// A held model dropped where it may not stand has its move cancelled but remains held: isMoving is
// set again after cancelMove. With movingTouch null, updateTime stops dragging it.
void InputHandler::finishTouch(eng::Touch* touch) {
    GameWorld* w = world();
    Model* control = w->getCurControlModel();
    if (control && control->isMoving() && !w->canMoveModelToPos(control)) {
        w->cancelMove(control);
        control->setIsMoving(true);
        control->runTintAction();
        if (control->canRotate() && contextMgr()) {
            const eng::Point at = w->getMapLayer()->logicToScreen(control->getPosLogic());
            contextMgr()->setPosContextControl(at.x, at.y);
        }
    }
    showMoveOverlay(false);
    movingTouch = nullptr;
}

void InputHandler::ccTouchesEnded(eng::TouchSet* set, eng::Event* event) {
    GameWorld* w = world();
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (!w) return;
    if (!touch || !w->getMapLayer()->isVisible() || loading()) {
        // The touch is over all the same: the pinch layer forgets it, without a fling, so that a later
        // single finger pans instead of pinching with a finger long gone.
        if (set) w->getMapLayer()->ccTouchesCancelled(set, event);
        return;
    }
    holdArmed = false;
    holdTimer = 0;
    w->getMapLayer()->ccTouchesEnded(set, event);
    ExpansionMgr::shared()->ccTouchesEnded(set, event);
    Model* focus = w->getCurForcusModel();
    if (focus) focus->onModelCancelTouch(touch);
    if (!panned) {
        if (guiMgr && guiMgr->shop) guiMgr->shop->offShop();
        if (guiMgr && guiMgr->tableChat && guiMgr->tableChat->isShow() && guiMgr->mainHud) {
            guiMgr->mainHud->moveBtnChat();
        }
        // The UFO and the dog follow the finger: the touch ends on them wherever it went.
        Model* picked = isAutoPlayModel(focus) ? focus : getModelByTouch(touch);
        if (picked != focus && focus) {
            focus->unSelected();
            focus->onModelCancelTouch(touch);
        }
        // A tap needs the release on the same model that the touch focused; sliding off to another
        // one selects nothing.
        if (picked && picked == focus) onObjectSelected(picked, touch);
    }
    finishTouch(touch);
}

void InputHandler::ccTouchesCancelled(eng::TouchSet* set, eng::Event* event) {
    GameWorld* w = world();
    if (!w) return;
    w->getMapLayer()->ccTouchesCancelled(set, event);
    // A cancelled touch ends like a release without a tap: no hold may fire after it.
    holdArmed = false;
    holdTimer = 0;
    newlyFocused = false;
    eng::Touch* touch = set ? set->anyObject() : nullptr;
    if (Model* focus = w->getCurForcusModel(); focus && touch) focus->onModelCancelTouch(touch);
    finishTouch(touch);
}

void InputHandler::onObjectSelected(Model* model, eng::Touch* touch) {
    model->onModelSelected(touch);
    const ModelKind kind = model->getKind();
    // The context window opens only on the own farm and for a model at rest. Characters never open
    // it, and of the fixed objects only the zoo gate does. The expansion check stands last, so it
    // runs only when the other tests pass.
    const bool opens = kind != ModelKind::Character &&
                       (kind != ModelKind::Fixed || model->getTypeId() == "zoo_gate") && !model->isMoving() &&
                       !isAutoPlayModel(model) && Game::isMyFarm() &&
                       ExpansionMgr::shared()->checkSelectModelOnExpansion(model);
    if (opens && contextMgr()) contextMgr()->initWithModel(model);
    model->onModelCancelTouch(touch);
    newlyFocused = false;
}

void InputHandler::updateTime(float dt) {
    GameWorld* w = world();
    if (!w) return;
    Model* control = w->getCurControlModel();
    if (holdArmed && !control) {
        // The timer is compared before dt is added: from 0, with frames of 0.1 s, it reaches 0.3
        // in the third call, and the fourth shows the overlay and disarms. The hold itself still
        // waits for isTouchPress.
        if (holdTimer > kHoldSeconds) {
            showMoveOverlay(true);
            holdTimer = 0;
            holdArmed = false;
        } else {
            holdTimer += dt;
        }
    }
    if (control && control->isMoving() && movingTouch) control->onMovingModel(movingTouch);
    // Here control is the value read at the start of the call; once onObjectHold has set a model,
    // later frames do not hold it again.
    if (newlyFocused && !control && isTouchPress()) onObjectHold(w->getCurForcusModel());
}

// A Deco model gets the decoration window even if it can also rotate; the rotate window is for the
// other kinds.
void InputHandler::onObjectHold(Model* model) {
    GameWorld* w = world();
    w->setCurControlModel(model);
    if (model && model->canMoveByControl()) {
        if (ContextMgr* context = contextMgr()) {
            if (model->getKind() == ModelKind::Deco) {
                context->initWithDecorations(model);
            } else if (model->canRotate()) {
                context->showContextRotate(model);
            }
        }
        w->holdModel(model);
    }
    if (model) model->runTintAction();
}
