#pragma once
// The scene-graph node: transform, children in draw order, lifecycle, schedules and actions.
// The setters the game overrides are virtual, and every engine change (actions included) goes
// through them.
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/director/Scheduler.h"

namespace eng {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    Node();
    ~Node() override;
    ENG_CREATE_FUNC(Node)
    virtual bool init() { return true; }

    // Tree. A child that already has a parent is refused with an assertion log.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Without clean-up the child keeps its actions and schedules, paused, for re-parenting.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    // A reorder counts as a new arrival among the children of the same z-order.
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In draw order: z-order, then order of arrival.
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Properties.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    virtual const Point& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Point(getPosition().x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;
    // Layers and scenes put their lower-left corner at the position; the anchor stays the pivot.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual float getScale() const;
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return scaleY_; }
    // Degrees, positive clockwise. The axis forms turn only the node's x or y axis.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotationX_; }
    void setRotationX(float degrees);
    float getRotationX() const { return rotationX_; }
    void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }
    void setSkewX(float degrees);
    float getSkewX() const { return skewX_; }
    void setSkewY(float degrees);
    float getSkewY() const { return skewY_; }
    // An invisible node is not visited: neither it nor its children draw.
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }
    // Stored only; it has no effect on draw order of its own.
    virtual void setVertexZ(float z) { vertexZ_ = z; }
    virtual float getVertexZ() const { return vertexZ_; }
    // Reorders the node inside its parent.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // A free integer slot for the game (an item key, a user id).
    void setUserTag(int value) { userTag_ = value; }
    int getUserTag() const { return userTag_; }
    bool isRunning() const { return running_; }
    // What a subtree dump shows of the node's own content (a label's text, a sprite's frame).
    virtual std::string describe() const { return ""; }

    // Transforms and conversions. World space is the running scene's space (GL points).
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, with node points measured from the anchor.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle through the node-to-parent transform.
    Rect getBoundingBox() const;

    // Lifecycle. Overrides call the base first.
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and schedule, recursively.
    virtual void cleanup();

    // Drawing hooks. visit: skips an invisible node, visits the negative-z children, draws itself,
    // then the rest; `renderer` is null when nothing is drawn. draw: the node's own content.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld) {}

    // Scheduling: made while the node is not running, schedules start paused until onEnter.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0) {
        scheduleSelector(static_cast<ScheduleSelector>(selector), interval);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleSelector(static_cast<ScheduleSelector>(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isSelectorScheduled(static_cast<ScheduleSelector>(selector));
    }
    void scheduleSelector(ScheduleSelector selector, float interval);
    void unscheduleSelector(ScheduleSelector selector);
    bool isSelectorScheduled(ScheduleSelector selector) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Actions: run (paused until the node runs), stop, find by tag.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

  protected:
    void markTransformDirty() { transformDirty_ = true; }

  private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    int tag_ = INVALID_TAG;
    int userTag_ = 0;
    std::string name_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    float vertexZ_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace eng
