#pragma once
// A layer that tracks one node, moves its children up when the keyboard would cover that node, and
// tells a tap on its input area from a drag. Development builds only.
#ifndef NDEBUG

#include "engine/base/Rect.h"
#include "engine/label/IMEDelegate.h"
#include "engine/node/Layer.h"

class KeyboardNotificationLayer : public eng::Layer, public eng::IMEDelegate {
  public:
    KeyboardNotificationLayer();

    virtual void onClickTrackNode(bool clicked) = 0;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void keyboardWillShow(eng::IMEKeyboardNotificationInfo& info) override;

  protected:
    eng::Node* trackNode = nullptr;
    eng::Point beginPos;
    eng::Rect inputRect;
};

#endif
