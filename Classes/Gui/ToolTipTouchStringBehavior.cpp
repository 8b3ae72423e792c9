/*
 * Shows its text in the shared tooltip on press and hides that on release.
 */
#include "Gui/ToolTipTouchStringBehavior.h"

#include "Gui/TooltipGUI.h"

void ToolTipTouchStringBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    TooltipGUI* tooltip = BaseGUI::sharedTooltip();
    if (!tooltip) return;
    tooltip->showTipWithString(text);
    eng::Point p = TooltipGUI::pointOverButton(button);
    if (hasOffset) {
        // An offset sets the position directly, without the shift that keeps the tip on screen.
        tooltip->setPos(p.x + offset.x, p.y + offset.y);
    } else {
        tooltip->setPosByPosOwner(p);
    }
}

void ToolTipTouchStringBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
