/*
 * Fills a list row with item buttons from left to right and keeps them for reuse. addBtn takes the
 * next place and either builds a button with its label or redresses an existing one, while clean
 * resets the counter and hides what is there. The button and label lists grow together, so one
 * index serves both.
 */
#include "Game/Helper/CellItemToFind.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

CellItemToFind::CellItemToFind(const eng::Size& rowSize) : size(rowSize) {
    autorelease();
    setContentSize(rowSize);
}

CellItemToFind::~CellItemToFind() {}

BaseButton* CellItemToFind::addBtn(const std::string& itemId, int num, eng::ScrollView* scrollView) {
    if (inUse == 2) return nullptr;
    ++inUse;
    const std::string picture = "product/" + itemId + ".png";
    const size_t place = static_cast<size_t>(inUse - 1);
    BaseButton* button = nullptr;
    LabelBM* label = nullptr;
    if (place >= buttons.size()) {
        auto* image = new Image(picture);
        addChild(image);
        button = new BaseButton(0, image);
        label = LabelBM::create("0", FONT_OUTLINE_SMALL);
        if (label) addChild(label, 1);
        button->addBehavior(new BubbleBehavior());
        auto* scroll = new ScrollBehavior();
        scroll->addSrollView(scrollView);
        button->addBehavior(scroll);
        buttons.emplace_back(button);
        // A null label is stored as well, so that the indexes keep matching those of buttons.
        labels.push_back(label);
    } else {
        // This place was built before clean reset the counter, so its behaviours are already
        // attached; scrollView matters only on the first build.
        button = buttons[place].get();
        label = labels[place];
        button->image->replaceTexture(picture);
    }
    button->itemId = itemId;
    Image* image = button->image;
    // In a row size 100 wide, the second button is shifted 65 to the right of the first place.
    const float x = image->getWidth() / 2 + size.width * static_cast<float>(inUse - 1) * 0.65f;
    image->setPos(x, size.height * 0.5f);
    button->setVisible(true);
    if (label) {
        label->setVisible(true);
        label->setText(utility ? utility->pointNumber(num).c_str() : std::to_string(num).c_str());
        label->setPos(x + 0.3f * size.width, 0.45f * size.height);
    }
    return button;
}

void CellItemToFind::clean() {
    inUse = 0;
    for (const auto& button : buttons) button->image->setVisible(false);
    for (LabelBM* label : labels)
        if (label) label->setVisible(false);
}
