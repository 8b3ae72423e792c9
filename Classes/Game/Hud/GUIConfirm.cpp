/*
 * Builds a panel centred on the screen and turns its three buttons into one of two answers for a
 * single listener. The texts and the listener are set from outside before the popup is shown. The
 * corner button counts as a no, so closing the popup is an answer too.
 */
#include "Game/Hud/GUIConfirm.h"

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

void GUIConfirm::initGUI() {
    background = addImage("bg_common_popup.png", 1, 0, 0);
    float w = background->getWidth();
    float h = background->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    titleLabel =
        addLabelBM(LABEL_TITLE, CCLocalizedString("TITLE_CONFIRM", "TITLE_CONFIRM"), FONT_OUTLINE_LARGE, -1);
    if (titleLabel) {
        // Positions are offsets from the panel's centre: with a panel 400 high, the title sits 152
        // above it.
        titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.38f * h);
    }
    detailLabel = addLabelBM(LABEL_DETAIL, "Detail_confirm", FONT_OUTLINE_SMALL, 0.85f * w);
    if (detailLabel) {
        detailLabel->setAnchorPoint(Point(0.5f, 0.5f));
        detailLabel->setPos(0, 0);
    }
    if (BaseButton* corner = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        corner->setPosition(0.48f * w, 0.38f * h);
    }
    btnYes = addButton(BTN_YES, "guiInventory/btnCheck.png");
    if (btnYes) btnYes->setPosition(-0.15f * w, -0.3f * h);
    btnNo = addButton(BTN_NO, "guiOrderTable/btnCloseInfo.png");
    if (btnNo) btnNo->setPosition(0.18f * w, -0.3f * h);
    // The popup starts hidden. This call also clears the listener, so one set before initGUI() is
    // lost.
    hide();
}

void GUIConfirm::setTextTitle(const std::string& text) {
    if (titleLabel) titleLabel->setText(text.c_str());
}

void GUIConfirm::setTextDetail(const std::string& text) {
    if (detailLabel) detailLabel->setText(text.c_str());
}

void GUIConfirm::answer(TypeGUIConfirm value) {
    // The listener is called before hide(), because hide() clears the pointer and the answer would
    // then reach nobody.
    if (confirmListener) confirmListener->onEventListenerConfirm(value);
    hide();
}

void GUIConfirm::onButtonRelease(int id, Touch*) {
    if (id == BTN_YES) {
        answer(GUI_CONFIRM_YES);
    } else if (id == BTN_NO || id == BTN_CLOSE) {
        answer(GUI_CONFIRM_NO);
    }
}

void GUIConfirm::hide() {
    BaseGUI::hide();
    confirmListener = nullptr;
}
