#include "Game/Helper/ZavaNpcObject.h"

ZavaNpcObject* ZavaNpcObject::share() {
    static ZavaNpcObject instance;
    return &instance;
}

void ZavaNpcObject::initGui() {}
void ZavaNpcObject::update(float) {}
void ZavaNpcObject::doGetData() {}
