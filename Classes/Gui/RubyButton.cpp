/*
 * Builds the two widgets from fixed pictures and hands them back as plain pointers. The button
 * belongs to the screen's id table, while the tick is a bare child of its surface.
 */
#include "Gui/RubyButton.h"

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/LabelBM.h"

namespace {
const char* const kRubyButton = "payment_gem/btn_add_item_gem_2.png";
const char* const kTick = "guiOrderTable/checkOrderOk.png";
}  // namespace

RubyButton addRubyButton(BaseGUI& screen, int id, float x, float y) {
    RubyButton made;
    made.button = screen.addButton(id, kRubyButton);
    made.button->addBehavior(new BubbleBehavior());
    made.button->addBehavior(new DoubleTouchBehavior());
    made.button->setPosition(x, y);
    Image* image = made.button->image;
    const float bw = image->getWidth(), bh = image->getHeight();
    // Placed as a share of the button picture, so it follows a change of artwork size.
    auto* icon = new Image(image, "payment_gem/icon_gem_small.png", 0.2f * bw, -0.25f * bh);
    made.price = LabelBM::create("1", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    // Price stays null if the label cannot be made, so callers must check it.
    if (made.price) {
        // Anchored at its right edge, a longer price grows leftwards, away from the icon.
        made.price->setAnchorPoint(eng::Point(1.0f, 0.5f));
        made.price->setPos(icon->getPositionX() - 0.7f * icon->getWidth(), icon->getPositionY());
        image->addChild(made.price, 1);
    }
    return made;
}

CScaleSprite* addStockTick(BaseGUI& screen, float x, float y) {
    CScaleSprite* tick = CScaleSprite::create(kTick);
    if (!tick) return nullptr;
    tick->setPosition(x, y);
    screen.getSurface()->addChild(tick);
    return tick;
}
