/*
 * Makes the box's visit and kick buttons through the given screen, with localized texts and places
 * set by shares of the box's size.
 */
#include "Game/Guild/ContainerBtnGuild.h"

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Utility/CCLocalizedString.h"

void ContainerBtnGuild::addBtn(BaseGUI* gui) {
    if (!gui) return;
    const float w = getWidth();
    const float h = getHeight();
    btnKick = gui->addButton(kBtnKick, "bg/btn_bg_small.png", this);
    btnVisit = gui->addButton(kBtnVisit, "bg/btn_bg_small.png", this);
    btnVisit->setPosition(0.1f * w, 0.22f * h);
    // Below the visit button by 1.05 of its height: in a box 200 high with buttons 40 high, visit
    // is at 44 and kick at 44 - 42 = 2.
    btnKick->setPosition(0.1f * w, 0.22f * h - 1.05f * btnVisit->image->getHeight());
    for (BaseButton* button : {btnKick, btnVisit}) button->addBehavior(new BubbleBehavior());
    btnVisit->setText(CCLocalizedString("text_btn_visit_member_guild"), FONT_OUTLINE_SMALL);
    btnKick->setText(CCLocalizedString("text_btn_kick_member_guild"), FONT_OUTLINE_SMALL);
}
