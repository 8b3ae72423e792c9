/*
 * Fills a row slot by slot from the left and recycles the slots' buttons and labels. clean only
 * hides them and resets the fill count; addBtn then takes the existing pair at the next index or
 * makes a new one. The two vectors grow together, so one index serves both, and a slot's button
 * and label must be added as a pair.
 */
#include "Game/Hud/ItemCellUpLevel.h"

#include <string>

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/NewUpBehavior.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/SlotUpBehavior.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/ItemUpLevel.h"
#include "Utility/LabelBM.h"

using namespace eng;

ItemCellUpLevel::~ItemCellUpLevel() {
    buttons.clear();
}

void ItemCellUpLevel::clean() {
    // Only the count restarts; the vectors keep their size, which tells addBtn what can be reused.
    filled = 0;
    for (const auto& button : buttons) {
        button->removeAllBehavior();
        Image* image = button->image;
        image->setVisible(false);
        // A previous item may have been shrunk to fit, and its scale must not carry over to the
        // next picture.
        image->setScale(1.0f);
        image->setScaleRoot(1.0f);
    }
    for (LabelBM* label : labels) label->setVisible(false);
}

BaseButton* ItemCellUpLevel::addBtn(const ItemUpLevel* item, ScrollView* scrollView) {
    if (!item || isFullItem()) return nullptr;
    int slot = filled + 1;
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    // With three buttons kept and filled at 0, slot 1 reuses index 0; in a new row the vector is
    // too short and a pair is made.
    if (static_cast<int>(buttons.size()) >= slot) {
        button = buttons[slot - 1].get();
        label = labels[slot - 1];
        button->image->replaceTexture(item->iconName);
        button->image->setScale(1.0f);
        button->image->setScaleRoot(1.0f);
    } else {
        Image* image = new Image(item->iconName);
        addChild(image);
        // The id 0 is provisional; the table gives the button its real one when it files it.
        button = new BaseButton(0, image);
        label = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        if (!label) {
            // Neither vector has been touched yet, so undoing the button and its picture leaves
            // the row as it was, with the slot still free.
            delete button;
            image->removeFromParentAndCleanup(true);
            return nullptr;
        }
        // The count reads from just right of the icon, however long it is.
        label->setAnchorPoint(Point(0, 0.5f));
        addChild(label, 2);
        // The row's unique_ptr takes ownership here; callers get a plain pointer that is valid
        // only while the row lives.
        buttons.emplace_back(button);
        labels.push_back(label);
    }
    filled = static_cast<short>(slot);

    Image* image = button->image;
    float w = slotSize.width;
    float h = slotSize.height;
    // Pictures are only ever shrunk: in a slot 100 high, one of 120 gets 90 / 120 = 0.75, while
    // one of 60 keeps its size.
    if (image->getHeight() > h * 0.9f) {
        float scale = h * 0.9f / image->getHeight();
        image->setScale(scale);
        image->setScaleRoot(scale);
    }

    // Placed first: the glow and the new-item mark are put where the image stands when they are added.
    float x = w * 0.2f + w * (slot - 1);
    // The slots' x positions are 0.2, 1.2 and 2.2 slot widths.
    float y = h * 0.4f;
    image->setPos(x, y);

    // A reused button must lose its old behaviours first, or they would pile up and an old
    // new-item mark could stay.
    button->removeAllBehavior();
    button->addBehavior(new BubbleBehavior());
    button->itemId = item->id;
    auto* scroll = new ScrollBehavior();
    scroll->addSrollView(scrollView);
    button->addBehavior(scroll);
    button->addBehavior(new TouchTooltipBehavior());
    button->addBehavior(new SlotUpBehavior());
    if (item->isNew) button->addBehavior(new NewUpBehavior());

    button->setVisible(true);
    label->setVisible(true);
    // A count below 1 leaves the label empty; 5 shows "+5".
    label->setText(item->count >= 1 ? ("+" + std::to_string(item->count)).c_str() : "");
    label->setPos(x + 0.55f * image->getWidth(), y + h * 0.1f);
    return button;
}
