/*
 * Takes a typed code, hands it to giftCodeMgr and shows the refusal that may come back. The send
 * button follows the text: it starts disabled, editBoxTextChanged() enables it while the box holds
 * a character, and cleanText() disables it again. The message and the fan-page picture take turns,
 * with showError() hiding the picture and cleanText() bringing it back.
 */
#include "Game/Hud/GUIGiftcode.h"

#include "CDialog.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/InputBox.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/TextFit.h"
#include "engine/ui/EditBox.h"

using namespace eng;

namespace {

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

GUIGiftcode::GUIGiftcode() {
    // Attached to its screen's node, yet its touches rank as a layer-3 screen's.
    layerIndex = 3;
}

GUIGiftcode::~GUIGiftcode() {
    // The box keeps this panel as its delegate. Detaching it stops a box that outlives the panel
    // from calling a destroyed object.
    if (codeBox) codeBox->setDelegate(nullptr);
}

void GUIGiftcode::initGUI() {
    Image* panel = addImage("bg_common_popup.png", IMG_BACKGROUND, 0, 0);
    background = panel;
    const float w = panel->getWidth();
    const float h = panel->getHeight();

    if (LabelBM* title = addLabelBM(LABEL_TITLE, localized("text_title_giftcode"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.4f * h);
    if (LabelBM* message = addLabelBM(LABEL_MESSAGE, "", FONT_OUTLINE_SMALL, 0.7f * w))
        message->setPos(0, -0.1f * h);
    addImage("chat/bg_intput_text.png", IMG_INPUT, 0, 0.1f * h);

    BaseButton* send = addButton(BTN_SEND, "guiInventory/btnCheck.png");
    send->setPosition(0.33f * w, 0.1f * h);
    send->addBehavior(new BubbleBehavior());
    // The box is empty at this point, so there is nothing to send yet.
    send->setDisable();

    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.45f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());

    addImage("guiGiftcode/FP.png", IMG_FAN_PAGE, 0, -0.2f * h);

    BaseButton* fanPage = addButton(BTN_FAN_PAGE, "guiGiftcode/face.png");
    fanPage->setPosition(0, -0.45f * h);
    fanPage->addBehavior(new BubbleBehavior());
    fanPage->setEnable(true);
    const std::string fanPageText = localized("text_info_giftcode_fan_page");
    fanPage->setText(fanPageText, FONT_LARGE);
    const float fanPageWidth = fanPage->image->getWidth();
    // On a button 200 wide the text's middle moves 20 to the right. The limit of 0.72 allows 144,
    // so the text reaches 92 of the 100 to the right end.
    fanPage->setPosText(0.1f * fanPageWidth, 0);
    fanPage->setColorText(Color3B::white());
    // Moved right of the button's middle, the text keeps a margin to the button's right end: written
    // whole at its size, a longer text ran to that end.
    textfit::fitOrCut(fanPage->getLabel(), fanPageText, 0.72f * fanPageWidth);

    // Has to follow the adding of IMG_INPUT, which initTextBox() looks up as the frame of the box.
    initTextBox();
    hide();
}

void GUIGiftcode::initTextBox() {
    Image* frame = getImage(IMG_INPUT);
    if (!frame) return;
    codeBox =
        InputBox::create(Size(0.8f * frame->getWidth(), 0.8f * frame->getHeight()), MAX_CODE_LENGTH, this);
    // If the box cannot be made, codeBox stays null, and the methods that use it check for that.
    if (!codeBox) return;
    codeBox->setAnchorPoint(Point(0.5f, 0.5f));
    codeBox->setPosition(0, 0);
    codeBox->setPlaceHolder(localized("text_enter_giftcode").c_str());
    codeBox->setPlaceholderFontColor(Color3B(72, 38, 0));
    codeBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    InputBox::fitText(codeBox);
    frame->addChild(codeBox, 1);
}

void GUIGiftcode::show() {
    // A tab of its screen: at once, without the opening animation (it has no fog).
    showWithoutAnimation();
}

void GUIGiftcode::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_SEND:
            // The text is left in the box, so a refused code can be corrected and sent again.
            if (giftCodeMgr && codeBox) giftCodeMgr->sendGiftCode(codeBox->getText());
            break;
        case BTN_CLOSE:
            // Cleaned before closing, so the tab is empty when it is next opened. The holder is
            // what gets hidden, not this panel alone.
            cleanText();
            if (holder) holder->hide();
            break;
        case BTN_FAN_PAGE:
            CDialog::shared()->showFanpage();
            cleanText();
            break;
        default:
            break;
    }
}

void GUIGiftcode::editBoxTextChanged(EditBox* box, const std::string& text) {
    if (box != codeBox) return;
    // A code of twenty wide letters is written smaller to stay inside the box.
    InputBox::fitText(codeBox);
    // Runs on each change, so typing one letter enables the button and deleting it disables the
    // button again.
    if (BaseButton* send = getButton(BTN_SEND)) send->setEnable(InputBox::countCharacters(text) > 0);
}

void GUIGiftcode::cleanText() {
    if (codeBox) {
        codeBox->setText("");
        // Fitted again so that a size reduced for a long code does not stay on the empty box.
        InputBox::fitText(codeBox);
    }
    if (LabelBM* message = getLabelBM(LABEL_MESSAGE)) message->setText("");
    if (BaseButton* send = getButton(BTN_SEND)) send->setDisable();
    if (Image* picture = getImage(IMG_FAN_PAGE)) picture->setVisible(true);
}

void GUIGiftcode::showError(const std::string& message) {
    // The message at -0.1 of the panel height lies close to the picture at -0.2, so the picture
    // makes room for it.
    if (Image* picture = getImage(IMG_FAN_PAGE)) picture->setVisible(false);
    if (LabelBM* label = getLabelBM(LABEL_MESSAGE)) label->setText(message.c_str());
}

std::string GUIGiftcode::getMessage() {
    LabelBM* label = getLabelBM(LABEL_MESSAGE);
    return label ? label->getString() : std::string();
}
