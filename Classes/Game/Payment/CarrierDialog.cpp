#include "Game/Payment/CarrierDialog.h"

#include "Game/Hud/InputBox.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/ui/EditBox.h"

using namespace eng;

namespace CarrierDialog {

Parts build(BaseGUI& screen, int closeId, int confirmId, const std::string& title,
            EditBoxDelegate* delegate) {
    Parts parts;
    Size visible = Director::getInstance()->getVisibleSize();
    screen.setPos(visible.width / 2, visible.height / 2);
    parts.background = screen.addImage("bg_common_popup.png", 1, 0, 0);
    const float w = parts.background->getWidth();
    const float h = parts.background->getHeight();

    parts.closeButton = screen.addButton(closeId, "guiOrderTable/btnCloseInfo.png");
    if (parts.closeButton) {
        Image* picture = parts.closeButton->image;
        parts.closeButton->setPosition(w / 2 - picture->getWidth() / 2, h / 2 - 0.8f * picture->getHeight());
        parts.closeButton->addBehavior(new BubbleBehavior());
    }
    parts.confirmButton = screen.addButton(confirmId, "bg/btn_bg_1.png");
    if (parts.confirmButton) {
        parts.confirmButton->setPosition(0, -0.25f * h);
        parts.confirmButton->addBehavior(new BubbleBehavior());
        parts.confirmButton->setText(CCLocalizedString("TITLE_CONFIRM", "TITLE_CONFIRM"), FONT_OUTLINE_SMALL);
    }
    parts.title = LabelBM::create(title.c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (parts.title) {
        parts.title->setAnchorPoint(Point(0.5f, 0.5f));
        parts.title->setScale(0.9f);
        parts.title->setPos(0, 0.4f * h);
        parts.background->addChild(parts.title, 1);
    }
    parts.input = new Image(parts.background, "bg/bg_input_text.png", 0, 0);
    const float iw = parts.input->getWidth();
    const float ih = parts.input->getHeight();
    parts.box = InputBox::createInRect(parts.background, Rect(-iw / 2, -ih / 2, iw, 1.2f * ih), 0, delegate);
    if (parts.box) parts.box->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    return parts;
}

}  // namespace CarrierDialog
