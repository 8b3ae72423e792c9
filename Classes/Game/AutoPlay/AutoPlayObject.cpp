#include "Game/AutoPlay/AutoPlayObject.h"

AutoPlayObject* AutoPlayObject::instance = nullptr;

AutoPlayObject* AutoPlayObject::share() {
    if (!instance) {
        instance = new AutoPlayObject();
        instance->autoDestroy();
    }
    return instance;
}

void AutoPlayObject::destroy() {
    delete instance;
    instance = nullptr;
}

void AutoPlayObject::doGetData() {}
void AutoPlayObject::updateTime(float) {}
void AutoPlayObject::putItemConfigToMap() {}
