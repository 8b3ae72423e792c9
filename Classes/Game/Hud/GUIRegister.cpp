/*
 * Builds an account form on a centred panel: two buttons and four text boxes that report to the
 * popup as their delegate. The panel has to come first in initGUI, because the offsets are
 * fractions of its size and initTextBox passes it on through getBackground(). The popup ends up
 * hidden, and its destructor cuts the link from the boxes back to it.
 */
#include "Game/Hud/GUIRegister.h"

#include "Game/Hud/InputBox.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "engine/director/Director.h"
#include "engine/ui/EditBox.h"

using namespace eng;

GUIRegister::~GUIRegister() {
    // Entries are still null if initGUI never ran, hence the check.
    for (EditBox* box : boxes)
        if (box) box->setDelegate(nullptr);
}

void GUIRegister::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    Image* panel = addImage("guiRegister/register_bg.png", 0, 0);
    background = panel;
    const float w = panel->getWidth();
    const float h = panel->getHeight();

    BaseButton* reg = addButton(BTN_REGISTER, "guiRegister/register_btn.png");
    reg->setPosition(-0.236f * w, -0.408f * h);
    reg->addBehavior(new BubbleBehavior());
    BaseButton* refresh = addButton(BTN_REFRESH, "guiRegister/register_refresh_btn.png");
    refresh->setPosition(0.236f * w, -0.408f * h);
    refresh->addBehavior(new BubbleBehavior());
    refresh->setDisable();

    // One row of 0.179 H apart: boxes 1 and 2 as drawn, box 3 a row below box 2, box 4 a row above
    // box 1, so that no two boxes cover each other.
    const float boxW = 0.62f * w;
    const float boxH = 0.101f * h;
    const float x = -0.236f * w;
    boxes[0] = initTextBox(Rect(x, 0.104f * h, boxW, boxH), 24);
    boxes[1] = initTextBox(Rect(x, -0.075f * h, boxW, boxH), 32);
    boxes[2] = initTextBox(Rect(x, -0.254f * h, boxW, boxH), 32);
    boxes[3] = initTextBox(Rect(x, 0.283f * h, boxW, boxH), 32);
    // Box 1 alone masks its input; the other three show what is typed.
    if (boxes[1]) boxes[1]->setInputFlag(EditBox::InputFlag::Password);
    hide();
}

EditBox* GUIRegister::initTextBox(const Rect& rect, int maxLength) {
    return InputBox::createInRect(getBackground(), rect, maxLength, this);
}
