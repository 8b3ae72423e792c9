/*
 * Builds a hidden tooltip once, fills it when the button is pressed and hides it again on release.
 * onAdd tries to build it; if the button had no image yet, a press tries again. The text comes
 * from the button's itemId, which the feeding screen sets to the picked food.
 */
#include "Game/ChristmasEvent/BehaviorTooltipCandy.h"

#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

void BehaviorTooltipCandy::onAdd(BaseButton* owner) {
    button = owner;
    buildVisual();
}

void BehaviorTooltipCandy::buildVisual() {
    // The background doubles as the mark that the tooltip is built, so repeated calls do not stack
    // a second one.
    if (!button || !button->image || background) return;
    background = new Image("context/imageBgTooltip2.png");
    background->setAnchorPointImage(eng::Point(0.5f, 0));
    const float w = background->getWidth();
    const float h = background->getHeight();
    auto label = [&](const char* placeholder, FontType font, float width, float y) {
        LabelBM* made = LabelBM::create(placeholder, font, width, eng::TextHAlignment::Center);
        if (made) {
            made->setAnchorPoint(eng::Point(0.5f, 0.5f));
            made->setPos(0, y * h);
            background->addChild(made);
        }
        return made;
    };
    title = label("title", FONT_OUTLINE_SMALL, -1, 0.85f);
    time = label("time", FONT_OUTLINE_SMALL, -1, 0.65f);
    description = label("descrip", FONT_SMALL, 0.9f * w, 0.42f);
    if (description) description->setColor(eng::Color3B(89, 34, 3));
    candyIcon = new Image("event_noel/icon_candy_small.png");
    candyIcon->setPos(-0.1f * w, 0.18f * h);
    background->addChild(candyIcon);
    candy = LabelBM::create("0", FONT_OUTLINE_SMALL);
    if (candy) {
        candy->setAnchorPoint(eng::Point(0, 0.5f));
        candy->setPos(-0.1f * w + candyIcon->getWidth(), 0.18f * h);
        background->addChild(candy);
    }
    // The position set below is the button image's own, measured in its parent, so the tooltip
    // hangs from that parent and lands 0.4 of the button's height above the image's position.
    if (eng::Node* parent = button->image->getParent()) {
        parent->addChild(background, 10);
    } else {
        button->image->addChild(background, 10);
    }
    background->setPosition(button->image->getPosition() + eng::Point(0, 0.4f * button->image->getHeight()));
    background->setVisible(false);
}

void BehaviorTooltipCandy::onTouchBegan(eng::Touch*, BaseButton* owner) {
    if (!background) {
        button = owner;
        buildVisual();
    }
    visibleTooltip(owner ? owner->itemId : std::string());
}

void BehaviorTooltipCandy::onTouchEnded(eng::Touch*, BaseButton*) {
    if (background) background->setVisible(false);
}

// Run before a fill, so that a line the new food lacks, such as a making time of 0, does not keep
// the former food's text.
void BehaviorTooltipCandy::clean() {
    for (LabelBM* label : {title, time, description, candy})
        if (label) label->setVisible(false);
}

void BehaviorTooltipCandy::visibleTooltip(const std::string& food) {
    clean();
    if (!background) return;
    // Without a picked food there is no text to look up, and the background is not shown.
    if (food.empty()) return;
    if (title) {
        title->setText(CCLocalizedString((food + "_name").c_str(), "name of item").c_str());
        title->setVisible(true);
    }
    if (description) {
        description->setText(CCLocalizedString((food + "_description").c_str(), "descriptionLb").c_str());
        description->setVisible(true);
    }
    // Without config, or with a time of 0 or less, the time line stays hidden.
    const int making = config ? config->getTimeWaitMakeItem(food) : 0;
    if (time && making > 0 && utility) {
        time->setText(utility->convertToStringTime2(making).c_str());
        time->setVisible(true);
    }
    if (candy) {
        candy->setText((":" + std::to_string(NoelEventMgr::shared()->getCandyValue())).c_str());
        candy->setVisible(true);
    }
    background->setVisible(true);
}
