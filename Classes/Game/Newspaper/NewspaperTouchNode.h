#pragma once
// The tap rules shared by the newspaper's close button and cells: a touch that begins on the node
// focuses it, one that drags more than 40 points (times the default scale) stops being a tap, and one
// that ends on a focused node clicks and acts.
#include "Game/Newspaper/CTouchAction.h"

class NewspaperTouchNode : public CTouchAction {
  public:
    static constexpr float kDragLimit = 40.0f;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    bool isContainTouch(eng::Touch* touch) override;

    virtual void onFocus();
    virtual void onUnfocus();

  protected:
    // What a tap does.
    virtual void doAction() = 0;

    bool focused = false;
    eng::Point touchStart;
};
