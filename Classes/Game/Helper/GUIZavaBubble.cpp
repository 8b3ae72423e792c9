/*
 * Places the portrait and the speech bubble of the bubble screens, with positions taken as
 * multiples of the portrait's and the bubble's own sizes.
 */
#include "Game/Helper/GUIZavaBubble.h"

#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"

void GUIZavaBubble::initBubble(const char* textKey, float bubbleHeight, float textHeight) {
    portrait = addImage("zava/img_npc_zava.png", 0, 0);
    const float pw = portrait->getWidth();
    const float ph = portrait->getHeight();
    portrait->setPos(0.4f * pw, ph / 2);
    bubble = addImage("zava/quote_zava.png", 1.6f * pw, bubbleHeight * ph);
    background = bubble;
    bubbleText = LabelBM::create(CCLocalizedString(textKey, "").c_str(), FONT_SMALL,
                                 0.75f * bubble->getWidth(), eng::TextHAlignment::Center);
    if (bubbleText) {
        bubbleText->setAnchorPoint(eng::Point(0.5f, 0.5f));
        bubbleText->setPos(0, textHeight * bubble->getHeight());
        // As a child of the bubble the text moves with it, and its position is counted in the
        // bubble's space.
        bubble->addChild(bubbleText);
    }
}
