/*
 * A push button that keeps a title, a colour, a label and a background for each control state and
 * reports touches as control events. The setters file values in per-state maps, and needsLayout
 * picks those of the current state, centres them and sizes the button around them. Touches go
 * through setHighlighted, which lays the button out again and runs the zoom, and then to
 * sendActionsForControlEvents. The nodes of all states are children at once, so the layout hides
 * the old pair before it shows the new one.
 */
#include "Gui/CButton.h"

#include <algorithm>
#include <cmath>

#include "Gui/CScaleSprite.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {
// Measured on each axis by itself and strictly: a drift of 40 does not count as a move, 41 does,
// and 35 across with 35 up does not.
constexpr float kMoveTolerance = 40.0f;
}

// Looks for the state's own value, then for the normal state's, then gives none. A button with
// just a normal title thus shows that title when highlighted or disabled too.
template <class Table>
typename Table::mapped_type CButton::lookup(const Table& table, State state,
                                            typename Table::mapped_type none) {
    auto it = table.find(state);
    if (it != table.end()) return it->second;
    it = table.find(StateNormal);
    return it != table.end() ? it->second : none;
}

CButton* CButton::create(const char* backgroundFrame, const char* title, FontType font) {
    LabelBM* label = LabelBM::create(title ? title : "", font, -1, TextHAlignment::Center);
    CScaleSprite* background = CScaleSprite::create(backgroundFrame ? backgroundFrame : "");
    return create(label, background);
}

// The button comes back autoreleased, so the caller has to add it to a parent or retain it. A
// failed init deletes it and gives null; the overloads below work the same way.
CButton* CButton::create(Node* titleNode, Node* backgroundNode) {
    auto* button = new CButton();
    if (!button->initWithLabelAndBackgroundSprite(titleNode, backgroundNode)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

CButton* CButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    auto* button = new CButton();
    if (!button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

CButton* CButton::create(Node* backgroundNode) {
    auto* button = new CButton();
    if (!button->initWithBackgroundSprite(backgroundNode)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

CButton* CButton::create() {
    auto* button = new CButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

CButton::~CButton() = default;

bool CButton::init() {
    // The shared init refuses null nodes, so an empty label and a bare node fill the places.
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Node::create());
}

bool CButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                  float fontSize) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, fontName, fontSize), Node::create());
}

bool CButton::initWithBackgroundSprite(Node* backgroundNode) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), backgroundNode);
}

// The common end of the init methods. The title node has to be both a LabelProtocol and a
// ColorCapable, since the layout sets its text and its colour.
bool CButton::initWithLabelAndBackgroundSprite(Node* titleNode, Node* backgroundNode) {
    if (!Control::init()) return false;
    auto* text = dynamic_cast<LabelProtocol*>(titleNode);
    auto* colour = dynamic_cast<ColorCapable*>(titleNode);
    ENG_ASSERT(titleNode && text && colour, "Label must not be nil.");
    ENG_ASSERT(backgroundNode, "Background sprite must not be nil.");
    // Tested again after the assertions, so that a build without them returns false instead of
    // using a null pointer.
    if (!titleNode || !text || !colour || !backgroundNode) return false;

    // Opens needsLayout, which does nothing until the base control is initialised.
    parentInited = true;
    touchMoved = false;
    pushed = false;
    setTouchEnabled(true);
    zoomOnTouchDown = true;
    currentTitle.clear();
    adjustBackgroundImage = true;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));

    titleLabel = titleNode;
    backgroundSprite = backgroundNode;
    // No background is filed yet, so the loops in setColor and setOpacity find nothing and the
    // given node keeps its own colour and opacity.
    setColor(Color3B(255, 255, 255));
    setOpacity(255);
    setOpacityModifyRGB(true);

    // The label's own text and colour become the normal state's values, so the layouts that follow
    // write back what the label already showed.
    std::string title = text->getString();
    setTitleForState(&title, StateNormal);
    setTitleColorForState(colour->getColor(), StateNormal);
    setTitleLabelForState(titleNode, StateNormal);
    setBackgroundSpriteForState(backgroundNode, StateNormal);
    setLabelAnchorPoint(Point(0.5f, 0.5f));
    needsLayout();
    return true;
}

// Has to run after a change of state or of a value the current state shows; the setters here call
// it themselves.
void CButton::needsLayout() {
    if (!parentInited) return;
    // The nodes of the outgoing state are hidden while titleLabel and backgroundSprite still point
    // to them; later they could stay drawn under the new ones.
    if (titleLabel) titleLabel->setVisible(false);
    if (backgroundSprite) backgroundSprite->setVisible(false);
    setLabelAnchorPoint(labelAnchorPoint);

    State state = getState();
    currentTitle = getTitleForState(state);
    currentTitleColor = getTitleColorForState(state);
    setTitleLabel(getTitleLabelForState(state));
    if (auto* text = dynamic_cast<LabelProtocol*>(titleLabel.get())) {
        // An empty title leaves the label's text as it is.
        if (!currentTitle.empty()) text->setString(currentTitle);
    }
    if (auto* colour = dynamic_cast<ColorCapable*>(titleLabel.get())) colour->setColor(currentTitleColor);
    const Size& own = getContentSize();
    // Both nodes are put on one centre before they are measured, so the union is as wide and as
    // high as the larger of them. With centred anchors, a label of 80 x 20 on a background of 120
    // x 50 gives 120 x 50.
    if (titleLabel) titleLabel->setPosition(Point(own.width / 2, own.height / 2));
    setBackgroundSprite(getBackgroundSpriteForState(state));
    if (backgroundSprite) backgroundSprite->setPosition(Point(own.width / 2, own.height / 2));

    Rect box = titleLabel ? titleLabel->getBoundingBox() : Rect();
    if (backgroundSprite) box = box.unionWithRect(backgroundSprite->getBoundingBox());
    setContentSize(box.size);
    // The size may have changed, so the centre is worked out again: (60, 25) for a button of 120 x
    // 50.
    Point centre(box.size.width / 2, box.size.height / 2);
    for (Node* node : {titleLabel, backgroundSprite}) {
        if (!node) continue;
        node->setPosition(centre);
        node->setVisible(true);
    }
}

void CButton::setHighlighted(bool highlighted, bool immediate) {
    Control::setHighlighted(highlighted);
    // A zoom still running would fight the new one over the scale, so it is stopped first, found
    // by its tag.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!zoomOnTouchDown) return;
    // Shrinks to nine tenths of the rest scale, 0.72 for a scaleRoot of 0.8. A highlight on a
    // disabled or selected button keeps scaleRoot as its target and so gets the pop below.
    float target = highlighted && isEnabled() && !isSelected() ? scaleRoot * 0.9f : scaleRoot;
    if (immediate) {
        setScale(target);
        return;
    }
    Action* zoom;
    if (target != scaleRoot) {
        zoom = ScaleTo::create(0.05f, target);
    } else {
        // The pop is relative to the rest scale: a factor of root x 1.17 would peak at root squared.
        setScale(scaleRoot);
        // With a scaleRoot of 0.8 the pop peaks at 0.936. The second step names its target
        // outright, so repeated presses do not let the scale drift.
        zoom = Sequence::create({ScaleBy::create(0.1f, 1.17f), ScaleTo::create(0.1f, scaleRoot)});
    }
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// The base call goes first, because needsLayout chooses the nodes by the state then in force.
// setSelected keeps the same order.
void CButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void CButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void CButton::setMargins(int horizontal, int vertical) {
    marginH = horizontal;
    marginV = vertical;
    needsLayout();
}

void CButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage = adjust;
    needsLayout();
}

void CButton::setLabelAnchorPoint(const Point& anchor) {
    labelAnchorPoint = anchor;
    if (titleLabel) titleLabel->setAnchorPoint(anchor);
}

// Changes which node is current and no more: replaceNode is what adds nodes as children, and the
// next layout puts the state's own label here again.
void CButton::setTitleLabel(Node* label) {
    titleLabel = label;
}

void CButton::setBackgroundSprite(Node* background) {
    backgroundSprite = background;
}

std::string CButton::getTitleForState(State state) {
    return lookup(titles, state, std::string());
}

// Null removes the state's own title, so the state shows the normal one again. A pointer to an
// empty string files an empty title instead.
void CButton::setTitleForState(const std::string* title, State state) {
    titles.erase(state);
    if (title) titles[state] = *title;
    if (getState() == state) needsLayout();
}

Color3B CButton::getTitleColorForState(State state) {
    return lookup(titleColors, state, Color3B(255, 255, 255));
}

void CButton::setTitleColorForState(const Color3B& colour, State state) {
    titleColors[state] = colour;
    if (getState() == state) needsLayout();
}

Node* CButton::getTitleLabelForState(State state) {
    return lookup(titleLabels, state, static_cast<Node*>(nullptr));
}

// Takes the state's old node off the button and files the new one, hidden until a layout shows it.
// Null just empties the place, and the state falls back to the normal node. A node that already
// has a parent is not added again, so one node can be filed under several states.
void CButton::replaceNode(std::map<State, RefPtr<Node>>& table, Node* node, State state, int zOrder) {
    auto it = table.find(state);
    if (it != table.end()) {
        it->second->removeFromParentAndCleanup(true);
        table.erase(it);
    }
    if (!node) return;
    table[state] = node;
    node->setVisible(false);
    node->setAnchorPoint(Point(0.5f, 0.5f));
    if (!node->getParent()) addChild(node, zOrder);
}

void CButton::setTitleLabelForState(Node* label, State state) {
    // Labels are added at z 1 and backgrounds at z 0, which keeps the text in front.
    replaceNode(titleLabels, label, state, 1);
    if (getState() == state) needsLayout();
}

// The new label starts at size 12, so setTitleTTFSizeForState has to come after this call, and
// again after each change of font.
void CButton::setTitleTTFForState(const std::string& fontName, State state) {
    setTitleLabelForState(LabelTTF::create(getTitleForState(state), fontName, 12), state);
}

std::string CButton::getTitleTTFForState(State state) {
    auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontName() : std::string();
}

void CButton::setTitleTTFSizeForState(float size, State state) {
    // The lookup falls back, so for a state without a label of its own this resizes the normal
    // state's label. Labels that are not LabelTTF are left alone.
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) label->setFontSize(size);
}

float CButton::getTitleTTFSizeForState(State state) {
    auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0.0f;
}

void CButton::setTitleBMFontForState(const std::string& fntFile, State state) {
    setTitleLabelForState(LabelBMFont::create(getTitleForState(state), fntFile), state);
}

std::string CButton::getTitleBMFontForState(State state) {
    auto* label = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return label ? label->getFntFile() : std::string();
}

Node* CButton::getBackgroundSpriteForState(State state) {
    return lookup(backgrounds, state, static_cast<Node*>(nullptr));
}

void CButton::setBackgroundSpriteForState(Node* background, State state) {
    replaceNode(backgrounds, background, state, 0);
    if (getState() == state) needsLayout();
}

void CButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    setBackgroundSpriteForState(Sprite::createWithSpriteFrame(frame), state);
}

// Goes to the backgrounds of all states, not just the visible one, so a change of state keeps the
// opacity. Titles are not touched, and a background filed later does not receive it.
void CButton::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    for (auto& entry : backgrounds) {
        if (auto* colour = dynamic_cast<ColorCapable*>(entry.second.get())) colour->setOpacity(opacity);
    }
}

void CButton::setColor(const Color3B& colour) {
    Control::setColor(colour);
    for (auto& entry : backgrounds) {
        if (auto* capable = dynamic_cast<ColorCapable*>(entry.second.get())) capable->setColor(colour);
    }
}

// Returning false declines the touch. The visibility of the parents is asked as well, since a
// button inside a hidden panel still counts as visible itself.
bool CButton::ccTouchBegan(Touch* touch, Event* event) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    touchMoved = false;
    touchDownAt = touch->getLocation();
    pushed = true;
    setHighlighted(true, false);
    sendActionsForControlEvents(EventTouchDown);
    return true;
}

void CButton::ccTouchMoved(Touch* touch, Event* event) {
    // The button may have been disabled or selected during the press; the highlight is then
    // dropped and no drag event goes out.
    if (!isEnabled() || !pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false, false);
        return;
    }
    if (!touchMoved) {
        Point at = touch->getLocation();
        // Once set this stays set for the rest of the press, even when the finger comes back to
        // where it started.
        touchMoved = std::fabs(at.x - touchDownAt.x) > kMoveTolerance ||
                     std::fabs(at.y - touchDownAt.y) > kMoveTolerance;
    }
    bool inside = isTouchInside(touch);
    // The highlight remembers whether the finger was inside at the last move. Sliding out gives
    // one DragExit and then DragOutside on each move; coming back gives one DragEnter and then
    // DragInside.
    if (inside && !isHighlighted()) {
        setHighlighted(true, false);
        sendActionsForControlEvents(EventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(EventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false, false);
        sendActionsForControlEvents(EventTouchDragExit);
    } else {
        sendActionsForControlEvents(EventTouchDragOutside);
    }
}

void CButton::ccTouchEnded(Touch* touch, Event* event) {
    // An end without a press, or after a cancel, sends nothing.
    if (!pushed) return;
    pushed = false;
    setHighlighted(false, false);
    // Where the finger lifts decides the event; touchMoved has no say and keeps its value for the
    // handlers.
    sendActionsForControlEvents(isTouchInside(touch) ? EventTouchUpInside : EventTouchUpOutside);
}

// Sends the cancel event without asking for pushed, and clears the flag so that a later end is
// ignored.
void CButton::ccTouchCancelled(Touch* touch, Event* event) {
    pushed = false;
    setHighlighted(false, false);
    touchMoved = false;
    sendActionsForControlEvents(EventTouchCancel);
}
