/*
 * Holds the localised lines and the two nodes that show them, a picture and a label inside it.
 * create must come first; until then the other calls find no nodes or lines and do nothing.
 * Choosing a line and showing it are separate steps, joined by the line's index.
 */
#include "Game/Deco/QuoteBubble.h"

#include <cstdlib>

#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"

void QuoteBubble::create(eng::Node* figure, const std::vector<std::string>& keys) {
    listQuote.clear();
    for (const std::string& key : keys) listQuote.push_back(CCLocalizedString(key.c_str(), key.c_str()));
    // A repeated call renews the lines but keeps the existing nodes.
    if (imgQuote || !figure) return;
    imgQuote = ZSprite::create(kPicture);
    if (!imgQuote) return;
    // Anchored at the middle of its lower edge, so the bubble stands on the point placeAt gives
    // it.
    imgQuote->setAnchorPoint(eng::Point(0.5f, 0));
    imgQuote->setVisible(false);
    figure->addChild(imgQuote, 10);
    lbQuote = LabelBM::create("", FontType(0));
    if (!lbQuote) return;
    lbQuote->setAnchorPoint(eng::Point(0.5f, 0.5f));
    const eng::Size size = imgQuote->getContentSize();
    lbQuote->setPosition(eng::Point(size.width / 2, 0.6f * size.height));
    imgQuote->addChild(lbQuote);
}

float QuoteBubble::random01() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}

int QuoteBubble::pickLine(float r) const {
    const float n = static_cast<float>(listQuote.size());
    return n < 1 ? -1 : static_cast<int>(r * (n - 0.01f));
}

void QuoteBubble::placeAt(QELAnimation* animation) {
    if (imgQuote && animation) imgQuote->setPosition(animation->getPosition() + animation->getTopRight());
}

void QuoteBubble::say(int line) {
    if (!imgQuote || line < 0 || line >= static_cast<int>(listQuote.size())) return;
    if (lbQuote) lbQuote->setString(listQuote[static_cast<size_t>(line)]);
    imgQuote->setVisible(true);
}

void QuoteBubble::hide() {
    if (imgQuote) imgQuote->setVisible(false);
}

bool QuoteBubble::isShown() const {
    return imgQuote && imgQuote->isVisible();
}

std::string QuoteBubble::getText() const {
    return lbQuote ? lbQuote->getString() : std::string();
}
