/*
 * Builds the popup once, hidden, and reuses it for each showing. showPopup picks the visible
 * buttons and stores the listener; a button release or a close from outside then leads to report,
 * which passes the answer on. The awaitingAnswer flag links these paths, so that a close after a
 * reported answer does not report a second one.
 */
#include "Gui/CMessageBox.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "engine/director/Director.h"

using namespace eng;

void CMessageBox::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    backgroundImage = addImage("bg_common_popup.png", 0, 0);
    background = backgroundImage;
    bgHeight = backgroundImage->getHeight();
    bgWidth = backgroundImage->getWidth();

    // The enum value serves as array index and as button id, so the values must stay contiguous
    // from 0 and fit the array of three.
    for (int type = MESSAGE_BUTTON_CONFIRM; type <= MESSAGE_BUTTON_NO; ++type) {
        messageButtons[type] = addButton(type, "btn_bg.png");
        messageButtons[type]->addBehavior(new BubbleBehavior());
    }

    headerLabel = LabelBM::create("", FontType(3), -1, eng::TextHAlignment::Center);
    contentLabel = LabelBM::create("", FontType(1), -1, eng::TextHAlignment::Center);
    for (LabelBM* label : {headerLabel, contentLabel}) {
        if (!label) continue;
        label->setAnchorPoint(Point(0.5f, 0.5f));
        backgroundImage->addChild(label);
    }
    // Needs the panel size, the buttons and the labels, so it runs after all of them are made.
    setDefault();
    hide();
}

// Positions are fractions of the panel's size. On a 500x300 panel the yes button goes to (-115,
// -120) and the no button to (115, -120). Custom captions and positions are overwritten here, so
// set them after setDefault or ready.
void CMessageBox::applyLayout(const char* confirmTitle) {
    setButtonPostion(MESSAGE_BUTTON_CONFIRM, Point(0.0f, -0.4f));
    setButtonPostion(MESSAGE_BUTTON_YES, Point(-0.23f, -0.4f));
    setButtonPostion(MESSAGE_BUTTON_NO, Point(0.23f, -0.4f));
    setButtonText(MESSAGE_BUTTON_CONFIRM, confirmTitle);
    setButtonText(MESSAGE_BUTTON_YES, "Dong y");
    setButtonText(MESSAGE_BUTTON_NO, "Bo qua");
    setHeaderRect(Point(0.0f, 0.371f), Size(0.568f, 0.0f));
    setContentRect(Point(0.0f, 0.0f), Size(0.86f, 0.0f));
}

void CMessageBox::setDefault() {
    applyLayout("Xac nhan");
}

void CMessageBox::ready() {
    applyLayout("Ok");
}

void CMessageBox::setHeaderRect(const Point& at, const Size& size) {
    if (!headerLabel) return;
    headerLabel->setPos(bgWidth * at.x, bgHeight * at.y);
    headerLabel->setWidth(bgWidth * size.width);
}

void CMessageBox::setContentRect(const Point& at, const Size& size) {
    if (!contentLabel) return;
    contentLabel->setPos(bgWidth * at.x, bgHeight * at.y);
    contentLabel->setWidth(bgWidth * size.width);
}

void CMessageBox::setButtonPostion(MessageButtonType button, const Point& at) {
    if (messageButtons[button]) messageButtons[button]->setPosition(bgWidth * at.x, bgHeight * at.y);
}

void CMessageBox::setButtonText(MessageButtonType button, const char* text) {
    if (messageButtons[button]) messageButtons[button]->setText(text ? text : "", FontType(1));
}

void CMessageBox::setHeader(const char* text) {
    if (headerLabel) headerLabel->setText(text ? text : "");
}

void CMessageBox::setContent(const char* text) {
    if (contentLabel) contentLabel->setText(text ? text : "");
}

// The listener is kept as a plain pointer and stays set after the answer, which lets the box be
// shown again for it; it must therefore outlive its use here.
void CMessageBox::showPopup(MessageBoxListener* newListener, int type) {
    if (type == MESSAGE_BOX_YES_NO || type == MESSAGE_BOX_OK) {
        bool yesNo = type == MESSAGE_BOX_YES_NO;
        messageButtons[MESSAGE_BUTTON_CONFIRM]->setVisible(!yesNo);
        messageButtons[MESSAGE_BUTTON_YES]->setVisible(yesNo);
        messageButtons[MESSAGE_BUTTON_NO]->setVisible(yesNo);
    }
    BaseGUI::show();
    listener = newListener;
    awaitingAnswer = true;
}

void CMessageBox::reshowWithoutAnimation() {
    showWithoutAnimation();
    awaitingAnswer = true;
}

void CMessageBox::report(MessageActionId id) {
    // Cleared before the call: a listener may show the box again from its callback, and clearing
    // afterwards would wipe the new showing's flag.
    awaitingAnswer = false;
    if (listener) listener->onActionMessageBox(this, id);
}

void CMessageBox::onButtonRelease(int id, Touch* touch) {
    // Hiding first keeps a box that the listener reopens from being closed again.
    hide();
    // The button id is passed on as the action id, so the two enums must agree in their numbers.
    report(static_cast<MessageActionId>(id));
}

void CMessageBox::onListenerHide() {
    if (!awaitingAnswer) return;
    // The kind of showing is not stored; the visibility of the confirm button tells it.
    bool okBox =
        messageButtons[MESSAGE_BUTTON_CONFIRM] && messageButtons[MESSAGE_BUTTON_CONFIRM]->getVisible();
    report(okBox ? MESSAGE_ACTION_CONFIRM : MESSAGE_ACTION_NO);
}
