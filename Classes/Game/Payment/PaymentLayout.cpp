/*
 * Measures engine nodes and changes only their scale and position. A null node makes a call do
 * nothing. Content sizes are taken as unscaled, widths from getWidth() as drawn.
 */
#include "Game/Payment/PaymentLayout.h"

#include <algorithm>

#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"

void PaymentLayout::fitWidth(LabelBM* label, float maxWidth) {
    if (!label || maxWidth <= 0) return;
    const float width = label->getContentSize().width;
    if (width <= 0) return;
    // The content width ignores the present scale, so repeated calls do not shrink the label
    // further: 300 into 240 gives 0.8 each time.
    label->setScale(std::min(1.0f, maxWidth / width));
}

// The title spreads equally to both sides of x 0, so the room is twice the distance to the
// button's near edge: closeX 200 and closeWidth 40 give 2 * 180 - 16 = 344.
void PaymentLayout::fitTitleBeforeClose(LabelBM* title, float closeX, float closeWidth) {
    // A small gap between the title's end and the button.
    fitWidth(title, 2 * (closeX - closeWidth / 2) - 16);
}

void PaymentLayout::strikeThrough(Image* line, LabelBM* label) {
    if (!line || !label) return;
    const eng::Size text = label->getContentSize();
    const eng::Point anchor = label->getAnchorPoint();
    // Works for any anchor: with anchor x 0, a 100 wide label at x 10 and scale 1 has its centre
    // at 60.
    const float centreX = label->getPositionX() + (0.5f - anchor.x) * text.width * label->getScaleX();
    const float centreY = label->getPositionY() + (0.5f - anchor.y) * text.height * label->getScaleY();
    line->setPos(centreX, centreY);
    const float lineWidth = line->getSprite() ? line->getSprite()->getContentSize().width : 0;
    if (lineWidth > 0) line->setScaleX(1.1f * label->getWidth() / lineWidth);
}

void PaymentLayout::priceRow(float buttonWidth, LabelBM* caption, LabelBM* price, Image* icon) {
    if (!caption || !price || !icon) return;
    const float gap = 0.05f * buttonWidth, room = 0.88f * buttonWidth;
    const float rest = gap + price->getWidth() + 0.5f * gap + icon->getWidth();
    // Only the caption gives way. If price and icon alone fill the room, no positive scale would
    // make the row fit, so the caption keeps its size.
    if (caption->getWidth() + rest > room && room > rest)
        caption->setScale(caption->getScaleX() * (room - rest) / caption->getWidth());
    float x = -(caption->getWidth() + rest) / 2;
    caption->setPos(x + caption->getWidth() / 2, 0);
    x += caption->getWidth() + gap;
    price->setPos(x + price->getWidth() / 2, 0);
    x += price->getWidth() + 0.5f * gap;
    icon->setPos(x + icon->getWidth() / 2, 0);
}
