#include "Game/MineBox/MineInputHandler.h"

MineInputHandler* mineInputHandler = nullptr;
