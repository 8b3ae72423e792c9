#include "Game/SpinCar/SpinCarModel.h"
