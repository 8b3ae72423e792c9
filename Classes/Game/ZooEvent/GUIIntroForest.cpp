/*
 * Builds the zoo's intro popup: a title, a close button and five pictures placed around the
 * popup's centre. It is built hidden, and the close button only hides it, so the same widgets
 * serve each showing.
 */
#include "Game/ZooEvent/GUIIntroForest.h"

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

void GUIIntroForest::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float W = background->getWidth(), H = background->getHeight();
    if (LabelBM* title =
            addLabelBM(1, CCLocalizedString("title_event_animal_intro", "title_event_animal_intro"),
                       FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.35f * H);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.41f * W, 0.38f * H);
    close->addBehavior(new BubbleBehavior());
    // Offsets are fractions of the popup's width and height from its centre: on a popup 600 wide,
    // the fifth picture stands 192 to the right.
    const struct {
        const char* frame;
        float x, y;
    } pictures[] = {{"cuteAnimal/intro_1.png", -0.27f, 0.02f},
                    {"cuteAnimal/intro_2.png", -0.30f, -0.28f},
                    {"cuteAnimal/intro_3.png", -0.06f, -0.23f},
                    {"cuteAnimal/intro_4.png", 0.08f, -0.18f},
                    {"cuteAnimal/intro_5.png", 0.32f, -0.13f}};
    // Ends up as the fifth picture, which carries the caption; reordering the table would move the
    // caption to another picture.
    Image* last = nullptr;
    for (const auto& p : pictures) last = new Image(surface, p.frame, p.x * W, p.y * H);
    if (last) {
        if (LabelBM* caption = LabelBM::create(CCLocalizedString("title_gui_shop", "title_gui_shop").c_str(),
                                               FONT_OUTLINE_LARGE)) {
            // Relative to the picture's own centre, so the caption moves along with it.
            caption->setPos(0, 0.4f * last->getHeight());
            last->addChild(caption, 1);
        }
    }
    hide();
}

void GUIIntroForest::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) hide();
}
