/*
 * Shows a waiting caption with the remaining time after it, and hides once less than 1 is left.
 * onUpdateTime asks ZavaNpcObject for the time on each visible tick instead of counting down
 * itself.
 */
#include "Game/Helper/GUIInfoTimeZava.h"

#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"

void GUIInfoTimeZava::initGUI() {
    initBubble("text_sleep_waiting_zava_hire", 1.05f, 0.2f);
    const float y = portrait->getHeight() / 2;
    waitLabel = addLabelBM(1, CCLocalizedString("text_time_waitting_zava_hire", ""), FONT_OUTLINE_SMALL, -1);
    if (waitLabel) waitLabel->setPos(bubble->getPositionX(), y);
    timeLabel = addLabelBM(2, "00:00", FONT_OUTLINE_SMALL, -1);
    if (timeLabel && waitLabel) {
        // Anchored at its left edge, the time keeps its start at the caption's right end when its
        // text changes width.
        timeLabel->setAnchorPoint(eng::Point(0, 0.5f));
        timeLabel->setPos(waitLabel->getPositionX() + waitLabel->getWidth() / 2, y);
    }
    hide();
}

void GUIInfoTimeZava::onUpdateTime(float) {
    if (!isVisible()) return;
    const int remain = ZavaNpcObject::share()->getTimeWaitZavaAction();
    if (remain < 1) {
        hide();
        return;
    }
    if (timeLabel && utility) timeLabel->setText(utility->convertToStringTime2(remain).c_str());
}
