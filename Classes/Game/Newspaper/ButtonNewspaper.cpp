/*
 * Shows a close button that shrinks while pressed, bounces on release and hides the newspaper
 * window when its action runs.
 */
#include "Game/Newspaper/ButtonNewspaper.h"

#include "Game/Newspaper/GUINewspaper.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/Sequence.h"

using namespace eng;

// A failed init deletes the button directly, as it hasn't yet been autoreleased.
ButtonNewspaper* ButtonNewspaper::create() {
    auto* button = new ButtonNewspaper();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ButtonNewspaper::init() {
    if (!Node::init()) return false;
    CScaleSprite* picture = CScaleSprite::create("guiInventory/btnCloseInventory.png");
    if (!picture) return false;
    addChild(picture);
    const Size size(picture->getWidth(), picture->getHeight());
    setContentSize(size);
    picture->setAnchorPoint(Point(0.5f, 0.5f));
    picture->setPosition(size.width / 2, size.height / 2);
    return true;
}

// ScaleBy multiplies the current scale, so it is reset to 1 first; a press starting at 0.95 would
// otherwise end at 0.855.
void ButtonNewspaper::onFocus() {
    stopAllActions();
    setScale(1.0f);
    runAction(ScaleBy::create(0.1f, 0.9f));
    focused = true;
}

// Without a preceding onFocus nothing happens, so the bounce to 1.17 and back plays once per
// press.
void ButtonNewspaper::onUnfocus() {
    if (!focused) return;
    focused = false;
    stopAllActions();
    setScale(1.0f);
    ScaleBy* grow = ScaleBy::create(0.1f, 1.17f);
    runAction(Sequence::create(grow, grow->reverse()));
}

void ButtonNewspaper::doAction() {
    if (guiMgr && guiMgr->newspaper) guiMgr->newspaper->setVisible(false);
}
