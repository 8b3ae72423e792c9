#include "Game/EventVereDaz/GUIFeedVereDaz.h"

void GUIFeedVereDaz::initGUI() {
    hide();
}

eng::Point GUIFeedVereDaz::getPosDeLeft() {
    return eng::Point();
}

eng::Point GUIFeedVereDaz::getPosDeRight() {
    return eng::Point();
}

void GUIFeedVereDaz::refresh() {}

void GUIFeedVereDaz::updateTime(float dt) {}
