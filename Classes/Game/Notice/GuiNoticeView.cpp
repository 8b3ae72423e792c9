#include "Game/Notice/GuiNoticeView.h"

void GuiNoticeView::initGUI() {
    hide();
}
