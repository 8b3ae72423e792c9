/*
 * Fills the shared tooltip for the pressed button's item, then places it; without a manager or
 * tooltip the filling is skipped.
 */
#include "Gui/ToolTipFoodVereDazBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TooltipGUI.h"

void ToolTipFoodVereDazBehavior::setTooltipVereDaz(const std::string& item) {
    if (guiMgr && guiMgr->tooltip) guiMgr->tooltip->showFoodVereDazTolltip(item);
    follow = false;
}

void ToolTipFoodVereDazBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    setTooltipVereDaz(button->itemId);
    placeOver(button);
}
