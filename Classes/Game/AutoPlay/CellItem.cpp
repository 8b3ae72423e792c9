/*
 * Fills a table row with up to two product buttons and keeps them for reuse. itemCount says how
 * many slots are in use, while the size of buttons says how many were ever built. clean() sets the
 * first back to zero and leaves the second alone, so later addBtn() calls refill the old buttons
 * before building new ones.
 */
#include "Game/AutoPlay/CellItem.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

CellItem::CellItem(const eng::Size& rowSize) : cellSize(rowSize) {
    autorelease();
    setContentSize(rowSize);
}

CellItem::~CellItem() {}

BaseButton* CellItem::addBtn(const std::string& itemId, int count, eng::ScrollView* scrollView) {
    // A full row gives null, so the caller has to test the result or ask isFullItem() first.
    if (isFullItem()) return nullptr;
    ++itemCount;
    const std::string picture = "product/" + itemId + ".png";
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    // True when this slot has not been built before. The scroll view is used in this branch alone;
    // a reused button keeps the one it was built with.
    if (buttons.size() < static_cast<size_t>(itemCount)) {
        auto* image = new Image(picture);
        addChild(image);
        button = new BaseButton(0, image);
        label = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
        if (label) {
            label->setTag(kCountTag);
            image->addChild(label, 1);
        }
        button->addBehavior(new BubbleBehavior());
        auto* scroll = new ScrollBehavior();
        scroll->addSrollView(scrollView);
        button->addBehavior(scroll);
        auto* tooltip = new TouchTooltipBehavior();
        tooltip->isStorage = false;
        button->addBehavior(tooltip);
        buttons.emplace_back(button);
        // Pushed even when null, so that labels and buttons share the same index.
        labels.push_back(label);
    } else {
        button = buttons[static_cast<size_t>(itemCount - 1)].get();
        label = labels[static_cast<size_t>(itemCount - 1)];
        button->image->replaceTexture(picture);
    }
    button->itemId = itemId;
    Image* image = button->image;
    // Placed after the picture is set because its width counts. In a 200 wide row with 60 wide
    // pictures the two slots get x 30 and 130.
    image->setPos(image->getWidth() / 2 + cellSize.width * static_cast<float>(itemCount - 1) * 0.5f,
                  cellSize.height / 2);
    button->setVisible(true);
    if (label) {
        label->setVisible(true);
        label->setText(utility ? utility->pointNumber(count).c_str() : std::to_string(count).c_str());
        label->setPos(0.2f * cellSize.width, 0);
    }
    return button;
}

void CellItem::clean() {
    itemCount = 0;
    for (const auto& button : buttons) {
        button->image->replaceTexture("product/icon_product_default.png");
        button->image->setVisible(false);
    }
    for (LabelBM* label : labels) {
        if (!label) continue;
        label->setText("0");
        label->setVisible(false);
    }
}
