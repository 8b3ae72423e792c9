#pragma once
// The base of every screen. A screen is not a scene node: it owns a RenderingSurface on one of the
// root scene's layers, files its labels, images and buttons under small ids, routes each touch to
// the first button under the finger (running that button's behaviours) or to its own handlers,
// pops in and out, and a fogged screen darkens what lies below and closes on a tap outside.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utility/LabelBM.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Action;
class Event;
class LayerColor;
class Node;
class Touch;
class TouchSet;
}  // namespace eng
class BaseBehavior;
class BaseButton;
class GUITooltipBonusOrder;
class Image;
class RenderingSurface;
class TooltipGUI;

class BaseGUI {
  public:
    // What the toolkit asks of the game it is drawn in: the game's sound, and the two tooltip
    // screens the screen manager shares among all screens. The session wires these once at start-up
    // (Game::wireLowerLayers) so that the toolkit names no screen of the game; an unset hook plays
    // nothing and finds no tooltip.
    struct Hooks {
        // Plays a sound effect by its id in the sound table, once.
        std::function<void(const char*)> playEffect;
        // The shared tooltips, or null before the screens exist.
        std::function<TooltipGUI*()> tooltip;
        std::function<GUITooltipBonusOrder*()> tooltipBonusOrder;
    };
    static Hooks hooks;
    // Run the hooks; unset, nothing plays and no tooltip is found.
    static void playEffect(const char* id);
    static TooltipGUI* sharedTooltip();
    static GUITooltipBonusOrder* sharedTooltipBonusOrder();

    BaseGUI();
    virtual ~BaseGUI();
    BaseGUI(const BaseGUI&) = delete;
    BaseGUI& operator=(const BaseGUI&) = delete;

    virtual void reattachDelegate();
    virtual void setVisible(bool visible);
    virtual bool isVisible();
    virtual void setPos(float x, float y);
    virtual void ccTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event) {}
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event) {}
    virtual void executeTouchBehavior(BaseBehavior* behavior, eng::Touch* touch, BaseButton* button);
    virtual void executeDragBehavior(BaseBehavior* behavior, eng::Touch* touch, BaseButton* button);
    virtual void executeReleaseBehavior(BaseBehavior* behavior, eng::Touch* touch, BaseButton* button);
    virtual void executeCancelBehavior(BaseBehavior* behavior, BaseButton* button);
    virtual void executeVisibleBehavior(bool visible, BaseBehavior* behavior, BaseButton* button);
    virtual void onButtonTouched(int id, eng::Touch* touch) {}
    virtual void onButtonDrag(int id, eng::Touch* touch) {}
    virtual void onButtonRelease(int id, eng::Touch* touch) {}
    virtual void onButtonAction(int id, int count) {}
    virtual void initGUI() {}
    virtual void show();
    virtual void showWithoutAnimation();
    virtual void hide();
    virtual void onListenerHide() {}
    virtual void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) {}
    virtual void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) {}
    virtual void ccTouchCancelled(eng::Touch* touch, eng::Event* event) {}

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event);
    void ccTouchMoved(eng::Touch* touch, eng::Event* event);
    // Called by the surface as it enters and leaves the scene; entering builds the content.
    void onEnter() { initGUI(); }
    void onExit() {}

    void initWithParent(int layer, bool withFog);
    void initWithParent(eng::Node* parentNode);
    void initRenderSurface();
    void setZOrder(int z);
    void setPriority(int priority);
    eng::Point getPos();
    eng::Node* getParent();
    void runAction(eng::Action* action);

    Image* addImage(const std::string& frameName, float x, float y);
    Image* addImage(const std::string& frameName, int id, float x, float y);
    Image* addImage(Image* image, int id);
    LabelBM* addLabelBM(int id, const std::string& text, FontType font, float maxWidth);
    // The screen keeps the buttons it adds and deletes them with itself; the first button of an id is
    // the one filed under it.
    BaseButton* addButton(int id, const std::string& frameName, eng::Node* node = nullptr);
    BaseButton* addButton(int id, Image* image, eng::Node* node = nullptr);
    BaseButton* addButton(BaseButton* button, int id, eng::Node* node = nullptr);
    // Files a button that someone else owns (a list row's) under the id, in place of what was filed
    // there; null unfiles the id. Neither button is deleted.
    void addBtnInGUI(int id, BaseButton* button);
    // Files a button the screen keeps from now on, as addBtnInGUI does.
    BaseButton* keepBtnInGUI(int id, BaseButton* button);
    // Keeps a button without filing it: it takes no taps and goes with the screen.
    BaseButton* keepButton(BaseButton* button);
    BaseButton* getButton(int id);
    Image* getImage(int id);
    LabelBM* getLabelBM(int id);
    // Unfiles the id and takes its button off the screen, deleting it when the screen keeps it.
    void removeButton(int id);
    void removeImage(int id);
    void removeLabelBM(int id);
    void setVisibleBtn(int id, bool visible);

    bool hasFog() const { return fogEnabled; }
    void creatFog(eng::Node* layer);
    void showFog();
    void hideFog();

    void runTouchBehavior(eng::Touch* touch, BaseButton* button);
    void runDragBehavior(eng::Touch* touch, BaseButton* button);
    void runReleaseBehavior(eng::Touch* touch, BaseButton* button);
    void runCancelBehavior(BaseButton* button);
    void runVisibleBehavior(bool visible, BaseButton* button);

    RenderingSurface* getSurface() const { return surface.get(); }
    int getLayerIndex() const { return layerIndex; }
    eng::LayerColor* getFog() const { return fog.get(); }
    Image* getBackground() const { return background; }
    BaseButton* getPressedButton() const { return pressedButton; }
    const std::map<int, BaseButton*>& getButtons() const { return buttons; }

  protected:
    // A button can take a touch when it, its image's parent and its touchable flag all allow it.
    static bool isCandidate(BaseButton* button);
    // The button is drawn under the touch, whether it can take touches or not.
    static bool coversTouch(BaseButton* button, eng::Touch* touch);

    eng::RefPtr<RenderingSurface> surface;
    std::map<int, LabelBM*> labels;
    bool fogEnabled = false;
    bool dismissPending = false;
    Image* background = nullptr;
    // The darkening behind a fogged screen, on the screen's layer like the surface and held the same
    // way: a screen that outlives its layer still holds a live node.
    eng::RefPtr<eng::LayerColor> fog;
    std::map<int, Image*> images;
    BaseButton* pressedButton = nullptr;
    // The buttons that take taps, by id; what they point to is kept here or by a list's rows.
    std::map<int, BaseButton*> buttons;
    int layerIndex = 1;

  private:
    std::vector<std::unique_ptr<BaseButton>>::iterator findKept(const BaseButton* button);

    // Every button the screen keeps, filed or not.
    std::vector<std::unique_ptr<BaseButton>> keptButtons;
};
