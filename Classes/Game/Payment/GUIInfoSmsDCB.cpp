/*
 * Switches one carrier dialog between two faces, code entry and text guide. Each face is opened
 * through clean(), which hides the parts of both and empties the stored request, after which the
 * opener shows its own parts. The transaction id, context and channel type stored by
 * showVerifyOtp() wait there until the confirm button sends them with the typed code through
 * ExchangePaymentObject.
 */
#include "Game/Payment/GUIInfoSmsDCB.h"

#include "Game/Payment/CarrierDialog.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/ui/EditBox.h"

using namespace eng;

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

GUIInfoSmsDCB::~GUIInfoSmsDCB() {
    // The box was given this object as its delegate in initGUI(), so the link is cut before the
    // object goes; a box that lived longer would otherwise call into freed memory.
    if (editBox) editBox->setDelegate(nullptr);
}

void GUIInfoSmsDCB::initGUI() {
    CarrierDialog::Parts parts = CarrierDialog::build(*this, BTN_CLOSE, BTN_CONFIRM, "", this);
    background = parts.background;
    width = background->getWidth();
    height = background->getHeight();
    confirmButton = parts.confirmButton;
    titleLabel = parts.title;
    inputBackground = parts.input;
    editBox = parts.box;
    guideLabel = LabelBM::create("", FONT_OUTLINE_SMALL, 0.8f * width, TextHAlignment::Center);
    if (guideLabel) {
        guideLabel->setAnchorPoint(Point(0.5f, 0.5f));
        guideLabel->setPos(0, 0.05f * height);
        background->addChild(guideLabel, 1);
        guideLabel->setVisible(false);
    }
    hide();
}

void GUIInfoSmsDCB::clean() {
    if (inputBackground) inputBackground->setVisible(false);
    if (editBox) {
        editBox->setVisible(false);
        editBox->setText("");
    }
    if (guideLabel) guideLabel->setVisible(false);
    if (confirmButton) {
        confirmButton->setVisible(false);
        confirmButton->setEnable(false);
    }
    transactionId.clear();
    otpContext.clear();
    type = 0;
}

// clean() has to come first, as it would wipe the three stored values; id and context must
// therefore not be references to this object's own fields. Confirm appears but stays disabled
// until an edit ends with text in the box.
void GUIInfoSmsDCB::showVerifyOtp(const std::string& id, const std::string& context, int channelType) {
    clean();
    if (inputBackground) inputBackground->setVisible(true);
    if (editBox) editBox->setVisible(true);
    if (confirmButton) confirmButton->setVisible(true);
    if (titleLabel) titleLabel->setText(text("title_confirm_otp_dcb_sms").c_str());
    transactionId = id;
    otpContext = context;
    type = channelType;
    show();
}

void GUIInfoSmsDCB::showTextGuide(const std::string& guide) {
    clean();
    if (guideLabel) {
        guideLabel->setText(guide.c_str());
        guideLabel->setVisible(true);
    }
    if (titleLabel) titleLabel->setText(text("text_title_guide").c_str());
    show();
}

void GUIInfoSmsDCB::onButtonRelease(int id, Touch*) {
    if (id == BTN_CONFIRM) {
        doVerifyOtp();
    } else if (id == BTN_CLOSE) {
        hide();
    }
}

// The box keeps the code, so that a wrong one is mended rather than typed again; confirm waits for
// the next edit, so that one tap sends the code once while the server's answer is pending.
void GUIInfoSmsDCB::doVerifyOtp() {
    if (!editBox || !*editBox->getText()) return;
    const std::string otp = editBox->getText();
    if (confirmButton) confirmButton->setEnable(false);
    ExchangePaymentObject::share()->doVerifyOtp(transactionId, otpContext, type, otp);
}

// Emptying the box does not disable the button again, which is why doVerifyOtp() checks for empty
// text itself.
void GUIInfoSmsDCB::editBoxEditingDidEnd(EditBox* box) {
    if (box == editBox && editBox && *editBox->getText() && confirmButton) confirmButton->setEnable(true);
}
