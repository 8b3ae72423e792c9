#include "Game/EventVereDaz/GUIInfoCombo.h"

#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "engine/director/Director.h"

void GUIInfoCombo::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.41f * background->getWidth(), 0.38f * background->getHeight());
        close->addBehavior(new BubbleBehavior());
    }
    hide();
}

void GUIInfoCombo::onButtonRelease(int id, eng::Touch*) {
    if (id != BTN_CLOSE) return;
    hide();
    if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->show();
}
