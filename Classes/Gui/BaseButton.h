#pragma once
// The button of every screen: an Image with an id, an optional bitmap-font label, a hit test that
// can use a custom rectangle, and the behaviours it owns. The image is the scene node; the button
// itself is a plain object owned by its screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Utility/LabelBM.h"
#include "Utility/RawPointers.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace eng {
class Touch;
}
class BaseBehavior;
class BaseGUI;
class Image;
class LabelBM;

class BaseButton {
  public:
    BaseButton(int id, Image* image);
    BaseButton();
    virtual ~BaseButton();
    BaseButton(const BaseButton&) = delete;
    BaseButton& operator=(const BaseButton&) = delete;

    virtual void setEnable(bool enable);
    virtual void onTouched() {}
    virtual void onReleased() {}

    void setText(const std::string& text, FontType font);
    void setPosText(float x, float y);
    void setColorText(const eng::Color3B& colour);
    void setPosition(float x, float y);
    void replaceTexture(const std::string& frameName);
    void addIcon(Image* icon, const eng::Point& at);
    bool containsTouchLocation(eng::Touch* touch);
    void useCustomRectTouch(const eng::Rect& area);
    void useDefaultTouch() { useCustomTouchRect = false; }
    void setVisible(bool visible) { setVisible(visible, true); }
    void setVisible(bool visible, bool behaviours);
    bool getVisible();
    void setDisable() { setEnable(false); }
    bool isEnable();
    void setOnDrag(bool on) { dragEnabled = on; }
    bool isOnDrag() const { return dragEnabled; }
    // The button keeps the behaviour and deletes it with itself.
    void addBehavior(BaseBehavior* behavior);
    void removeAllBehavior();
    void removeBehavior() { removeAllBehavior(); }
    // Runs the hook on every behaviour of the live list, in order. A hook may add or remove
    // behaviours: one removed is not run afterwards, and is deleted only once the walk is over.
    void forEachBehavior(const std::function<void(BaseBehavior*)>& hook);
    BaseBehavior* getBehavior(int behaviorId);
    bool hasBehavior(int behaviorId) { return getBehavior(behaviorId) != nullptr; }
    void updatePosOfBehavior();
    void doActionBubble();
    void stopActionBubble();
    void clear() {}
    void setParent(BaseGUI* owner) { parent = owner; }

    Image* getImage() const { return image; }
    LabelBM* getLabel() const { return label; }
    int getId() const { return id; }
    std::vector<BaseBehavior*> getBehaviors() const { return rawPointers(behaviors); }

    Image* image = nullptr;
    LabelBM* label = nullptr;
    int id = 0;
    std::string itemId;
    // Values a screen writes for the bonus-order tooltip; zero until it does.
    int bonusBase = 0;
    int bonusPercent = 0;
    int bonusFlag = 0;
    std::vector<std::unique_ptr<BaseBehavior>> behaviors;
    // Behaviours removed while a walk runs, kept until it ends.
    std::vector<std::unique_ptr<BaseBehavior>> retiredBehaviors;
    int behaviorWalks = 0;
    bool touchable = true;
    bool dragEnabled = true;
    bool releaseEnabled = true;
    int touchCount = 0;
    BaseGUI* parent = nullptr;
    eng::Rect customTouchRect;
    bool useCustomTouchRect = false;
};
