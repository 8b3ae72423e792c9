#include "Game/Expansion/ExpansionMgr.h"

ExpansionMgr* ExpansionMgr::shared() {
    static ExpansionMgr instance;
    return &instance;
}

bool ExpansionMgr::isTileInMap(const eng::Point& tile) const {
    return tile.x >= -16 && tile.x < 32 && tile.y >= -16 && tile.y < 32;
}

bool ExpansionMgr::isTileInExpansion(const eng::Point&) const {
    return false;
}

bool ExpansionMgr::isObjectInMap(float, float, int) const {
    return false;
}

void ExpansionMgr::ccTouchesBegan(eng::TouchSet*, eng::Event*) {}

void ExpansionMgr::ccTouchesMoved(eng::TouchSet*, eng::Event*) {}

void ExpansionMgr::ccTouchesEnded(eng::TouchSet*, eng::Event*) {}

bool ExpansionMgr::checkSelectModelOnExpansion(Model*) {
    return true;
}
