/*
 * Both handlers leave a disabled button still and silent; the state is asked again at release
 * because it may change during the press.
 */
#include "Gui/BubbleBehavior.h"

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/Image.h"

void BubbleBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    button->image->addEffScaleRoot();
    button->image->addEffectScaleSmaler();
}

void BubbleBehavior::onTouchEnded(eng::Touch* touch, BaseButton* button) {
    if (!button->isEnable()) return;
    button->image->addEffectBubble();
    BaseGUI::playEffect("func_click_button");
}
