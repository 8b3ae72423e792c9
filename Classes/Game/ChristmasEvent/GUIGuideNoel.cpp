/*
 * Builds a popup once, hidden, and fills a vertical scroll view with numbered guide pictures.
 * initGUI sets the background first, because creatScroll and addImageGuide take all their measures
 * from its size, and addImageGuide needs the container that creatScroll stores. After that the
 * class only passes touches on to the scroll view and hides the popup on the close button.
 */
#include "Game/ChristmasEvent/GUIGuideNoel.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

void GUIGuideNoel::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    addImage("bg/bg_view_popup.png", 2, 0, -0.1f * h);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    creatScroll();
    addImageGuide();
    if (LabelBM* title =
            addLabelBM(1, CCLocalizedString("text_text__detail_guide_noel", ""), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.33f * h);
    hide();
}

// Returns early when a scroll view exists, so a second call adds no second one. If creation fails,
// scroll and container stay null, and the other methods here test for that before using them.
void GUIGuideNoel::creatScroll() {
    if (scroll) return;
    const float w = background->getWidth();
    const float h = background->getHeight();
    scroll = eng::ScrollView::create(eng::Size(0.95f * w, 0.7f * h));
    if (!scroll) return;
    scroll->setDirection(eng::ScrollView::Direction::Vertical);
    scroll->setPosition(eng::Point(-0.5f * w, -0.44f * h));
    // The view's own touch handling is off; the onTouch methods below hand it each touch instead.
    scroll->setTouchEnabled(false);
    scroll->setDelegate(this);
    container = scroll->getContainer();
    surface->addChild(scroll);
}

void GUIGuideNoel::addImageGuide() {
    if (!scroll || !container) return;
    const float w = background->getWidth();
    const float h = background->getHeight();
    float y = 0.6f * h;
    float depth = 0;
    for (int i = 1; i <= kPictures; ++i) {
        auto* picture = new Image("event_noel/guide_noel_" + std::to_string(i) + ".png");
        // With the anchor at the top middle, y is a picture's top edge and the stack grows
        // downwards. For pictures 100 high, tops lie 125 apart, which leaves gaps of 25, and depth
        // grows by 120 each.
        picture->setAnchorPointImage(eng::Point(0.5f, 1));
        picture->setPos(0.5f * w, y);
        container->addChild(picture);
        y -= 1.25f * picture->getHeight();
        depth += 1.2f * picture->getHeight();
    }
    container->setContentSize(eng::Size(w, depth));
    scroll->setContainer(container);
    scroll->setContentSize(container->getContentSize());
    scroll->setContentOffset(eng::Point(0, 0), false);
}

// The scroll view gets the first claim on a touch; only one it refuses reaches BaseGUI.
bool GUIGuideNoel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (scroll && scroll->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIGuideNoel::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (scroll) scroll->ccTouchMoved(touch, event);
}

void GUIGuideNoel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (scroll) scroll->ccTouchEnded(touch, event);
}

void GUIGuideNoel::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) hide();
}
