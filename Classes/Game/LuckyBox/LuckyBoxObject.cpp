#include "Game/LuckyBox/LuckyBoxObject.h"

LuckyBoxObject* LuckyBoxObject::share() {
    static LuckyBoxObject instance;
    return &instance;
}

void LuckyBoxObject::initGui() {}
void LuckyBoxObject::doGetDataLuckyBox(bool) {}
