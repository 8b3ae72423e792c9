/*
 * Places the screen, its background, close button and title, and records the background's size in
 * frameWidth and frameHeight. Derived screens lay out their own content as fractions of that size,
 * so they call buildFrame() first.
 */
#include "Game/AutoPlay/GUIAutoPlayBase.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

void GUIAutoPlayBase::buildFrame(const char* titleKey, bool serviceScreen) {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // With a visible width of 1000 and origin 0, a service screen is centred at x 540 and the
    // popup at 500.
    setPos(origin.x + (serviceScreen ? 0.54f : 0.5f) * visible.width, origin.y + 0.5f * visible.height);
    background = addImage("bg_common_popup.png", 0, 0);
    frameWidth = background->getWidth();
    frameHeight = background->getHeight();
    BaseButton* close = addButton(kClose, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.45f * frameWidth, 0.36f * frameHeight);
    close->addBehavior(new BubbleBehavior());
    titleLabel = addLabelBM(1, CCLocalizedString(titleKey, ""), FONT_OUTLINE_LARGE, -1);
    if (titleLabel) {
        titleLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.37f * frameHeight);
    }
}
