#include "Game/SpinCar/SpinCar.h"

SpinCar* SpinCar::share() {
    static SpinCar instance;
    return &instance;
}

void SpinCar::initGui() {}
void SpinCar::update(float) {}
void SpinCar::doGetDataSpinCar() {}
void SpinCar::clean() {}
