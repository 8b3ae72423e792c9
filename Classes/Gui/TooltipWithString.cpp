#include "Gui/TooltipWithString.h"

#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/TooltipGUI.h"

void TooltipWithString::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (button->isEnable() || !guiMgr || !guiMgr->tooltip) return;
    guiMgr->tooltip->showTipWithString(text);
    guiMgr->tooltip->setPosByPosOwner(TooltipGUI::pointOverButton(button));
}

void TooltipWithString::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
