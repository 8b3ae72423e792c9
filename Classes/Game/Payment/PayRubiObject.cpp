#include "Game/Payment/PayRubiObject.h"

PayRubiObject* PayRubiObject::share() {
    static PayRubiObject instance;
    return &instance;
}

void PayRubiObject::initGui() {}
void PayRubiObject::doGetData() {}
void PayRubiObject::doOpenGui() {}
