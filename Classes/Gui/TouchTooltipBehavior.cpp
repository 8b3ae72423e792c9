/*
 * Shows a tooltip for the touched button's item and, for machine tooltips, places it again on
 * touch moves; setTooltip picks the kind and sets follow, which onTouchMoved then reads.
 */
#include "Gui/TouchTooltipBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/TooltipGUI.h"

void TouchTooltipBehavior::placeOver(BaseButton* button) {
    if (TooltipGUI* tooltip = BaseGUI::sharedTooltip())
        tooltip->setPosByPosOwner(TooltipGUI::pointOverButton(button));
}

void TouchTooltipBehavior::setTooltip(const std::string& item) {
    TooltipGUI* tooltip = BaseGUI::sharedTooltip();
    if (!tooltip) return;
    // Text wins over isStorage, which is true by default, and leaves follow as it was.
    if (isText) {
        tooltip->showTipWithString(text);
    } else if (isStorage) {
        tooltip->showStorageTooltip(item, isSlow, percent);
        follow = false;
    } else {
        tooltip->showMachineTooltip(item, isSlow, percent);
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
