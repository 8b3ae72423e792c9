#include "Gui/TouchTooltipBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TooltipGUI.h"

void TouchTooltipBehavior::placeOver(BaseButton* button) {
    if (guiMgr && guiMgr->tooltip) guiMgr->tooltip->setPosByPosOwner(TooltipGUI::pointOverButton(button));
}

void TouchTooltipBehavior::setTooltip(const std::string& item) {
    if (!guiMgr || !guiMgr->tooltip) return;
    if (isText) {
        guiMgr->tooltip->showTipWithString(text);
    } else if (isStorage) {
        guiMgr->tooltip->showStorageTooltip(item, isSlow, percent);
        follow = false;
    } else {
        guiMgr->tooltip->showMachineTooltip(item, isSlow, percent);
        follow = true;
    }
}

void TouchTooltipBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    setTooltip(button->itemId);
    placeOver(button);
}

void TouchTooltipBehavior::onTouchMoved(eng::Touch* touch, BaseButton* button) {
    if (follow) placeOver(button);
}

void TouchTooltipBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
