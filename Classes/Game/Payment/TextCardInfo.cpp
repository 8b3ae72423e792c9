/*
 * Lays out a horizontal row of label and icon pairs inside one node. initText rebuilds the row
 * with blank labels, updateText fills them, and both end in updatePosition, which places the pairs
 * and sets the node's content size. The two lists grow together, so one index names a label and
 * its icon.
 */
#include "Game/Payment/TextCardInfo.h"

#include "Gui/CScaleSprite.h"
#include "Utility/LabelBM.h"

using namespace eng;

TextCardInfo::~TextCardInfo() {
    clear();
}

bool TextCardInfo::init() {
    clear();
    return Node::init();
}

void TextCardInfo::clear() {
    for (LabelBM* label : listLabel) label->removeFromParent();
    for (CScaleSprite* icon : listIcon) icon->removeFromParent();
    listLabel.clear();
    listIcon.clear();
    count = 0;
}

void TextCardInfo::initText(int pairs, bool gold) {
    clear();
    count = pairs > 0 ? pairs : 0;
    const char* file = gold ? "guiInfo/icon_gold_small.png" : "payment_gem/icon_gem_small.png";
    for (int i = 0; i < count; ++i) {
        LabelBM* label = LabelBM::create("", FONT_OUTLINE_SMALL);
        CScaleSprite* icon = CScaleSprite::create(file);
        // A pair missing either half is skipped whole, which keeps the lists equally long; count
        // may then exceed the number of pairs in the row.
        if (!label || !icon) continue;
        label->setAnchorPoint(Point(0, 0));
        listLabel.emplace_back(label);
        listIcon.emplace_back(icon);
        addChild(label);
        addChild(icon);
    }
    updatePosition();
}

void TextCardInfo::updateText(const std::vector<std::string>& texts) {
    if (texts.size() < listLabel.size()) return;
    for (size_t i = 0; i < listLabel.size(); ++i) listLabel[i]->setText(texts[i].c_str());
    updatePosition();
}

void TextCardInfo::updatePosition() {
    int x = 0;
    for (size_t i = 0; i < listLabel.size(); ++i) {
        LabelBM* label = listLabel[i];
        CScaleSprite* icon = listIcon[i];
        label->setPosition(static_cast<float>(x), 0);
        // From x 0, a label 40 wide and an icon 20 wide move x to 100; the icon goes to 100 - 45 =
        // 55, and the next label starts at 100.
        x = static_cast<int>(x + label->getWidth() + 3 * icon->getWidth());
        icon->setPosition(x - 2.25f * icon->getWidth(), label->getHeight() / 2);
    }
    const float height =
        listLabel.empty() ? 0 : static_cast<float>(static_cast<int>(listLabel.back()->getHeight()));
    setContentSize(Size(static_cast<float>(x), height));
}
