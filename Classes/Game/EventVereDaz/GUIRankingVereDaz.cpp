#include "Game/EventVereDaz/GUIRankingVereDaz.h"

void GUIRankingVereDaz::initGUI() {
    hide();
}
