#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"

void GUIClaimRewardVereDaz::initGUI() {
    hide();
}
