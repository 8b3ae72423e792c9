#pragma once
// The farm map's touch handler on screen layer 2: a standard (multi-touch, not swallowing) delegate of
// priority 0 that gets only the touches no screen took. It picks the map object under the finger, taps
// select it, a press of 0.25 s plus the move overlay's animation holds a movable object, a drag moves
// the held object tile by tile and the next touch elsewhere commits it; every other touch pans and
// zooms the map.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/node/Layer.h"

class Model;

// Map touch logic without state of its own.
struct InputLogic {};

class InputHandler : public eng::Layer {
  public:
    ENG_CREATE_FUNC(InputHandler)
    InputHandler();

    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

    // Hold timer and drag of the held model, every frame.
    void updateTime(float dt);

    Model* getModelByTouch(eng::Touch* touch);
    // The model a touch would act on; null when the map would not take it (hidden, loading).
    Model* modelForTouch(eng::Touch* touch);
    // Where that pick finds a model drawn by its animation, in world space: the animation's bound
    // (Model::isTouched), which no content size shows. False for one drawn by its pictures.
    static bool touchAreaOf(const Model* model, eng::Rect& area);
    Model* onTouchBeganNpc(eng::Touch* touch);
    Model* onTouchBeganObjetOnMap(eng::Touch* touch);
    void onObjectTouch(Model* model, eng::Touch* touch);
    void onObjectMove(Model* model, eng::Touch* touch);
    void onObjectSelected(Model* model, eng::Touch* touch);
    void onObjectHold(Model* model);
    bool isTouchPress() const;

    bool isHoldArmed() const { return holdArmed; }
    // Lets the touched object keep the current touch from holding it (a finger on an animal in a coop).
    void disarmHold() { holdArmed = false; }
    bool isDragging() const { return dragged; }
    eng::Touch* getMovingTouch() const { return movingTouch; }
    // Where the current touch went down (GL location).
    const eng::Point& getTouchStart() const { return touchStart; }

  private:
    // Commits or discards the held model when a touch goes down elsewhere; true when it was discarded.
    bool releaseControl(bool clearFocus);
    // The end of a touch without its tap: hold disarmed, the held model back where it may stand.
    void finishTouch(eng::Touch* touch);
    void showMoveOverlay(bool visible);

    bool dragged = false;
    bool panned = false;
    float holdTimer = 0;
    eng::Point touchStart;
    bool newlyFocused = false;
    bool holdArmed = false;
    eng::Point lastMovePoint;
    eng::Touch* movingTouch = nullptr;
    [[maybe_unused]] InputLogic logic;
};

extern InputHandler* inputHandler;
