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

// No item is produced by the UFO until auto play is built.
bool AutoPlayObject::isItemAuto(const std::string&) {
    return false;
}
bool AutoPlayObject::isUnlockUfosLevel() {
    return false;
}
void AutoPlayObject::pushItemAuto(const std::map<std::string, int>&, int) {}
void AutoPlayObject::showUnlockDogcareLevel() {}
void AutoPlayObject::showUnlockUfosLevel() {}

void AutoPlayObject::doGetData() {}
void AutoPlayObject::updateTime(float) {}
void AutoPlayObject::putItemConfigToMap() {}
bool AutoPlayObject::isExpireDogCareAuto() const { return true; }
void AutoPlayObject::clean() {}
