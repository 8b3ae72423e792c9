#include "Game/Hud/GUITicketTable.h"

void GUITicketTable::initGUI() {
    hide();
}

void GUITicketTable::refresh() {}
