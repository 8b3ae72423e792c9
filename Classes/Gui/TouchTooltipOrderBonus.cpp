/*
 * Passes the three bonus values stored on a button to the shared bonus tooltip when a touch
 * begins; without that tooltip nothing is shown, and no position is set here.
 */
#include "Gui/TouchTooltipOrderBonus.h"

#include "Gui/BaseButton.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/TooltipGUI.h"

void TouchTooltipOrderBonus::setTooltip(int base, int percent, int flag) {
    if (GUITooltipBonusOrder* tooltip = BaseGUI::sharedTooltipBonusOrder())
        tooltip->showBonusOrderTooltip(base, percent, flag);
}

void TouchTooltipOrderBonus::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    setTooltip(button->bonusBase, button->bonusPercent, button->bonusFlag);
}

void TouchTooltipOrderBonus::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
