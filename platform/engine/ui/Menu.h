#pragma once
// A layer of menu entries that takes touches itself (targeted, swallowing) and runs an entry's
// callback when the finger is released on the entry it went down on.
#include "engine/node/Layer.h"

namespace eng {

class MenuItem;

class Menu : public Layer {
  public:
    static constexpr int kTouchPriority = -128;

    ENG_CREATE_FUNC(Menu)
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    void registerWithTouchDispatcher() override;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

  private:
    MenuItem* itemAt(Touch* touch) const;

    MenuItem* pressed_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
