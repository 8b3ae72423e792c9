/*
 * Holds the terms of a pending carrier purchase while the player types a phone number, then passes
 * both to ExchangePaymentObject. showGui() stores the terms, the end of an edit enables the
 * confirm button, and confirming sends the request and hides the dialog.
 */
#include "Game/Payment/GUIInputMobileNumber.h"

#include "Game/Payment/CarrierDialog.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/BaseButton.h"
#include "Utility/CCLocalizedString.h"
#include "engine/ui/EditBox.h"

GUIInputMobileNumber::~GUIInputMobileNumber() {
    if (editBox) editBox->setDelegate(nullptr);
}

void GUIInputMobileNumber::initGUI() {
    CarrierDialog::Parts parts =
        CarrierDialog::build(*this, BTN_CLOSE, BTN_CONFIRM,
                             CCLocalizedString("title_input_phone_number", "title_input_phone_number"), this);
    background = parts.background;
    confirmButton = parts.confirmButton;
    editBox = parts.box;
    hide();
}

// The terms are stored after clean(), which zeroes them. Confirm starts disabled at every opening,
// even with a number left in the box, until an edit ends with text in it.
void GUIInputMobileNumber::showGui(bool gold, int channelType, int packPrice) {
    clean();
    show();
    isGold = gold;
    type = channelType;
    price = packPrice;
}

void GUIInputMobileNumber::clean() {
    isGold = false;
    type = 0;
    price = 0;
    if (confirmButton) confirmButton->setEnable(false);
}

void GUIInputMobileNumber::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) {
        hide();
    } else if (id == BTN_CONFIRM) {
        doGetPhoneNumber();
        hide();
    }
}

// The box keeps the number: the next carrier purchase opens on it, as the player is likely to pay
// from the same phone again.
void GUIInputMobileNumber::doGetPhoneNumber() {
    const std::string number = editBox ? editBox->getText() : "";
    ExchangePaymentObject::share()->doGetTransIdSmsSea(isGold, price, type, number);
}

void GUIInputMobileNumber::editBoxEditingDidEnd(eng::EditBox* box) {
    if (box == editBox && editBox && *editBox->getText() && confirmButton) confirmButton->setEnable(true);
}
