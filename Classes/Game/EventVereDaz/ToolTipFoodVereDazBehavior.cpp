/*
 * Fills the tooltip with the food's id and the manager's current food weight, increase percent and
 * combo, read anew at each touch. Turning follow off comes before placeOver puts the tooltip at
 * the button.
 */
#include "Game/EventVereDaz/ToolTipFoodVereDazBehavior.h"

#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TooltipGUI.h"

void ToolTipFoodVereDazBehavior::setTooltipVereDaz(const std::string& item) {
    if (guiMgr && guiMgr->tooltip) {
        VereDazManager* event = VereDazManager::share();
        guiMgr->tooltip->showFoodVereDazTolltip(item, event->getFoodWeight(), event->getIncreasePercent(),
                                                event->getCombo());
    }
    follow = false;
}

void ToolTipFoodVereDazBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    setTooltipVereDaz(button->itemId);
    placeOver(button);
}
