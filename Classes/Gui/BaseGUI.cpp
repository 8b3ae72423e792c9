/*
 * Runs a screen: a rendering surface that holds pictures, labels and buttons, with an optional fog
 * behind it. The surface is made by initWithParent() and reports touches back here. A touch that
 * begins on a usable button makes it the pressed button, which then receives the moves and the
 * release through its behaviours and the screen's own handlers. A touch that misses the buttons
 * may instead dismiss a fogged screen when it ends. Buttons are filed by id in one map and owned
 * by a separate list, so replacing an id does not delete a button.
 */
#include "Gui/BaseGUI.h"

#include <algorithm>

#include "Gui/BaseBehavior.h"
#include "Gui/BaseButton.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipGUI.h"
#include "LayerMgr.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/node/Layer.h"
#include "engine/node/LayerColor.h"
#include "engine/touch/Touch.h"

using namespace eng;

// Shared by all screens. An empty hook is allowed: sounds are then skipped and the tooltips are
// null.
BaseGUI::Hooks BaseGUI::hooks;

void BaseGUI::playEffect(const char* id) {
    if (hooks.playEffect) hooks.playEffect(id);
}

TooltipGUI* BaseGUI::sharedTooltip() {
    return hooks.tooltip ? hooks.tooltip() : nullptr;
}

GUITooltipBonusOrder* BaseGUI::sharedTooltipBonusOrder() {
    return hooks.tooltipBonusOrder ? hooks.tooltipBonusOrder() : nullptr;
}

BaseGUI::BaseGUI() = default;

BaseGUI::~BaseGUI() {
    background = nullptr;
    pressedButton = nullptr;
    // This only drops raw pointers; the buttons themselves are deleted with keptButtons below.
    buttons.clear();
    // Before the surface is let go, so that the buttons go while their pictures are still on it.
    keptButtons.clear();
    images.clear();
    labels.clear();
    // The screen keeps its surface alive, so it can let go of it whether the scene is still there
    // (a screen destroyed early leaves the scene and the dispatcher) or already gone (program end).
    if (surface) {
        surface->addGUICallbacks(nullptr);
        if (surface->getParent()) surface->removeFromParentAndCleanup(true);
        surface = nullptr;
    }
    // The fog likewise: taken off its layer while the layer is there, let go of either way.
    if (fog) {
        if (fog->getParent()) fog->removeFromParentAndCleanup(true);
        fog = nullptr;
    }
}

// The fog enters the layer before the surface, both at z-order 0, so swapping the two steps would
// change their order in the layer. If the layer is not found, the surface is still created but has
// no parent and there is no fog.
void BaseGUI::initWithParent(int layer, bool withFog) {
    fogEnabled = withFog;
    layerIndex = layer;
    Node* layerNode = layerMgr ? layerMgr->getLayerByIndex(layer) : nullptr;
    if (withFog && layerNode) creatFog(layerNode);
    initWithParent(layerNode);
}

void BaseGUI::initWithParent(Node* parentNode) {
    initRenderSurface();
    if (parentNode && surface) parentNode->addChild(surface, 0);
}

// Does nothing when a surface exists, so calling initWithParent() again does not replace it or
// lose its children.
void BaseGUI::initRenderSurface() {
    if (surface) return;
    surface = RenderingSurface::create();
    if (!surface) return;
    surface->addGUICallbacks(this);
}

void BaseGUI::setZOrder(int z) {
    if (surface) surface->setZOrder(z);
}

void BaseGUI::setPriority(int priority) {
    if (surface) surface->setTouchPriority(priority);
}

void BaseGUI::setPos(float x, float y) {
    if (surface) surface->setPosition(Point(x, y));
}

Point BaseGUI::getPos() {
    return surface ? surface->getPosition() : Point();
}

Node* BaseGUI::getParent() {
    return surface ? surface->getParent() : nullptr;
}

void BaseGUI::runAction(Action* action) {
    if (!surface) return;
    // Stops everything running on the surface, including the scale-up begun by show(), so a new
    // action started during it takes over at the scale reached.
    surface->stopAllActions();
    surface->runAction(action);
}

void BaseGUI::reattachDelegate() {
    if (surface) surface->reattachDelegate();
}

Image* BaseGUI::addImage(const std::string& frameName, float x, float y) {
    auto* image = new Image(frameName);
    if (surface) surface->addChild(image);
    image->setPos(x, y);
    return image;
}

Image* BaseGUI::addImage(const std::string& frameName, int id, float x, float y) {
    Image* image = addImage(frameName, x, y);
    // emplace() does not overwrite: if the id is taken, getImage() goes on returning the earlier
    // image, though the new one is on the surface.
    images.emplace(id, image);
    return image;
}

Image* BaseGUI::addImage(Image* image, int id) {
    if (!image) return nullptr;
    if (surface) surface->addChild(image);
    images.emplace(id, image);
    return image;
}

LabelBM* BaseGUI::addLabelBM(int id, const std::string& text, FontType font, float maxWidth) {
    LabelBM* label = LabelBM::create(text.c_str(), font, maxWidth, eng::TextHAlignment::Center);
    if (!label) return nullptr;
    if (surface) surface->addChild(label);
    labels.emplace(id, label);
    return label;
}

BaseButton* BaseGUI::addButton(int id, const std::string& frameName, Node* node) {
    return addButton(id, new Image(frameName), node);
}

BaseButton* BaseGUI::addButton(int id, Image* image, Node* node) {
    auto* button = new BaseButton(id, image);
    return addButton(button, id, node);
}

// Takes ownership of the button. The picture goes under the given node, or under the surface when
// none is given, so a button inside a scrolling or nested node moves with that node.
BaseButton* BaseGUI::addButton(BaseButton* button, int id, Node* node) {
    if (!button) return nullptr;
    button->id = id;
    // The first button filed under an id keeps it. A later one is not filed, but the screen keeps it
    // all the same, so it goes with the screen instead of leaking.
    keepButton(button);
    buttons.emplace(id, button);
    Node* holder = node ? node : surface;
    // A button made with its own picture (a subclass's) is marked here.
    if (button->image) button->image->markButton();
    if (button->image && holder) holder->addChild(button->image);
    return button;
}

// Unlike addButton(), the newest button wins the id, and a null button just frees it. Ownership is
// not taken and the picture is not placed; the caller sees to both.
void BaseGUI::addBtnInGUI(int id, BaseButton* button) {
    buttons.erase(id);
    if (button) buttons[id] = button;
}

// The same replacement, with the screen also becoming the owner. The button that held the id
// before is not deleted here.
BaseButton* BaseGUI::keepBtnInGUI(int id, BaseButton* button) {
    keepButton(button);
    addBtnInGUI(id, button);
    return button;
}

BaseButton* BaseGUI::keepButton(BaseButton* button) {
    if (!button) return nullptr;
    // A button may be handed over twice, for instance to be filed under a second id. A second
    // unique_ptr to it would delete it twice, hence the search.
    if (findKept(button) == keptButtons.end()) keptButtons.emplace_back(button);
    return button;
}

std::vector<std::unique_ptr<BaseButton>>::iterator BaseGUI::findKept(const BaseButton* button) {
    return std::find_if(keptButtons.begin(), keptButtons.end(),
                        [button](const std::unique_ptr<BaseButton>& kept) { return kept.get() == button; });
}

BaseButton* BaseGUI::getButton(int id) {
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second;
}

Image* BaseGUI::getImage(int id) {
    auto it = images.find(id);
    return it == images.end() ? nullptr : it->second;
}

LabelBM* BaseGUI::getLabelBM(int id) {
    auto it = labels.find(id);
    return it == labels.end() ? nullptr : it->second;
}

// The button is unfiled and forgotten as the pressed one before its behaviours are cleared, so
// lookups made from there no longer find it. Its picture leaves the scene next, and deletion comes
// last because the steps before still use the button. One that was filed without being kept is not
// deleted here; its owner does that.
void BaseGUI::removeButton(int id) {
    auto it = buttons.find(id);
    if (it == buttons.end()) return;
    BaseButton* button = it->second;
    buttons.erase(it);
    if (pressedButton == button) pressedButton = nullptr;
    button->removeBehavior();
    if (button->image) button->image->removeFromParentAndCleanup(true);
    auto kept = findKept(button);
    if (kept != keptButtons.end()) keptButtons.erase(kept);
}

void BaseGUI::removeImage(int id) {
    auto it = images.find(id);
    if (it == images.end()) return;
    it->second->clear();
    images.erase(it);
}

void BaseGUI::removeLabelBM(int id) {
    auto it = labels.find(id);
    if (it == labels.end()) return;
    it->second->removeFromParentAndCleanup(true);
    labels.erase(it);
}

void BaseGUI::setVisibleBtn(int id, bool visible) {
    if (BaseButton* button = getButton(id)) button->setVisible(visible);
}

bool BaseGUI::isVisible() {
    return surface && surface->isVisible();
}

// An open screen is left alone, so repeated calls do not restart the animation. The growth starts
// from the current scale, which hide() leaves at 0.
void BaseGUI::show() {
    if (!surface || surface->isVisible()) return;
    surface->setVisible(true);
    surface->runAction(Ease::backOut(ScaleTo::create(0.46f, 1.0f)));
    if (fogEnabled) showFog();
}

void BaseGUI::showWithoutAnimation() {
    if (!surface || surface->isVisible()) return;
    surface->setVisible(true);
    surface->setScale(1.0f);
    if (fogEnabled) showFog();
}

// Scale 0 is the starting point for the next show(). The filed buttons' behaviours are told as
// well, but onListenerHide() is not called: setVisible(false) and the dismissing tap do that
// themselves.
void BaseGUI::hide() {
    if (!surface) return;
    surface->setVisible(false);
    surface->setScale(0.0f);
    if (fogEnabled) hideFog();
    for (auto& entry : buttons) runVisibleBehavior(false, entry.second);
}

void BaseGUI::setVisible(bool visible) {
    if (visible) {
        show();
        return;
    }
    hide();
    onListenerHide();
}

// An earlier fog is taken off its layer first, so a second call does not stack two. The new one
// stays hidden until showFog().
void BaseGUI::creatFog(Node* layer) {
    if (fog && fog->getParent()) fog->removeFromParentAndCleanup(true);
    fog = LayerColor::create(Color4B(0, 0, 0, 100));
    if (!fog) return;
    layer->addChild(fog, 0);
    fog->setVisible(false);
}

void BaseGUI::showFog() {
    if (!fog) return;
    fog->setVisible(true);
    fog->setOpacity(50);
    // A fade left from an earlier showing is stopped first, so that two fades do not work on the
    // opacity together. The fog then goes from 50 to 178 in half a second.
    fog->stopAllActions();
    fog->runAction(FadeTo::create(0.5f, 178));
}

void BaseGUI::hideFog() {
    if (fog) fog->setVisible(false);
}

// getVisible() is false for a button without a picture, so the picture can be used on the next
// line. Only the direct parent is checked for visibility here; coversTouch() checks the whole
// chain.
bool BaseGUI::isCandidate(BaseButton* button) {
    if (!button->getVisible() || !button->touchable) return false;
    Node* holder = button->image->getParent();
    return holder && holder->isVisible();
}

// The first usable button under the touch, in the map's order, takes it, and the search ends
// there. Where buttons overlap, that order decides and not the drawing order.
bool BaseGUI::ccTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    onTouchFirstBegan(touch, event);
    for (auto& entry : buttons) {
        BaseButton* button = entry.second;
        if (!isCandidate(button) || !button->containsTouchLocation(touch)) continue;
        // Another button can still be marked as pressed if its touch has not ended, for example
        // with a second finger. It is cancelled so that its behaviours do not wait for a release
        // that goes elsewhere.
        if (pressedButton && pressedButton != button) runCancelBehavior(pressedButton);
        pressedButton = button;
        runTouchBehavior(touch, button);
        button->onTouched();
        onButtonTouched(button->id, touch);
        return true;
    }
    // Reached only when no usable button was hit. The screen's own handler comes before the check
    // for covering buttons, so it can claim the touch first.
    if (onTouchBegan(touch, event)) return true;
    // A greyed button takes no tap, yet it still covers what lies behind it: the tap stops here.
    for (auto& entry : buttons)
        if (coversTouch(entry.second, touch)) return true;
    return false;
}

// Leaves out the touchable flag on purpose of the caller, which wants disabled buttons too. A
// button in a hidden or detached branch covers nothing, even if its own picture is marked visible.
bool BaseGUI::coversTouch(BaseButton* button, Touch* touch) {
    if (!button->getVisible()) return false;
    // Drawn only while every node above it is shown and in the running scene.
    for (Node* node = button->image->getParent(); node; node = node->getParent())
        if (!node->isVisible() || !node->isRunning()) return false;
    return button->containsTouchLocation(touch);
}

// Decides whether the end of this touch may close the screen: only a fogged one can be dismissed
// this way. Returning true for the fog claims the touch even outside the background.
bool BaseGUI::onTouchBegan(Touch* touch, Event* event) {
    dismissPending = fogEnabled;
    if (background && background->containsTouchLocation(touch)) return true;
    return fogEnabled;
}

void BaseGUI::ccTouchMoved(Touch* touch, Event* event) {
    onTouchMoved(touch, event);
    // There is no hit test, so the pressed button goes on receiving the drag after the finger has
    // left it.
    if (pressedButton && pressedButton->dragEnabled) {
        BaseButton* button = pressedButton;
        runDragBehavior(touch, button);
        onButtonDrag(button->id, touch);
    }
}

// The release also goes to the pressed button wherever the finger is lifted. With releaseEnabled
// off, the behaviours and onReleased() still run and only the screen's onButtonRelease() is left
// out.
void BaseGUI::ccTouchEnded(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
    if (BaseButton* button = pressedButton) {
        runReleaseBehavior(touch, button);
        button->onReleased();
        if (button->releaseEnabled) onButtonRelease(button->id, touch);
    }
    if (TooltipGUI* tooltip = sharedTooltip()) tooltip->hide();
    if (GUITooltipBonusOrder* bonus = sharedTooltipBonusOrder()) bonus->hide();
    pressedButton = nullptr;
    if (!dismissPending) return;
    dismissPending = false;
    // A tap that ends on the visible background keeps the screen open. On a fogged screen, a touch
    // that starts off the buttons and ends outside the background goes on to hide() and then
    // onListenerHide().
    if (background && background->containsTouchLocation(touch) && background->isVisible()) return;
    if (surface && surface->isVisible()) {
        hide();
        onListenerHide();
    } else if (fogEnabled) {
        // The surface was already hidden by the time the touch ended, so only the fog is left to
        // take down and no listener is called.
        hideFog();
    }
}

void BaseGUI::runTouchBehavior(Touch* touch, BaseButton* button) {
    // A hook may add or remove behaviours: the button walks its live list.
    button->forEachBehavior([&](BaseBehavior* behavior) { executeTouchBehavior(behavior, touch, button); });
}

void BaseGUI::runDragBehavior(Touch* touch, BaseButton* button) {
    button->forEachBehavior([&](BaseBehavior* behavior) { executeDragBehavior(behavior, touch, button); });
}

void BaseGUI::runReleaseBehavior(Touch* touch, BaseButton* button) {
    button->forEachBehavior([&](BaseBehavior* behavior) { executeReleaseBehavior(behavior, touch, button); });
}

// Used when another button takes over the press; the old button gets onCanceled() in place of
// onTouchEnded().
void BaseGUI::runCancelBehavior(BaseButton* button) {
    button->forEachBehavior([&](BaseBehavior* behavior) { executeCancelBehavior(behavior, button); });
}

void BaseGUI::runVisibleBehavior(bool visible, BaseButton* button) {
    if (!button) return;
    button->forEachBehavior(
        [&](BaseBehavior* behavior) { executeVisibleBehavior(visible, behavior, button); });
}

// The execute methods each pair one touch phase with one behaviour hook, while the run methods
// above do the walking.
void BaseGUI::executeTouchBehavior(BaseBehavior* behavior, Touch* touch, BaseButton* button) {
    behavior->onTouchBegan(touch, button);
}

void BaseGUI::executeDragBehavior(BaseBehavior* behavior, Touch* touch, BaseButton* button) {
    behavior->onTouchMoved(touch, button);
}

void BaseGUI::executeReleaseBehavior(BaseBehavior* behavior, Touch* touch, BaseButton* button) {
    behavior->onTouchEnded(touch, button);
}

void BaseGUI::executeCancelBehavior(BaseBehavior* behavior, BaseButton* button) {
    behavior->onCanceled(button);
}

// Calls doVisibleBehavior(), a different hook from the setVisible() that the button uses when it
// is itself shown, hidden or enabled. A behaviour that must react to both has to override both.
void BaseGUI::executeVisibleBehavior(bool visible, BaseBehavior* behavior, BaseButton* button) {
    behavior->doVisibleBehavior(visible, button);
}
