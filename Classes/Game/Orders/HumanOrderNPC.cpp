#include "Game/Orders/HumanOrderNPC.h"
