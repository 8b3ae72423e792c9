#include "Game/Orders/Car.h"
