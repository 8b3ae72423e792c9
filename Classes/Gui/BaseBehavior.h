#pragma once
// A small object attached to one button that reacts to its touch phases and visibility changes.
// Every hook is empty here; the concrete behaviours override the ones they need.

namespace eng {
class Touch;
}
class BaseButton;

class BaseBehavior {
  public:
    virtual ~BaseBehavior() = default;

    virtual void onTouchBegan(eng::Touch* touch, BaseButton* button) {}
    virtual void onTouchMoved(eng::Touch* touch, BaseButton* button) {}
    virtual void onTouchEnded(eng::Touch* touch, BaseButton* button) {}
    virtual void onCanceled(BaseButton* button) {}
    virtual void setVisible(bool visible) {}
    virtual void doVisibleBehavior(bool visible, BaseButton* button) {}
    virtual void onAdd(BaseButton* button) {}
    virtual void updatePos(BaseButton* button) {}
    virtual void clear() {}

    int getId() const { return id; }
    void setId(int value) { id = value; }

  private:
    int id = 0;
};
