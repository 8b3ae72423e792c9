/*
 * Does nothing until a view is set; the event is null.
 */
#include "Gui/ScrollBehavior.h"

#include "engine/ui/ScrollView.h"

void ScrollBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (scrollView) scrollView->ccTouchBegan(touch, nullptr);
}
