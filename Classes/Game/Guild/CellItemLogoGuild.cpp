/*
 * Fills one row of a logo grid from a pool of buttons. clean hides them and sets the count in use
 * back to 0; each addBtn then shows the next pooled button, or makes one when the pool is too
 * short.
 */
#include "Game/Guild/CellItemLogoGuild.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"

using eng::Point;

CellItemLogoGuild::~CellItemLogoGuild() {
    buttons.clear();
}

void CellItemLogoGuild::clean() {
    inUse = 0;
    for (const auto& button : buttons)
        if (button->image) button->image->setVisible(false);
}

BaseButton* CellItemLogoGuild::addBtn(const std::string& frame, eng::ScrollView* view) {
    if (isFullItem()) return nullptr;
    ++inUse;
    BaseButton* button = nullptr;
    if (inUse > buttons.size()) {
        button = new BaseButton(0, new Image(frame));
        button->addBehavior(new BubbleBehavior());
        auto* scroll = new ScrollBehavior();
        scroll->addSrollView(view);
        button->addBehavior(scroll);
        addChild(button->image);
        buttons.emplace_back(button);
    } else {
        button = buttons[inUse - 1].get();
        button->image->setImage(frame);
    }
    // With slots 80 wide and a logo 60 wide, the third button's x is 30 + 80 * 2 = 190.
    button->setPosition(button->image->getWidth() / 2 + slotSize.width * (inUse - 1), slotSize.height / 2);
    button->setVisible(true);
    return button;
}
