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

// Without land expansion no land is locked: an object is in the unlocked land when its tiles are on
// the map.
bool ExpansionMgr::isObjectInMap(float x, float y, int size) const {
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const eng::Point tile(x + i, y + j);
            if (!isTileInMap(tile) || isTileInExpansion(tile)) return false;
        }
    }
    return true;
}

void ExpansionMgr::ccTouchesBegan(eng::TouchSet*, eng::Event*) {}

void ExpansionMgr::ccTouchesMoved(eng::TouchSet*, eng::Event*) {}

void ExpansionMgr::ccTouchesEnded(eng::TouchSet*, eng::Event*) {}

bool ExpansionMgr::checkSelectModelOnExpansion(Model*) {
    return true;
}
