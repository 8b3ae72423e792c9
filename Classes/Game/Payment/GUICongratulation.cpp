#include "Game/Payment/GUICongratulation.h"

#include "Game/Payment/PaymentLayout.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

void GUICongratulation::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    background = addImage("payment_gem/bg_exchange_rubi.png", 0, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    setPos(visible.width / 2, visible.height / 2);
    pictureFile = utility ? utility->getFileContentByLocal("payment_gem/bg_congrats.png")
                          : std::string("payment_gem/bg_congrats.png");
    picture = new Image(background, pictureFile, 0, 0);
    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    if (close) {
        close->setPosition(0.3f * w, 0.44f * h);
        close->addBehavior(new BubbleBehavior());
    }
    title = LabelBM::create(CCLocalizedString("text_notice_title", "text_notice_title").c_str(),
                            FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (title) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.43f * h);
        if (close) PaymentLayout::fitTitleBeforeClose(title, 0.3f * w, close->image->getWidth());
        background->addChild(title, 1);
    }
    hide();
}

void GUICongratulation::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) setVisible(false);
}
