#pragma once
// A full-window node that can take touches and the back key. With touch enabled it registers in
// onEnter (through the virtual registerWithTouchDispatcher) and unregisters in onExit; switching
// touch while running (un)registers at once (deferred by the dispatcher inside a dispatch).
#include "engine/node/Node.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/StandardTouchDelegate.h"
#include "engine/touch/TargetedTouchDelegate.h"

namespace eng {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
  public:
    ENG_CREATE_FUNC(Layer)
    // Sizes the layer to the window; a layer never initialised has size zero.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Default: a standard delegate at priority 0 when all at once; targeted with the layer's priority
    // and swallow flag when one by one.
    virtual void registerWithTouchDispatcher();
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // Accepted; there is no accelerometer here.
    virtual void setAccelerometerEnabled(bool enabled) {}

  protected:
    Layer();

  private:
    void unregisterTouch();
    void reregisterIfActive();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

}  // namespace eng
