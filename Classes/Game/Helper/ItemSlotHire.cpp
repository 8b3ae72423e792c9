/*
 * Draws one hire offer on a button and remembers which offer it shows. The constructor builds the
 * parts once with placeholder texts; refresh then only shows, hides and rewrites them, so a slot
 * can be filled again and again. offerIndex stays -1 until a sound offer comes, and hasObject
 * tests just that.
 */
#include "Game/Helper/ItemSlotHire.h"

#include "Game/Helper/ObjectHireZava.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/Utility.h"

namespace {

LabelBM* makeLabel(Image* parent, FontType font) {
    LabelBM* text = LabelBM::create("0", font);
    // Labels lie at z order 2, below the badge, which is raised to 3.
    if (text && parent) parent->addChild(text, 2);
    return text;
}

std::string dotted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

}  // namespace

ItemSlotHire::ItemSlotHire(int buttonId) : BaseButton(buttonId, new Image("zava/slot.png")) {
    addBehavior(new BubbleBehavior());
    const float w = image->getWidth();
    const float h = image->getHeight();
    slotBackground = new Image(image, "zava/bg_slot.png", 0, 0);
    timeLabel = makeLabel(image, FONT_OUTLINE_SMALL);
    if (timeLabel) timeLabel->setPos(0, h / 2 - 0.7f * timeLabel->getHeight());
    discountLabel = makeLabel(image, FONT_OUTLINE_SMALL);
    if (discountLabel) discountLabel->setPos(-0.1f * w, 0);
    priceLabel = makeLabel(image, FONT_OUTLINE_SMALL);
    if (priceLabel) priceLabel->setPos(-0.1f * w, -h / 2 + 0.7f * priceLabel->getHeight());
    priceIcon = new Image(image, "payment_gem/icon_gem_small.png", 0, 0);
    discountIcon = new Image(image, "payment_gem/icon_gem_small.png", 0, 0);
    strikeLine = new Image(image, "guiNewspaper/line.png", 0, 0);
    // Set only here, since refresh rewrites the price but never moves its label.
    if (priceLabel) strikeLine->setPos(priceLabel->getPositionX(), priceLabel->getPositionY());
    badge = new Image(image, "zava/img_notify_discount.png", 0, 0);
    badge->setPos(w / 2 - 0.3f * badge->getWidth(), h / 2 - 0.3f * badge->getHeight());
    badge->setZOrder(3);
    badgeLabel = LabelBM::create("0", FONT_SMALL);
    if (badgeLabel) {
        badgeLabel->setRotation(-20);
        badge->addChild(badgeLabel);
    }
    placeIcon(priceIcon, priceLabel);
    placeIcon(discountIcon, discountLabel);
}

// Sets the icon to the right of its text by the text's width and half its own: a label at x 10 and
// 40 wide with an icon 20 wide gives 10 + 40 + 10 = 60. It must run again after a text changes, or
// the icon keeps the old distance.
void ItemSlotHire::placeIcon(Image* icon, LabelBM* text) {
    if (!icon || !text) return;
    icon->setPos(text->getPositionX() + text->getWidth() + icon->getWidth() / 2, text->getPositionY());
}

void ItemSlotHire::refresh(const ObjectHireZava& offer) {
    // An offer out of sense leaves the slot empty and takes no tap.
    const bool sound = offer.isSound();
    offerIndex = sound ? offer.index : -1;
    // At 50 rubies and 20 percent the slot shows 50 struck through, 40 beside its own icon and a
    // "-20%" badge. At 0 percent these extra parts are hidden, though their texts are still
    // written.
    const bool discounted = sound && offer.discount >= 1;
    for (Image* part : {badge, discountIcon, strikeLine, slotBackground}) part->setVisible(discounted);
    if (discountLabel) discountLabel->setVisible(discounted);
    priceIcon->setVisible(sound);
    if (badgeLabel) badgeLabel->setText(sound ? ("-" + dotted(offer.discount) + "%").c_str() : "");
    if (priceLabel) priceLabel->setText(sound ? dotted(offer.priceRuby).c_str() : "");
    if (discountLabel) discountLabel->setText(sound ? dotted(offer.getPriceHire()).c_str() : "");
    if (timeLabel && utility)
        timeLabel->setText(sound ? utility->convertToStringTime2(offer.getTimeSecondService()).c_str() : "");
    placeIcon(priceIcon, priceLabel);
    placeIcon(discountIcon, discountLabel);
}
