/*
 * Uses its own hide as the step that hands control on, so closing the introduction by that call
 * triggers the follow-up.
 */
#include "Game/Helper/GUIIntroZava.h"

#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/Image.h"

void GUIIntroZava::initGUI() {
    // Cleared here as well, so that a repeated build would not lead on either.
    built = false;
    initBubble("text_intro_zava_hire_box_npc", 1.05f, 0.1f);
    bag = addImage("zava/slot_bag.png", bubble->getPositionX(), 0.5f * portrait->getHeight());
    hide();
    built = true;
}

void GUIIntroZava::hide() {
    BaseGUI::hide();
    if (!built) return;
    ZavaNpcObject* service = ZavaNpcObject::share();
    if (!service->canHireFree()) {
        service->doIntro();
    } else if (GUISelectItemToFind* find = service->getGuiSelectItemToFind()) {
        find->show();
        find->refresh(0);
    }
}
