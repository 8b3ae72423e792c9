/*
 * Edits the farm name in a panel whose OK button follows the length of the typed text. show()
 * starts from the present name; OK stores a changed name locally, sends it and hides the panel. In
 * tutorial mode a hide brings the panel back with an empty box, until a changed name is accepted
 * and ends the mode.
 */
#include "Game/Hud/GUIChangeName.h"

#include <algorithm>

#include "Game/Hud/net/SendRequestChangeFarmName.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "engine/director/Director.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The bytes 48
// C3 A0 give 2: 48 and C3 count, while A0 masked with C0 is 80 and does not. An empty text gives
// 0.
int GUIChangeName::countChars(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

void GUIChangeName::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    bg = addImage("guiChangeName/bg_change_name.png", 1, 0, 0);
    background = bg;
    width = bg->getWidth();
    height = bg->getHeight();

    btnOk = addButton(BTN_OK, "guiInventory/btnCheck.png");
    if (btnOk) {
        btnOk->setPosition(0.34f * width, -0.114f * height);
        btnOk->addBehavior(new BubbleBehavior());
    }
    if (LabelBM* title = LabelBM::create(
            CCLocalizedString("title_gui_change_farm_name", "title_gui_change_farm_name").c_str(),
            FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.28f * height);
        title->setScale(0.9f);
        bg->addChild(title);
    }
    if (LabelBM* intro = LabelBM::create(
            CCLocalizedString("text_intro_change_farm_name", "text_intro_change_farm_name").c_str(),
            FONT_LARGE, -1, TextHAlignment::Center)) {
        intro->setAnchorPoint(Point(0.5f, 0.5f));
        intro->setPos(0, -0.35f * height);
        bg->addChild(intro);
    }
    // Comes after the OK button is made, because the box takes its right edge from that button.
    initTextBox();
    hide();
}

void GUIChangeName::initTextBox() {
    // The box ends a little short of the OK button beside it, whatever the button's size.
    const float left = -0.33f * width;
    // Measured from the panel's centre. On a panel 1000 wide with a button 120 wide, the button's
    // left edge is 340 - 60 = 280; less the gap of 20 that is 260, below 290, so the box runs from
    // -330 to 260 and is 590 wide.
    float right = 0.29f * width;
    if (btnOk)
        right = std::min(right, btnOk->image->getPositionX() - btnOk->image->getWidth() / 2 - 0.02f * width);
    nameBox = EditBox::create(Size(right - left, 0.19f * height),
                              Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (!nameBox) return;
    // Anchored at its lower left corner, so the position below is the left edge the width was
    // measured from.
    nameBox->setAnchorPoint(Point(0, 0));
    nameBox->setPosition(Point(left, -0.19f * height));
    nameBox->setFontColor(Color3B(72, 38, 0));
    nameBox->setPlaceHolder("");
    nameBox->setMaxLength(MAX_NAME_CHARS);
    nameBox->setReturnType(EditBox::ReturnType::Done);
    nameBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    // Routes text changes and the end of editing to this object, which sets the OK button from
    // them.
    nameBox->setDelegate(this);
    bg->addChild(nameBox, 1);
}

void GUIChangeName::show() {
    BaseGUI::show();
    // The name is filled in again on each show, so text abandoned earlier does not return.
    if (nameBox && dataMgr) nameBox->setText(dataMgr->getMyInfo()->getFarmName().c_str());
}

void GUIChangeName::onListenerHide() {
    if (tutorialMode) setShowTut(true);
}

// Turning the mode off only clears the flag. Turning it on shows the surface directly rather than
// through show(), so the box starts empty instead of holding the present name.
void GUIChangeName::setShowTut(bool on) {
    tutorialMode = on;
    if (!on || !surface) return;
    surface->setVisible(true);
    surface->setScale(1.0f);
    showFog();
    if (nameBox) {
        nameBox->setText("");
        // Stands in for the player's own tap on the box.
        nameBox->sendActionsForControlEvents(Control::EventTouchUpInside);
    }
}

// Both limits are inclusive and count characters, not bytes, so accented letters weigh the same as
// plain ones.
void GUIChangeName::editBoxTextChanged(EditBox* box, const std::string& text) {
    if (box != nameBox || !btnOk) return;
    int n = countChars(text);
    btnOk->setEnable(n >= MIN_NAME_CHARS && n <= MAX_NAME_CHARS);
}

void GUIChangeName::editBoxEditingDidEnd(EditBox*) {
    // Draws the player to the OK button once typing ends, in the tutorial only.
    if (tutorialMode && btnOk) btnOk->image->addEffTint();
}

void GUIChangeName::onButtonRelease(int id, Touch*) {
    if (id != BTN_OK || !nameBox || !dataMgr) return;
    std::string name = nameBox->getText();
    UserInfo* mine = dataMgr->getMyInfo();
    if (name.size() <= 2) return;
    // An unchanged name sends no request and leaves tutorial mode as it is.
    if (name != mine->getFarmName()) {
        // The local record takes the name at once, without waiting for the server's answer.
        mine->setFarmName(name);
        SendRequestChangeFarmName request;
        request.putData(name);
        sendRequest(request);
        // Must come before hide(): with the mode still on, onListenerHide() would bring the panel
        // back.
        setShowTut(false);
    }
    hide();
}
