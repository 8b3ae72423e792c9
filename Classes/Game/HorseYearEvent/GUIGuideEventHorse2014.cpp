/*
 * Shows a popup with a close button and a list that is created when the popup is first opened.
 * initGUI() has to run before that, because the list takes its size and position from the images
 * made there.
 */
#include "Game/HorseYearEvent/GUIGuideEventHorse2014.h"

#include "Game/HorseYearEvent/TableGuideEventHorse.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

void GUIGuideEventHorse2014::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    addImage("bg/bg_view_popup.png", 2, 0, -0.1f * h);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    if (LabelBM* title =
            addLabelBM(1, CCLocalizedString("text_title_guide_event_horse_2014", ""), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.34f * h);
    hide();
}

void GUIGuideEventHorse2014::show() {
    // Runs until a table has been made and then never again, so later openings reuse the same
    // list. If creation fails, the window still opens and the next show() tries again.
    if (!table && background) {
        // Image 2 is the inner panel added in initGUI(); the outer background's size stands in if
        // it cannot be found.
        Image* view = getImage(2);
        const float vw = view ? view->getWidth() : background->getWidth();
        const float vh = view ? view->getHeight() : background->getHeight();
        table = TableGuideEventHorse::create();
        if (table) {
            table->createWithSize(eng::Size(vw, 0.95f * vh), eng::Size(vw, 0.5f * vh));
            table->setPosition(eng::Point(-0.4f * background->getWidth(), -0.43f * background->getHeight()));
            surface->addChild(table);
        }
    }
    BaseGUI::show();
}

void GUIGuideEventHorse2014::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) hide();
}
