#pragma once
// A menu entry: a normal and a pressed picture (and an optional disabled one) with a callback that
// a menu runs when the entry is released under the finger.
#include "engine/node/Node.h"

namespace eng {

class MenuItem : public Node {
  public:
    using Handler = void (Ref::*)(Ref* sender);

    template <class T>
    static MenuItem* create(Node* normal, Node* selected, T* target, void (T::*handler)(Ref*)) {
        return create(normal, selected, nullptr, static_cast<Ref*>(target), static_cast<Handler>(handler));
    }
    // The pictures become children; null pictures are allowed except the normal one.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Ref* target, Handler handler);

    virtual void selected();
    virtual void unselected();
    // Runs the callback when enabled.
    virtual void activate();
    bool isSelected() const { return selected_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The entry's rectangle in its parent's space.
    Rect rect() const;

  private:
    MenuItem();
    void showImage();

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
    Ref* target_ = nullptr;
    Handler handler_ = nullptr;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace eng
