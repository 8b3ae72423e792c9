#include "Game/MineBox/Train.h"
