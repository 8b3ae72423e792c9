/*
 * Fills a row from left to right out of a pool of button and label pairs that share one index, so
 * a reused row swaps textures and texts instead of creating nodes.
 */
#include "Game/Shop/CellItemInventory.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

using namespace eng;

CellItemInventory::~CellItemInventory() {}

void CellItemInventory::clean() {
    used = 0;
    for (const auto& button : buttons) button->image->setVisible(false);
    for (LabelBM* label : labels) label->setVisible(false);
}

BaseButton* CellItemInventory::addBtn(const std::string& item, int count) {
    if (isFullItem()) return nullptr;
    const std::string picture = "product/" + item + ".png";
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    // The pools only grow, so behaviors are added once, when a slot is first needed.
    if (static_cast<int>(buttons.size()) > used) {
        button = buttons[used].get();
        label = labels[used];
        button->image->replaceTexture(picture);
    } else {
        label = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        // Leaving before anything is stored keeps both vectors equally long, which the shared
        // index relies on.
        if (!label) return nullptr;
        Image* image = new Image(picture);
        addChild(image);
        button = new BaseButton(0, image);
        label->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(label, 2);
        button->addBehavior(new BubbleBehavior());
        button->itemId = item;
        button->addBehavior(new TouchTooltipBehavior());
        buttons.emplace_back(button);
        labels.push_back(label);
    }
    ++used;
    button->itemId = item;
    Image* image = button->image;
    // The slot is already counted, hence used - 1: with slots 100 wide and a picture 60 wide, the
    // second item gets x = 30 + 100 = 130.
    image->setPosition(image->getWidth() / 2 + slotSize.width * (used - 1), slotSize.height * 0.6f);
    image->setVisible(true);
    label->setText(utility ? utility->pointNumber(count).c_str() : std::to_string(count).c_str());
    label->setPosition(image->getPositionX(), image->getPositionY() - slotSize.height / 2);
    label->setVisible(true);
    return button;
}
