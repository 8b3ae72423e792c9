#include "Game/OrderBoat/Plane.h"
