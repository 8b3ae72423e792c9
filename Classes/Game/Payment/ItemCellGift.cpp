/*
 * Fills a table row from left to right with reward icons and counts, reusing what an earlier
 * filling left behind. Button k and label k belong together, and used tells how many pairs are on
 * show. clean starts a new filling, and setItemSize must come before addBtn, which derives scales
 * and positions from it.
 */
#include "Game/Payment/ItemCellGift.h"

#include <algorithm>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

using namespace eng;

ItemCellGift::~ItemCellGift() {
    buttons.clear();
}

void ItemCellGift::clean() {
    used = 0;
    for (const auto& button : buttons) {
        Image* image = button->image;
        image->setVisible(false);
        image->setScale(1.0f);
        image->setScaleRoot(1.0f);
    }
    for (LabelBM* label : labels) label->setVisible(false);
}

BaseButton* ItemCellGift::addBtn(const std::string& itemId, int count, ScrollView* scrollView) {
    if (isFullItem()) return nullptr;
    std::string icon = GUIReiceiveGift::getIconName(itemId);
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    // A pair left by an earlier filling is reused with a new texture. It keeps the scroll view it
    // was made with, as scrollView is read just in the branch below.
    if (static_cast<int>(buttons.size()) > used) {
        button = buttons[used].get();
        label = labels[used];
        button->image->replaceTexture(icon);
    } else {
        label = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        // The label is tried before anything is added, so a failure leaves the row and used
        // unchanged.
        if (!label) return nullptr;
        auto* image = new Image(icon);
        addChild(image);
        button = new BaseButton(0, image);
        label->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(label, 2);
        button->addBehavior(new BubbleBehavior());
        auto* scroll = new ScrollBehavior();
        scroll->addSrollView(scrollView);
        button->addBehavior(scroll);
        buttons.emplace_back(button);
        labels.push_back(label);
    }
    ++used;

    Image* image = button->image;
    // Reset before measuring, so the height below is the new icon's own.
    image->setScaleRoot(1.0f);
    image->setScale(1.0f);
    float h = image->getHeight();
    if (h > 0.9f * itemSize.height) {
        // Shrinks to nine tenths of the row height: an icon 180 high in a row of 100 gets 90 / 180
        // = 0.5.
        float scale = 0.9f * itemSize.height / h;
        image->setScale(scale);
        image->setScaleRoot(scale);
    }
    // used was already raised, so the first reward has offset 0. The width is read after scaling,
    // which puts the icon's left edge at the start of its place.
    float x = image->getWidth() / 2 + itemSize.width * (used - 1);
    float y = itemSize.height * 0.35f;
    image->setPos(x, y);
    button->setVisible(true);

    label->setVisible(true);
    label->setText((utility ? utility->pointNumber(count) : std::to_string(count)).c_str());
    // At the icon's lower right; a count too long for that place starts after the icon instead of
    // covering it.
    const float iconRight = x + image->getWidth() / 2;
    // With places 200 wide and an icon 80 wide at x = 40, a count 30 wide is centred at max(100,
    // 99) = 100. One 60 wide goes to 114 and so begins at 84, four past the icon.
    label->setPos(std::max(x + itemSize.width * 0.3f, iconRight + label->getWidth() / 2 + 4),
                  itemSize.height * 0.2f);
    return button;
}
