/*
 * Builds a popup centred on the visible screen area, with three pictures side by side and a close
 * button, and leaves it hidden until show is called. Releasing the close button hides it again.
 */
#include "Game/Helper/GUIGuideZavaNpc.h"

#include <string>

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "engine/director/Director.h"

void GUIGuideZavaNpc::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // Tracks the left edge of the next picture, not its centre. With w at 1000 it starts at -460;
    // a picture 300 wide is placed at -310 and the next one starts at -160.
    float x = -0.46f * w;
    for (int n = 1; n <= 3; ++n) {
        Image* picture = addImage("zava/img_guide_" + std::to_string(n) + ".png", 0, 0);
        picture->setPos(x + picture->getWidth() / 2, -0.05f * h);
        x += picture->getWidth();
    }
    BaseButton* close = addButton(kClose, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    hide();
}

void GUIGuideZavaNpc::onButtonRelease(int id, eng::Touch*) {
    if (id == kClose) hide();
}
