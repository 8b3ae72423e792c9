/*
 * Wraps one pack panel in a screen that builds itself on first show and then forwards refreshes,
 * ticks and pack taps to it. The contentBuilt flag keeps refreshes and ticks away from a panel
 * that isn't built yet.
 */
#include "Game/AutoPlay/GUIDogCareAuto.h"

#include "Gui/RenderingSurface.h"

void GUIDogCareAuto::initGUI() {
    hide();
}

void GUIDogCareAuto::show() {
    hide();
    if (!contentBuilt) {
        buildFrame(AutoPlayPackPanel::titleOf(TYPE_PACK_DOG_CARE), true);
        panel.build(*this, surface, TYPE_PACK_DOG_CARE, frameWidth, frameHeight);
        contentBuilt = true;
    }
    BaseGUI::show();
    refresh();
}

void GUIDogCareAuto::refresh() {
    if (contentBuilt) panel.refresh();
}

void GUIDogCareAuto::updateTime(float) {
    if (contentBuilt) panel.updateTime();
}

void GUIDogCareAuto::onButtonRelease(int id, eng::Touch*) {
    if (id == kClose) hide();
    if (id >= AutoPlayPackPanel::kFirstPack) panel.onTouchPack(id);
}
