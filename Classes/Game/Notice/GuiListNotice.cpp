#include "Game/Notice/GuiListNotice.h"

void GuiListNotice::initGUI() {
    hide();
}
