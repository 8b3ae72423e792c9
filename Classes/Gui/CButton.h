/*
 * Declares a touch control that keeps four separate tables by control state, for title text, title
 * colour, title node and background node, beside one current value of each. The getters that take
 * a state read the tables; those without one return the current values directly. Nodes are held by
 * reference count in the tables as well as in the current members. The press is tracked in its own
 * flags, apart from the tables.
 */
#pragma once
// A button with a title and a background per control state, used as the touch target inside table
// cells. The background is centred under the title and never resized to it; a press shrinks the
// button to 0.9 of its scale root and a release pops it; a touch that travelled more than 40 points
// sets the touch-moved flag, so list screens can ignore a click that scrolled the list; a touch
// end acts only on a pushed button.
#include <map>
#include <string>

#include "Utility/LabelBM.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

namespace eng {
class SpriteFrame;
}

class CButton : public eng::Control {
  public:
    static CButton* create(const char* backgroundFrame, const char* title, FontType font);
    static CButton* create(eng::Node* titleNode, eng::Node* backgroundNode);
    static CButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static CButton* create(eng::Node* backgroundNode);
    static CButton* create();
    ~CButton() override;

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(eng::Node* titleNode, eng::Node* backgroundNode);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(eng::Node* backgroundNode);

    // The form with two arguments does the work. A subclass that changes highlighting should
    // override this one, since the form with one argument also ends here.
    virtual void setHighlighted(bool highlighted, bool immediate);
    // Calls through the Control interface carry no immediate flag, so they arrive as not
    // immediate.
    void setHighlighted(bool highlighted) override { setHighlighted(highlighted, false); }
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void needsLayout() override;

    virtual std::string getTitleForState(State state);
    virtual void setTitleForState(const std::string* title, State state);
    virtual eng::Color3B getTitleColorForState(State state);
    virtual void setTitleColorForState(const eng::Color3B& colour, State state);
    virtual eng::Node* getTitleLabelForState(State state);
    virtual void setTitleLabelForState(eng::Node* label, State state);
    virtual void setTitleTTFForState(const std::string& fontName, State state);
    virtual std::string getTitleTTFForState(State state);
    virtual void setTitleTTFSizeForState(float size, State state);
    virtual float getTitleTTFSizeForState(State state);
    virtual void setTitleBMFontForState(const std::string& fntFile, State state);
    virtual std::string getTitleBMFontForState(State state);
    virtual eng::Node* getBackgroundSpriteForState(State state);
    virtual void setBackgroundSpriteForState(eng::Node* background, State state);
    virtual void setBackgroundSpriteFrameForState(eng::SpriteFrame* frame, State state);

    // Returns a reference to the member, so a caller that needs the text after a later change or
    // after the button's end must copy it.
    virtual const std::string& getCurrentTitle() const { return currentTitle; }
    virtual eng::Color3B getCurrentTitleColor() const { return currentTitleColor; }
    // The button keeps its own reference; the caller gets a plain pointer and must retain the node
    // to use it after a replacement.
    virtual eng::Node* getTitleLabel() const { return titleLabel.get(); }
    virtual void setTitleLabel(eng::Node* label);
    virtual eng::Node* getBackgroundSprite() const { return backgroundSprite.get(); }
    virtual void setBackgroundSprite(eng::Node* background);
    virtual bool getZoomOnTouchDown() const { return zoomOnTouchDown; }
    // Stores the choice and nothing more; the button's present scale is not touched by the call.
    virtual void setZoomOnTouchDown(bool on) { zoomOnTouchDown = on; }
    // Reading does not clear the flag, so several screens can ask about the same touch.
    virtual bool getTouchMoved() const { return touchMoved; }
    virtual const eng::Point& getLabelAnchorPoint() const { return labelAnchorPoint; }
    virtual void setLabelAnchorPoint(const eng::Point& anchor);
    virtual int getVerticalMargin() const { return marginV; }
    virtual int getHorizontalOrigin() const { return marginH; }
    // Horizontal comes first, although the fields below list vertical first. Both are int, so
    // swapped arguments compile silently; the defaults correspond to (8, 2).
    virtual void setMargins(int horizontal, int vertical);

    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage; }
    // Stores the resting scale without applying it, so a caller that wants it at once must also
    // scale the button. With a root of 0.8 a press goes to 0.72.
    void setScaleRoot(float scale) { scaleRoot = scale; }
    float getScaleRoot() const { return scaleRoot; }
    bool isPushed() const { return pushed; }

    void setOpacity(uint8_t opacity) override;
    void setColor(const eng::Color3B& colour) override;

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The literal is too large for a 32-bit int and the cast wraps it to -859111423, so compare
    // tags with this constant and not with the positive number.
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001);

  private:
    // Every state table answers the normal state's entry for a state that has none.
    template <class Table>
    static typename Table::mapped_type lookup(const Table& table, State state,
                                              typename Table::mapped_type none);
    // Takes the table as a parameter because titleLabels and backgrounds have the same type; the
    // z-order differs by caller.
    void replaceNode(std::map<State, eng::RefPtr<eng::Node>>& table, eng::Node* node, State state,
                     int zOrder);

    std::string currentTitle;
    eng::Color3B currentTitleColor{255, 255, 255};
    bool adjustBackgroundImage = true;
    // Counted separately from the table entry, so replacing an entry does not free a node that is
    // still the current one.
    eng::RefPtr<eng::Node> titleLabel;
    eng::RefPtr<eng::Node> backgroundSprite;
    bool zoomOnTouchDown = true;
    bool touchMoved = false;
    eng::Point labelAnchorPoint{0.5f, 0.5f};
    bool pushed = false;
    bool parentInited = false;
    eng::Point touchDownAt;
    float scaleRoot = 1.0f;
    // Each table falls back on its own: with a normal title and a colour for the disabled state
    // only, the disabled state reads the normal title and its own colour.
    std::map<State, std::string> titles;
    std::map<State, eng::Color3B> titleColors;
    std::map<State, eng::RefPtr<eng::Node>> titleLabels;
    std::map<State, eng::RefPtr<eng::Node>> backgrounds;
    int marginV = 2;
    int marginH = 8;
};
