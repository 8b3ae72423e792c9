/*
 * Shows a fixed text over a disabled button from touch start to touch end; an enabled button or a
 * missing shared tooltip shows nothing.
 */
#include "Gui/TooltipWithString.h"

#include "Gui/BaseButton.h"
#include "Gui/TooltipGUI.h"

void TooltipWithString::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (button->isEnable()) return;
    TooltipGUI* tooltip = BaseGUI::sharedTooltip();
    if (!tooltip) return;
    tooltip->showTipWithString(text);
    tooltip->setPosByPosOwner(TooltipGUI::pointOverButton(button));
}

void TooltipWithString::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
