/*
 * Shows the unlock level of a locked button's item while it is touched, through the one shared
 * tooltip.
 */
#include "Gui/TooltipUnlockBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/TooltipGUI.h"
#include "Utility/Config.h"

void TooltipUnlockBehavior::onAdd(BaseButton* button) {
    // Overwrites a level set earlier; without config that level stays.
    if (config) level = config->getLevelUnlockOfItem(button->itemId);
}

void TooltipUnlockBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (button->isEnable()) return;
    TooltipGUI* tooltip = BaseGUI::sharedTooltip();
    if (!tooltip) return;
    tooltip->showTipUnlock(level);
    tooltip->setPosByPosOwner(TooltipGUI::pointOverButton(button));
}

void TooltipUnlockBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
