#include "Game/Hud/GUIInfoItemMiss.h"

void GUIInfoItemMiss::initGUI() {
    hide();
}

void GUIInfoItemMiss::initWithDataLast(std::map<std::string, int> items) {}

void GUIInfoItemMiss::setEventMissItemListener(EventMissItemListener* listener) {}

void GUIInfoItemMiss::initWithDataMiss(std::map<std::string, int>) {}

void GUIInfoItemMiss::initWithItem(const std::string&, int) {}

void GUIInfoItemMiss::initWithDataConfirm(std::map<std::string, int>) {}

void GUIInfoItemMiss::initWithDataItemConfirm(const std::string&, int) {}

void GUIInfoItemMiss::initWithDataConfirm2(std::map<std::string, int>) {}

void GUIInfoItemMiss::confirmDoAction(int, const std::string&) {}

void GUIInfoItemMiss::setTextDetail(const std::string&) {}
