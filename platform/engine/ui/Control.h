#pragma once
// The base of buttons and edit boxes: a colour-capable layer with states, control events sent to
// registered (target, action) pairs, and its own targeted, swallowing touch registration at its
// touch priority (default 1). Owners that forward touches switch its touch off.
#include <vector>

#include "engine/node/LayerRGBA.h"

namespace eng {

class Touch;

class Control : public LayerRGBA {
  public:
    enum State : unsigned { StateNormal = 1, StateHighlighted = 2, StateDisabled = 4, StateSelected = 8 };
    enum EventType : unsigned {
        EventTouchDown = 1,
        EventTouchDragInside = 2,
        EventTouchDragOutside = 4,
        EventTouchDragEnter = 8,
        EventTouchDragExit = 16,
        EventTouchUpInside = 32,
        EventTouchUpOutside = 64,
        EventTouchCancel = 128,
    };
    static constexpr int kDefaultTouchPriority = 1;
    using Handler = void (Ref::*)(Ref* sender, unsigned event);

    ENG_CREATE_FUNC(Control)
    bool init() override;

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return highlighted_; }
    // Normal, highlighted, disabled or selected, from the flags.
    State getState() const { return state_; }
    // Called after a state change; subclasses lay themselves out again.
    virtual void needsLayout() {}

    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, unsigned), unsigned events) {
        addTargetWithActionForControlEvents(static_cast<Ref*>(target), static_cast<Handler>(action), events);
    }
    void addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned events);
    template <class T>
    void removeTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, unsigned),
                                                unsigned events) {
        removeTargetWithActionForControlEvents(static_cast<Ref*>(target), static_cast<Handler>(action),
                                               events);
    }
    void removeTargetWithActionForControlEvents(Ref* target, Handler action, unsigned events);
    // Runs the actions registered for any of the events, each once per event, in registration order.
    virtual void sendActionsForControlEvents(unsigned events);

    // The touch in the parent's space against the bounding box.
    virtual bool isTouchInside(Touch* touch) const;
    // This node and every ancestor visible.
    bool hasVisibleParents() const;
    Point getTouchLocation(Touch* touch) const;

    void registerWithTouchDispatcher() override;

  protected:
    Control();
    void updateState();

  private:
    struct Entry {
        Ref* target;
        Handler action;
        unsigned events;
    };
    std::vector<Entry> entries_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    State state_ = StateNormal;
};

}  // namespace eng
