/*
 * Shows a text with one of two action buttons, chosen by the type given to setTextDetail. That
 * type is kept in infoType, and doAction reads it when a button is released to decide whether to
 * start the Facebook login. Both action buttons sit at the same place, so at most one of them may
 * be visible at a time.
 */
#include "Game/Hud/GUITextInfo.h"

#include "Game/Social/SocialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

void GUITextInfo::initGUI() {
    background = addImage("bg_common_popup.png", 1, 0, 0);
    float w = background->getWidth();
    float h = background->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    titleLabel = addLabelBM(1, text("TITLE_INFO"), FONT_OUTLINE_LARGE, -1);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.37f * h);
        titleLabel->setZOrder(1);
    }
    // The text here is a filler until setTextDetail replaces it.
    detailLabel = addLabelBM(2, "hi xin chao ban ", FONT_OUTLINE_SMALL, 0.9f * w);
    if (detailLabel) {
        detailLabel->setAnchorPoint(Point(0.5f, 0.5f));
        detailLabel->setPos(0, 0.05f * h);
    }
    if (BaseButton* corner = addButton(BTN_CORNER, "guiOrderTable/btnCloseInfo.png")) {
        corner->setPosition(w / 2 - corner->image->getWidth() / 2, h / 2 - 0.8f * corner->image->getHeight());
        corner->addBehavior(new BubbleBehavior());
    }
    btnCloseText = addButton(BTN_CLOSE_TEXT, "bg/btn_bg_1.png");
    if (btnCloseText) {
        btnCloseText->setPosition(0, -0.3f * h);
        btnCloseText->setText(text("text_btn_close_text_info"), FONT_OUTLINE_SMALL);
        btnCloseText->addBehavior(new BubbleBehavior());
    }
    btnFacebook = addButton(BTN_FACEBOOK, "bg/img_facebook_btn.png");
    if (btnFacebook) {
        btnFacebook->setPosition(0, -0.3f * h);
        btnFacebook->setText(text("text_btn_register_facebook"), FONT_SMALL);
        // The label is fetched after setText has given the button its text. It is then lowered by
        // a twentieth of the button's height: 4 units on a button 80 high.
        if (LabelBM* label = btnFacebook->getLabel()) {
            btnFacebook->setPosText(label->getPositionX(),
                                    label->getPositionY() - 0.05f * btnFacebook->image->getHeight());
        }
        btnFacebook->setColorText(Color3B::white());
        btnFacebook->addBehavior(new BubbleBehavior());
        // Matches the initial infoType, TEXT_INFO_CLOSE, so the two buttons do not overlap before
        // the first setTextDetail.
        btnFacebook->setVisible(false);
    }
    hide();
}

// The popup is reused for both types, so both buttons are hidden first and the matching one is
// shown again. A type outside the enum leaves both hidden, and the corner button is then the way
// out.
void GUITextInfo::setTextDetail(std::string value, int type) {
    if (detailLabel) detailLabel->setText(value.c_str());
    infoType = type;
    if (btnCloseText) btnCloseText->setVisible(false);
    if (btnFacebook) btnFacebook->setVisible(false);
    if (type == TEXT_INFO_CLOSE && btnCloseText) {
        btnCloseText->setText(text("text_btn_close_text_info"), FONT_OUTLINE_SMALL);
        btnCloseText->setVisible(true);
    } else if (type == TEXT_INFO_FACEBOOK && btnFacebook) {
        btnFacebook->setVisible(true);
    }
}

// Goes by the stored type, not by the button pressed. For any type but TEXT_INFO_FACEBOOK it does
// nothing, so the wide close button merely closes.
void GUITextInfo::doAction() {
    if (infoType == TEXT_INFO_FACEBOOK) SocialMgr::shared()->getFacebookMgr()->login();
}

// The corner button hides the popup without doAction, which lets the player turn down the login.
void GUITextInfo::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE_TEXT || id == BTN_FACEBOOK) doAction();
    if (id == BTN_CORNER || id == BTN_CLOSE_TEXT || id == BTN_FACEBOOK) hide();
}
