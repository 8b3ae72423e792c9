#pragma once
// A window of viewSize onto a container that moves under it. The content offset is the container's
// position; set from code it is taken as given, a drag ends with it brought back into
// [minContainerOffset, maxContainerOffset] at once. Children are clipped to the view with the
// scissor. Touches come from its own registration (targeted, not swallowing, priority 0) or from an
// owner calling the handlers with the view's own touch switched off.
#include "engine/node/Layer.h"

namespace eng {

class ScrollView;
class Touch;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the offset: drags, the setter, reloads.
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Zooming is not offered; never sent.
    virtual void scrollViewDidZoom(ScrollView* view) {}
    virtual void scrollUpdateDelegate(ScrollView* view) {}
};

class ScrollView : public Layer {
  public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    ENG_CREATE_FUNC(ScrollView)
    // A null container gets an empty node.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }

    // Only the unanimated form moves; the animated form is taken the same way.
    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return Point(); }
    bool isDragging() const { return touch_ != nullptr && moved_; }
    bool isTouchMoved() const { return moved_; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void registerWithTouchDispatcher() override;

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

  protected:
    ScrollView();
    // The view rectangle in world points.
    Rect viewRectInWorld() const;
    // Hook for the table view: the offset changed.
    virtual void offsetChanged();
    void clampOffset();

    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true;
    Touch* touch_ = nullptr;  // the claimed touch, compared by identity
    Point lastPoint_;
    bool moved_ = false;
};

}  // namespace eng
