#include "Gui/ToolTipTouchStringBehavior.h"

#include "Gui/GUIMgr.h"
#include "Gui/TooltipGUI.h"

void ToolTipTouchStringBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!guiMgr || !guiMgr->tooltip) return;
    guiMgr->tooltip->showTipWithString(text);
    eng::Point p = TooltipGUI::pointOverButton(button);
    if (hasOffset) {
        guiMgr->tooltip->setPos(p.x + offset.x, p.y + offset.y);
    } else {
        guiMgr->tooltip->setPosByPosOwner(p);
    }
}

void ToolTipTouchStringBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    TooltipGUI::hideShared();
}
