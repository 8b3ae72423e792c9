#include "Game/RoadShop/GUIRoadShop.h"

void GUIRoadShop::initGUI() {
    hide();
}

void GUIRoadShop::updateFriendButton() {}
